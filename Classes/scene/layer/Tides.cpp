// The change of scene: the sea empties, a wave passes, and a formation or the big fish comes in.
#include "mirel/GameDataFile.h"
#include "scene/Effects.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "scene/fish/FishGroup.h"
#include "scene/fish/FishNode.h"
#include "widgets/Shorthand.h"

namespace {

constexpr int kSecondsBetweenTides = 900;
constexpr int kFormations = 4;
constexpr int kFormationFishPerFrame = 5;

}  // namespace

void GameLayer::FishGroupCount() {
    // The 900th call starts the count again and marks a change as due.
    if (++tide_.seconds < kSecondsBetweenTides) return;
    tide_.seconds = 0;
    FishGroupTimer();
}

// Only raises the flag. JudgeShowFish releases no ordinary schools while it is set, which lets the
// sea empty.
void GameLayer::FishGroupTimer() { tide_.changeDue = true; }

void GameLayer::PerformChangeScene() {
    tide_.changing = true;
    if (bigFish_.due) {
        bigFish_.coming = true;
        ReleaseTreasureBox();
    }

    Node* wave = Put(this, Node::New(getContentSize()), {0, 0}, kBottomLeft, kEffectZ, kWaveTag);
    if (Sprite* shade = Put(wave, gNewShade(), {0, 0}, kBottomLeft)) {
        shade->setScale(getWidth() / shade->getWidth(), getHeight() / shade->getHeight());
    }
    AddBubbles(wave);
    gPlayEffect("fishgroup_sound.mp3");
    // The background changes after one second and the newcomers enter after two. Which of them
    // enters is chosen now, while the sequence is built, so a later change of bigFish_.due has no
    // effect on it.
    wave->Run(Sequence(Delay(1), Call(this, &GameLayer::ChangeBackground), Delay(1),
                       Call(this, bigFish_.due ? &GameLayer::ShowBigFish : &GameLayer::ShowFishGroup),
                       Call(this, &GameLayer::GoldPlayCallBack)));
}

void GameLayer::ShowFishGroup() {
    // Picks one of the files numbered 1 to 4.
    tide_.formation = FishGroup::New(gGetJSFile(mrFormat("res/data/queue_track_%d.js", 1 + gDrawBelow(kFormations))));
    tide_.formationActive = true;
    tide_.changing = false;
}

void GameLayer::ReleaseFormationFish() {
    if (!tide_.formation) return;
    for (int i = 0; i < kFormationFishPerFrame; ++i) {
        // A null from GetFish launches nothing, so a call may release fewer than five.
        if (Fish* fish = tide_.formation->GetFish()) LaunchFish(FishNode::New(fish, this));
    }
}
