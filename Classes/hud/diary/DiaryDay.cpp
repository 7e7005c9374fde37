/*
 * Adds up one day's record in a single pass, where each member is either the box flag or a fish id
 * with its catches, and any member makes the day not blank.
 */
#include "hud/diary/DiaryDay.h"

#include <algorithm>

#include "core/DiaryFormat.h"
#include "core/HSStatic.h"
#include "data/GlobalData.h"
#include "mirel/MRJson.h"

namespace {

/// The file may hold any number.
int Limited(double sum) { return static_cast<int>(std::clamp(sum, 0.0, 1e9)); }

}  // namespace

DiaryDay::DiaryDay(const MRJson* record) {
    if (!record) return;

    for (const auto& [key, value] : record->Members()) {
        blank = false;
        if (key == diary::kBoxOpened) {
            boxOpened = value->GetInt32() == 1;
            continue;
        }

        double count = 0;
        double multiplied = 0;
        // A plain number counts without a multiplier. Otherwise two catches under a counter with
        // scoreTimes 10 add 2 to the count and 20 to the sum that is paid in gold.
        if (value->isNumber()) {
            count = multiplied = value->GetDouble();
        } else {
            for (const diary::Counter& counter : diary::kCounters) {
                const double caught = value->GetDouble(counter.key);
                count += caught;
                multiplied += caught * counter.scoreTimes;
            }
        }
        catches.push_back({key, Limited(count)});
        // Limiting after every fish keeps the running total within an int.
        gold = Limited(gold + multiplied * Tables().GetFishGold(key));
    }
}
