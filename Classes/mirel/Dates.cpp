/*
 * Converts between milliseconds, UTC calendar fields and day texts, and compares dates by day
 * alone.
 */
#include "mirel/Dates.h"

#include <ctime>
#include <tuple>

#include "mirel/Strings.h"

_WHTime gGetWHTime(long long ms) {
    const std::time_t seconds = ms / 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The C library counts years from 1900 and months from 0, so July 2013 arrives as 113 and 6.
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

std::string gTimeToString(const _WHTime& time) { return mirel::mrFormat("%d-%d-%d", time.year, time.month, time.day); }

_WHTime gStringToTime(const std::string& text) {
    std::vector<std::string> pieces = mirel::mrSplit(text, "-");
    // Ensures three pieces for the lines below: "2013-7" gains an empty third one, and a fourth
    // would be dropped.
    pieces.resize(3);
    return {mirel::mrToInt(pieces[0]), mirel::mrToInt(pieces[1]), mirel::mrToInt(pieces[2])};
}

int gCompareDay(const _WHTime& a, const _WHTime& b) {
    // Tuples compare from left to right, so 2013-12-31 comes before 2014-1-1 although its month
    // and day are larger.
    const auto dayA = std::tie(a.year, a.month, a.day);
    const auto dayB = std::tie(b.year, b.month, b.day);
    if (dayA == dayB) return 0;
    return dayA > dayB ? 1 : -1;
}

bool gIsTheSameDay(const _WHTime& a, const _WHTime& b) { return gCompareDay(a, b) == 0; }
