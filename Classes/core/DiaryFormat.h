// A day of the catch diary is a JSON object. Each kind of fish caught that day is a member under its first look id,
// with a count for each score multiplier; in old diaries it is one plain number, the count at multiplier 1.
#pragma once

namespace diary {

/// The member of a day that is 1 once the day's chest has been opened.
inline constexpr char kBoxOpened[] = "is_box_opened";

struct Counter {
    int scoreTimes;
    const char* key;
};

inline constexpr Counter kCounters[] = {{1, "One_Times"}, {2, "Two_Times"}, {5, "Five_Times"}, {10, "Ten_Times"}};

}  // namespace diary
