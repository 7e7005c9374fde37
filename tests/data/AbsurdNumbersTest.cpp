// Saves with an absurd number in one member at a time. The game must load each without changing the other members,
// and then start, shoot and play a minute on it without a report from the sanitizers. Since they end the process at
// their first report, it then names the member and the value that it was trying.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/HSStatic.h"
#include "mirel/FileStore.h"
#include "mirel/MRJson.h"
#include "mirel/Strings.h"
#include "playing/Script.h"
#include "support/EmptyApplication.h"
#include "support/PlayerSave.h"

#if defined(__SANITIZE_ADDRESS__)
#define SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANITIZED 1
#endif
#endif
#ifdef SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using testing::IsEmpty;

constexpr char kSettings[] = R"({"OrderInfo":"[]", "SMSOrder":"[\"a\"]", "first_game":1,
    "first_login_time":1699000000000, "music":1, "promotion_award":5, "sound":1})";
/// Yesterday in the old form and today in the present one. The last login lies later today, so that a save keeps it.
constexpr char kDiary[] = R"({"diary_keys":["2023-11-14","2023-11-15"], "diary_datas":[
    {"10101":4, "10201":{"One_Times":3,"Two_Times":1,"Five_Times":0,"Ten_Times":2}, "is_box_opened":1},
    {"10501":{"One_Times":3,"Two_Times":1,"Five_Times":1,"Ten_Times":2}}], "last_login":1700053200000})";

struct GivenFile {
    const char* name;
    std::string contents;
};
const GivenFile kFiles[] = {
    {"sd.sd", SaveOf(&SaveMember::settled)}, {"hsstatic.dat", kSettings}, {"diary.dat", kDiary}};

/// Fires a shot, aims at fish for a while so that luck begins to come 15 s after the first hit, and plays past the
/// first automatic gold, which comes 61 s after the start.
constexpr char kPlay[] = "settle 10 \n expect shots >= 1 \n shoot 5 \n wait 61 \n background";

struct Extreme {
    const char* name;
    const char* text;
    double value;
};
void PrintTo(const Extreme& extreme, std::ostream* out) { *out << extreme.name; }

constexpr Extreme kExtremes[] = {{"Plus2To31", "2^31", 0x1p31}, {"Minus2To31", "-2^31", -0x1p31},
                                 {"Plus1e18", "1e18", 1e18},    {"Minus1e18", "-1e18", -1e18},
                                 {"Plus1e300", "1e300", 1e300}, {"Minus1e300", "-1e300", -1e300}};

/// A minute of play takes long under the sanitizers, so the members are dealt into parts that run side by side.
constexpr int kParts = 3;

/// One member of one file, by its path in the file.
struct Case {
    std::string file;
    std::string member;
};

using Members = std::map<std::string, std::string>;

/// Text that holds JSON, as the bonuses are saved, counts as the members it holds.
const MRJson* Opened(const MRJson* value) {
    const std::string text = value->isString() ? value->GetString() : "";
    if (!text.starts_with('{') && !text.starts_with('[')) return value;
    const MRJson* inner = MRJson::Decode(text);
    return inner ? inner : value;
}

/// Every member of a file by its path, such as "/box_data/0/3", with its value as text.
void Flatten(const MRJson* value, const std::string& path, Members& members) {
    value = Opened(value);
    if (value->isObject() && value->Size() > 0) {
        for (const auto& [key, member] : value->Members()) Flatten(member, path + "/" + key, members);
    } else if (value->isArray() && value->Size() > 0) {
        for (int i = 0; i < value->Size(); ++i) Flatten(value->Get(i), path + "/" + std::to_string(i), members);
    } else {
        members[path] = value->ToString();
    }
}

Members MembersOf(const std::string& text) {
    Members members;
    if (const MRJson* file = MRJson::Decode(text)) Flatten(file, "", members);
    return members;
}

/// The JSON text of `value` with its member at `path` set to `number`.
std::string WithNumber(const MRJson* value, std::string_view path, double number) {
    if (path.empty()) return MRJson::NewNumber(number)->ToString();
    const std::size_t end = path.find('/', 1);
    const std::string step(path.substr(1, end - 1));
    const std::string_view rest = end == std::string_view::npos ? "" : path.substr(end);

    const MRJson* opened = Opened(value);
    MRJson* changed = MRJson::Decode(opened->ToString());
    MRJson* member =
        MRJson::Decode(WithNumber(opened->isArray() ? opened->Get(mrToInt(step)) : opened->Get(step), rest, number));
    if (changed->isArray()) {
        changed->Remove(mrToInt(step));
        changed->Insert(mrToInt(step), member);
    } else {
        changed->Set(step, member);
    }
    return opened == value ? changed->ToString() : MRJson::NewString(changed->ToString())->ToString();
}

/// What is being tried, for a sanitizer that ends the process.
std::string trying = "none yet";

#ifdef SANITIZED
void SayWhatWasTried() { std::fprintf(stderr, "\nThe sanitizer stopped the test while it tried %s\n", trying.c_str()); }
#endif

class AbsurdNumbers : public testing::TestWithParam<std::tuple<Extreme, int>> {
protected:
    void SetUp() override {
#ifdef SANITIZED
        __sanitizer_set_death_callback(SayWhatWasTried);
#endif
        std::filesystem::create_directories(home_);
    }

    void TearDown() override { std::filesystem::remove_all(home_); }

    static double value() { return std::get<0>(GetParam()).value; }

    /// This part's share of the numeric members of all files.
    static std::vector<Case> NumericMembers() {
        std::vector<Case> cases;
        int dealt = 0;
        for (const auto& [name, contents] : kFiles) {
            for (const auto& [member, value] : MembersOf(contents)) {
                const bool numeric = MRJson::Decode(value)->isNumber();
                if (numeric && dealt++ % kParts == std::get<1>(GetParam())) cases.push_back({name, member});
            }
        }
        return cases;
    }

    void WriteFiles(const Case& absurd) const {
        for (const auto& [name, contents] : kFiles) {
            const MRJson* file = MRJson::Decode(contents);
            const std::string text = name == absurd.file ? WithNumber(file, absurd.member, value()) : file->ToString();
            ASSERT_TRUE(gSaveFile(home_ + "/" + name, text));
        }
    }

    /// Each file as the game saves it at once after loading, before a scene could act on what it holds.
    std::map<std::string, Members> LoadAndSave() const {
        std::map<std::string, Members> saved;
        playtest::Stage stage({.size = {200, 100}, .home = home_});
        EmptyApplication nothing;
        if (!stage.Launch(nothing)) {
            ADD_FAILURE() << "the engine did not start";
            return saved;
        }
        HSStatic::InitGameData();
        gStatic->SaveData();
        for (const auto& [name, contents] : kFiles) saved[name] = MembersOf(gGetFile(home_ + "/" + name).value_or(""));
        return saved;
    }

    /// The members, but for the absurd one, that the game did not save as `kFiles` gives them.
    static std::vector<std::string> Changed(std::map<std::string, Members> saved, const Case& absurd) {
        std::vector<std::string> changed;
        for (const auto& [name, contents] : kFiles) {
            Members given = MembersOf(contents);
            Members& found = saved[name];
            if (name == absurd.file) {
                given.erase(absurd.member);
                found.erase(absurd.member);
            }
            for (const auto& [member, value] : given) {
                const auto other = found.find(member);
                const std::string now = other == found.end() ? "nothing" : other->second;
                if (now != value) changed.push_back(name + member + ": " + value + " became " + now);
            }
            for (const auto& [member, value] : found) {
                if (!given.contains(member)) changed.push_back(name + member + " is new: " + value);
            }
        }
        return changed;
    }

    /// Each value and part runs in a process of its own, and they may run side by side.
    const std::string home_ = testing::TempDir() + "absurd_numbers." + std::to_string(getpid());
};

TEST_P(AbsurdNumbers, EveryMemberMayHoldOneAndTheRestComesBackAsItWas) {
    WriteFiles({});
    ASSERT_THAT(Changed(LoadAndSave(), {}), IsEmpty()) << "the files are not as the game writes them";

    for (const Case& absurd : NumericMembers()) {
        trying = absurd.file + absurd.member + " = " + std::get<0>(GetParam()).text;
        SCOPED_TRACE(trying);
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);

        WriteFiles(absurd);
        EXPECT_THAT(Changed(LoadAndSave(), absurd), IsEmpty());

        WriteFiles(absurd);
        playtest::Script script({.home = home_});
        std::istringstream lines(kPlay);
        EXPECT_EQ(script.Run(lines), "");
        EXPECT_EQ(script.getFlaws(), "");
    }
    trying = "nothing more: every member was done";
}

std::string NameOf(const testing::TestParamInfo<AbsurdNumbers::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + "_Part" + std::to_string(std::get<1>(info.param) + 1);
}

INSTANTIATE_TEST_SUITE_P(Extremes, AbsurdNumbers,
                         testing::Combine(testing::ValuesIn(kExtremes), testing::Range(0, kParts)), NameOf);

}  // namespace
