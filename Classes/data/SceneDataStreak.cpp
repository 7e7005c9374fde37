// The login streak.

#include "data/SceneData.h"

namespace {

constexpr int kFebruary = 2;
constexpr int kDecember = 12;

int DaysInMonth(int year, int month) {
    if (month != kFebruary) return SceneData::isBigMonth(month) ? 31 : 30;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

// The month is stepped back before its length is looked up, so 1 March 2024 gives 29 February
// 2024, while 1 January 2024 goes straight to 31 December 2023.
_WHTime DayBefore(const _WHTime& date) {
    if (date.day > 1) return {date.year, date.month, date.day - 1};
    if (date.month > 1) return {date.year, date.month - 1, DaysInMonth(date.year, date.month - 1)};
    return {date.year - 1, kDecember, 31};
}

}  // namespace

bool SceneData::isBigMonth(int month) {
    return month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12;
}

bool SceneData::checkContinuous(const _WHTime& today) const {
    return gIsTheSameDay(DayBefore(today), streak_.lastPlayed);
}

bool SceneData::checkIsLaterDay(const _WHTime& today) {
    const int order = gCompareDay(today, streak_.lastPlayed);
    // A second call on the same day leaves the streak alone and answers whether the bonus is still
    // waiting.
    if (order == 0) return streak_.bonusTaken == 0;

    // Continuity is judged against the old lastPlayed, so this must stay ahead of the assignment
    // below.
    streak_.days = checkContinuous(today) ? streak_.days + 1 : 1;
    if (order < 0) return false;  // setting the clock back earns no bonus
    streak_.lastPlayed = today;
    return true;
}
