#include "hud/diary/DiaryDay.h"

#include "core/DiaryFormat.h"
#include "core/HSStatic.h"
#include "data/GlobalData.h"
#include "mirel/MRJson.h"

DiaryDay::DiaryDay(const MRJson* record) {
    if (!record) return;

    for (const auto& [key, value] : record->Members()) {
        blank = false;
        if (key == diary::kBoxOpened) {
            boxOpened = value->GetInt32() == 1;
            continue;
        }

        int count = 0;
        int multiplied = 0;
        if (value->isNumber()) {
            count = multiplied = value->GetInt32();
        } else {
            for (const diary::Counter& counter : diary::kCounters) {
                const int caught = value->GetInt32(counter.key);
                count += caught;
                multiplied += caught * counter.scoreTimes;
            }
        }
        catches.push_back({key, count});
        gold += multiplied * Tables().GetFishGold(key);
    }
}
