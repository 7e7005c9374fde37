#pragma once

#include <string>
#include <vector>

namespace mirel {
class MRJson;
}

/// What one day's record in the diary adds up to.
struct DiaryDay {
    static constexpr int kFiveStarGold = 10000;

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
