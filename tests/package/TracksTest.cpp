/*
 * Follows the packed tracks and formations through the launched game, once for each window size
 * listed at the end. A Path made from a track is advanced with RunLogic until it reports its end,
 * and its position and heading are read between steps. Clearance turns a position into a distance
 * from the window on a common scale, so the same margins serve all sizes.
 */
#include <cmath>
#include <set>

#include "core/HSStatic.h"
#include "data/GlobalData.h"
#include "data/PathBase.h"
#include "mirel/GameDataFile.h"
#include "mirel/MRJson.h"
#include "mirel/Strings.h"
#include "scene/fish/Path.h"
#include "support/GameTest.h"

namespace {

/// The slowest fish moves about this far in a frame.
constexpr float kStep = 0.5f;
// Ids of the tracks that need the wide margin and must start left of the window.
const std::set<int> kWhaleTracks{0, 15, 21, 25, 38};

class PackedTracks : public GameTest, public testing::WithParamInterface<Size> {
protected:
    PackedTracks() : GameTest({.size = GetParam()}) {}
    void SetUp() override { Launch(); }

    /// How far a point is beyond the nearest edge of the window, in a window 1024 wide.
    static float Clearance(Point at) {
        const Size window = GetParam();
        // Positive outside the window and negative inside, where the largest of the four is the
        // nearest edge. In a 1280 by 720 window the point (-160, 300) gives 160 * 1024 / 1280 =
        // 128.
        return std::max({-at.x, at.x - window.width, -at.y, at.y - window.height}) * 1024 / window.width;
    }
};

TEST_P(PackedTracks, RunSmoothlyFromOffScreenToOffScreen) {
    ASSERT_GE(Tables().getPathBases().count(), 40u);
    for (PathBase* track : Tables().getPathBases()) {
        SCOPED_TRACE(track->getId());
        const bool carriesWhale = kWhaleTracks.contains(track->getId());
        // The condition groups as (whale or id below 10), so either one asks for the wide margin.
        const float margin = carriesWhale || track->getId() < 10 ? 275 : 125;
        EXPECT_GT(Clearance(track->getStartPos()), margin);
        EXPECT_TRUE(!carriesWhale || track->getStartPos().x < 0);

        Path* path = Path::New(track, {});
        // One step is taken before measuring starts, so the heading that a new path has before it
        // moves is not compared.
        path->RunLogic(kStep);
        float longestStep = 0, sharpestTurn = 0;
        while (!path->IsFinsh()) {
            const Point from = path->getCurPos();
            const float heading = path->getRotate();
            path->RunLogic(kStep);
            longestStep = std::max(longestStep, std::hypot(path->getCurPos().x - from.x, path->getCurPos().y - from.y));
            // The remainder folds the difference into -180 to 180. A turn from 179 to -179 counts
            // as 2 degrees, not 358.
            sharpestTurn = std::max(sharpestTurn, std::abs(std::remainder(path->getRotate() - heading, 360.f)));
        }
        EXPECT_LT(longestStep, 4);
        EXPECT_LT(sharpestTurn, 3);
        EXPECT_GT(Clearance(path->getCurPos()), margin);
    }
}

TEST_P(PackedTracks, EveryTrackCrossesTheWindow) {
    const Size window = GetParam();
    for (PathBase* track : Tables().getPathBases()) {
        SCOPED_TRACE(track->getId());
        Path* path = Path::New(track, {});
        int inside = 0;
        while (!path->IsFinsh()) {
            // Longer steps will do here, as it only matters that some position falls inside.
            path->RunLogic(kStep * 8);
            const Point at = path->getCurPos();
            inside += at.x > 0 && at.x < window.width && at.y > 0 && at.y < window.height;
        }
        EXPECT_GT(inside, 0);
    }
}

TEST_P(PackedTracks, FormationsAreOfKnownFishThatEnterAndLeaveUnseen) {
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const MRJson* formation = gGetJSFile(mrFormat("res/data/queue_track_%d.js", number));
        ASSERT_NE(formation, nullptr);
        int fishCount = 0;
        for (MRJson* queue : formation->Elements()) {
            for (MRJson* fish : queue->Get("items")->Elements()) {
                ++fishCount;
                // A fish counts as known if its id has a gold value above zero.
                EXPECT_GT(Tables().GetFishGold(std::to_string(fish->GetInt32("fish_id"))), 0);
                // Only the number at the start of the text is read: "40,-20" gives 40, or 50 in a
                // window 1280 wide. Text that does not start with a number throws.
                const float x = std::stof(fish->GetString("offset")) * GetParam().width / 1024;
                Path* path = Path::New(PathBase::New(queue, true), {x, 0});
                EXPECT_GT(Clearance(path->getCurPos()), 60);
                // One step far longer than a track takes the fish to its end, so the next check is
                // about where it leaves.
                path->RunLogic(1e5f);
                EXPECT_GT(Clearance(path->getCurPos()), 60);
            }
        }
        EXPECT_GE(fishCount, 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PackedTracks, testing::Values(Size{1280, 720}, Size{960, 640}, Size{2400, 1080}));

}  // namespace
