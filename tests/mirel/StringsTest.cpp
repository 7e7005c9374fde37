/*
 * Checks the string helpers against tables of calls and expected results, then the day arithmetic
 * of the date helpers. The string cases stand alone and use EXPECT, so one failure does not hide
 * the next. The date test first sets the time zone of the process, because its point is that the
 * zone has no say in the result.
 */
#include "mirel/Strings.h"

#include <gmock/gmock.h>

#include "mirel/Dates.h"

using namespace mirel;

TEST(Strings, Split) {
    const struct {
        std::string text;
        // An empty separator cuts at blanks, tabs and newlines but not at a carriage return, which
        // is why "b\r" keeps its last character.
        std::string separator;
        // The number of cuts, with 0 for no limit: "a::b::c" cut once gives "a" and "b::c".
        unsigned limit;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,,b,", ",", 0, {"a", "", "b", ""}}, {"", ",", 0, {""}},
        {"a::b::c", "::", 1, {"a", "b::c"}},   {" a\tb\r\n", "", 0, {"a", "b\r", ""}},
        {"a  b c", "", 1, {"a", " b c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(mrSplit(c.text, c.separator, c.limit), c.pieces) << c.text;
}

TEST(Strings, Build) {
    // The helper edits its argument in place, so the lambda takes a copy and hands that back for
    // the table.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to, unsigned count) {
        mrReplace(text, from, to, count);
        return text;
    };
    const std::pair<std::string, std::string> cases[] = {
        {mrFormat("%128d", 7), std::string(127, ' ') + "7"},
        {mrJoin(",", {"a", "b", "c"}, 1, 3), ",b,c"},
        {mrJoin("-", "a", "b", nullptr), "a-b"},
        {mrStrip(" \r\n value \t"), "value"},
        {mrStrip("xxx", "x"), ""},
        {replaced("aaaa", "a", "aa", 2), "aaaaaa"},
        {replaced("abc", "", "x", 0), "abc"},
        {mrGetUpper("az{\xe9"), "AZ{\xe9"},
        {mrLeftJust("7", 3, '0') + mrRightJust("1234", 3, '0'), "0071234"},
        {mrRepr("\x1f\n\xff", 3), "\x1f\\x0a\\xff"},
        {mrUrlEncode("a b&\xc3\xa9-1.0"), "a%20b%26%C3%A9-1.0"},
        {mrDebugHexString("\xab", 1), "{your data} in hex printing:\nbegin[0000] last " + std::string(30, '-') +
                                          "\nAB \nend [0000] last " + std::string(31, '-') + "\n"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
    // The first two characters take three bytes each, so seven bytes count as three.
    EXPECT_EQ(mrGetUTF8StringLength("\xe4\xb8\xad\xe6\x96\x87z"), 3);
}

TEST(Dates, TheDayTurnsAtMidnightUtcWhateverTheZone) {
    // POSIX reverses the sign, so this zone is nine hours ahead of UTC. The last moment of 5 July
    // in UTC is already the morning of the 6th there.
    setenv("TZ", "EAST-9", 1);
    tzset();
    const _WHTime lastMoment = gGetWHTime(1373068799999);
    const _WHTime nextDay = gGetWHTime(1373068800000);
    EXPECT_EQ(gTimeToString(lastMoment), "2013-7-5");
    EXPECT_EQ(gCompareDay(nextDay, lastMoment), 1);
    EXPECT_TRUE(gIsTheSameDay(gStringToTime("2013-7-5"), lastMoment));
    EXPECT_EQ(gCompareDay(gStringToTime("2013-12-31"), gStringToTime("2014-1-1")), -1);
    // Parts absent from the text stay 0 and are printed so.
    EXPECT_EQ(gTimeToString(gStringToTime("2013")), "2013-0-0");
}
