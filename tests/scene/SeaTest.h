#pragma once

#include "data/FishBase.h"
#include "data/GlobalData.h"
#include "data/PathBase.h"
#include "hud/GameUI.h"
#include "mirel/Dates.h"
#include "mirel/MRJson.h"
#include "scene/GameLayer.h"
#include "scene/fish/Fish.h"
#include "scene/fish/FishNode.h"
#include "scene/fish/Path.h"
#include "support/GameTest.h"
#include "widgets/ParticleManager.h"

/// Normal play, with nothing owed to the player and only the fish that the test puts in.
class SeaTest : public GameTest {
protected:
    static constexpr Point kMiddle{640, 400};

    void SetUp() override {
        Launch();
        TakeGifts();
        ASSERT_TRUE(Play("restart"));
        UseTrack(Track({-900, 0}, ""));  // whatever is spawned ends at once
        ASSERT_TRUE(Play("wait 2 \n shoot 10 until top GameLayer \n wait 3"));
        stage.Wait(60);  // the schools of the first frames swim off
        ASSERT_TRUE(sea().getFishes().empty());
    }

    static GameLayer& sea() { return *playtest::FishingScene(); }
    static int ParticlesInUse() { return gStatic->getParticleManager()->getUsedCount(); }

    /// `start` is in points. The segments are as in the track file, whose measures grow by a quarter in this window.
    static PathBase* Track(Point start, const std::string& segments) {
        const Point filed = start / 1.25f;
        return PathBase::New(MRJson::Decode(R"({"startPoint": "{)" + std::to_string(int(filed.x)) + "," +
                                            std::to_string(int(filed.y)) + R"(}", "path": [)" + segments + "]}"),
                             false);
    }
    static PathBase* Line(Point start, int length = 1000) {
        return Track(start, R"({"type": 1, "offset": "{1,0}", "length": )" + std::to_string(length) + "}");
    }

    /// Makes it every track of the tables.
    void UseTrack(PathBase* track) {
        auto& tracks = const_cast<ObjectArray<PathBase*>&>(Tables().getPathBases());
        const auto old = tracks.Snapshot();
        tracks.removeAllObjects();
        for (PathBase* replaced : old) {
            retiredTracks_.emplace_back(replaced);
            tracks.addObject(track);
        }
    }

    /// A fish that stands still unless it is given a speed.
    static Retained<FishNode> AddFish(const std::string& kind, PathBase* track = Line(kMiddle), float speed = 0) {
        Retained<FishNode> view =
            sea().GetFishNode(Path::New(track, {}), Tables().RandomFish(kind), false, false, speed);
        sea().LaunchFish(view);
        return view;
    }

private:
    std::vector<Retained<PathBase>> retiredTracks_;  ///< a queue under way still points at its own
};
