#pragma once

#include <string>
#include <vector>

namespace mirel {
class MRJson;
}

/// What the diary shows of one day's record.
struct DiaryDay {
    struct Catch {
        std::string fishId;
        int count = 0;
    };

    /// Reads both forms of "core/DiaryFormat.h". Null reads as a blank day.
    explicit DiaryDay(const mirel::MRJson* record);

    std::vector<Catch> catches;  ///< by ascending id
    int gold = 0;
    bool boxOpened = false;
    bool blank = true;  ///< the record holds nothing at all
};
