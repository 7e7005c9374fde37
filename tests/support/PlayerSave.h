#pragma once

#include <string>

/// One member of the player's save, "sd.sd", with two values as JSON text.
struct SaveMember {
    const char* name;
    /// Its own value, and not the start value: every member that counts holds 101 onwards in order, so that a member
    /// read into another, or not read at all, shows.
    const char* distinct;
    /// A settled player at level 5 with less than 200 gold, who has seen every guide and taken today's bonus, with a
    /// chest of another multiplier, dolls, collect items and their bonuses: nothing stops a minute of play.
    const char* settled;
};

/// Every member, in the order that the game writes them.
inline constexpr SaveMember kSaveMembers[] = {
    {"cannon_level", "3", "3"},
    {"cur_exp", "101", "10"},
    {"level", "12", "5"},
    {"cur_power", "-1", "-1"},
    {"gold_num", "102", "150"},
    {"cash_num", "103", "20"},
    {"continuous_play_days", "104", "3"},
    {"yesterday_date_day", "28", "15"},
    {"yesterday_date_month", "6", "11"},
    {"yesterday_date_year", "2021", "2023"},
    {"is_get_bonus", "105", "1"},
    {"last_version", "106", "1"},
    {"invitation_code", R"("AB\"C")", R"("")"},
    {"need_input", R"("1")", R"("0")"},
    {"invitation_count", "107", "2"},
    {"pow_state", "0", "0"},
    {"torpedo_exsit", "0", "0"},
    {"is_first_buy", "108", "1"},
    {"can_use_ice", "109", "0"},
    {"is_using_ice", "110", "0"},
    {"trying_ice_time", "111", "-1"},
    {"have_ice_guide", "112", "1"},
    {"big_fish_appear_times", "113", "1"},
    {"big_fish_Come_time", "114", "-1"},
    {"have_bigfish_guide", "115", "1"},
    {"big_fish_occured", "116", "0"},
    {"bigfish_second_score", "117", "6000"},
    {"score_times", "2", "1"},
    {"lock_times_state", "5", "2"},
    {"buff_occur_times", "118", "1"},
    {"time_two_buffed", "119", "1"},
    {"time_five_buffed", "120", "0"},
    {"time_ten_buffed", "121", "0"},
    {"big_fish_come_delay", "122", "0"},
    {"is_first_exchange_ice_cannon", "123", "0"},
    {"is_first_show_dialy_layer", "124", "1"},
    {"diary_guide", "125", "1"},
    {"doll_guide", "126", "1"},
    {"gold_fish_guide", "127", "1"},
    {"collect_guide", "128", "1"},
    {"invitation_guide", "129", "1"},
    {"tinfish_guide", "130", "1"},
    {"showloading", "131", "0"},
    {"box_data", "[[40004,10,-20,5],[40005,1,2,1]]", "[[40004,300,200,2]]"},
    {"torpedo_data", "[[1,0.5,2,2],[2,7,1,3],[5,8,2,4],[10,9,1,1]]", "[[1,100.5,1,1],[2,0,1,1],[5,0,1,1],[10,0,1,1]]"},
    {"doll_data", R"({"80003":10})", R"({"80001":1,"80003":2})"},
    {"tool_data", R"({"90001":2})", R"({"90001":1,"90006":1})"},
    {"extra_value", R"("{\"exp_add\":7}")", R"("{\"exp_add\":1000,\"refundValue\":15}")"},
};

/// The whole save, each member holding its value in `column`.
inline std::string SaveOf(const char* SaveMember::*column) {
    std::string text;
    for (const SaveMember& member : kSaveMembers) {
        text += std::string(text.empty() ? "{\"" : ",\"") + member.name + "\":" + member.*column;
    }
    return text + "}";
}
