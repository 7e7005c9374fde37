#pragma once

#include <string>

/// A date and time in UTC: the game's day begins at 00:00 UTC everywhere.
struct _WHTime {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// From milliseconds since the epoch.
_WHTime gGetWHTime(long long ms);

/// The day, without leading zeros: "2013-7-5".
std::string gTimeToString(const _WHTime& time);
/// The reverse. Pieces that are missing stay 0.
_WHTime gStringToTime(const std::string& text);

/// 1 when `a` falls on a later day than `b`, -1 on an earlier one, else 0.
int gCompareDay(const _WHTime& a, const _WHTime& b);
bool gIsTheSameDay(const _WHTime& a, const _WHTime& b);
