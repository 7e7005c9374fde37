// The small pictures that teach: the tapping hand, the praise, and the pointer to the dolls.
#include "hud/GameUI.h"
#include "render/Animation.h"
#include "scene/Effects.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "scene/fish/FishNode.h"
#include "widgets/Shorthand.h"

// Builds and places the pictures that teach. `NewTapHand` makes a ring with a tapping hand in it,
// or null without the ring's frame. `GiveTapHand` hangs one on a fish and keeps it in one of two
// slots, with `nextHand` naming the slot to fill next, so that `RemoveTapHand` and
// `RemoveTapHands` can find it again.
Node* GameLayer::NewTapHand(bool forever) {
    Sprite* ring = Frame("tapping-hand-circle.png");
    if (!ring) return nullptr;
    ring->setOpacity(0);
    const Action pulse = Sequence(Delay(0.6f), FadeOut(1.2f));
    ring->Run(forever ? Forever(pulse) : pulse);

    auto* tap = Animation::New(0.6f);
    // Pose 2 is listed twice, so the hand rests in it for two frames out of three.
    for (const int pose : {1, 2, 2}) {
        tap->AddFrame(ResManager::NewSpriteFrameWithFile(mrFormat("res/ui/tutorial/tutorial_hand_%d.png", pose)));
    }
    // With no frames there is nothing to animate, and the bare ring is returned.
    if (tap->getFrames().empty()) return ring;
    Sprite* hand =
        Put(ring, Sprite::NewWithFrame(tap->getFrames().front()), ring->getCentre(), kTopLeft, 0, kTapHandTag);
    hand->setScale(0.75f);
    hand->Run(Forever(Animate(tap)));
    return ring;
}

void GameLayer::GiveTapHand(FishNode* view) {
    tutorial_.hands[tutorial_.nextHand] = Put(view, NewTapHand(true), {2, 0}, kCentre, kOverlayZ, kTapHandTag);
    // Swaps the slots: 0 becomes 1 and 1 becomes 0.
    tutorial_.nextHand = 1 - tutorial_.nextHand;
}

/// The player has caught the kind that this hand pointed at, so the next one is for the other kind.
void GameLayer::RemoveTapHand(int slot) {
    if (Node* hand = tutorial_.hands[slot]) hand->RemoveFromParent();
    tutorial_.nextHand = 1 - slot;
}

void GameLayer::RemoveTapHands() {
    for (Node* hand : tutorial_.hands) {
        if (hand) hand->RemoveFromParent();
    }
}

void GameLayer::ShowAniExcellent() {
    // The tag blocks a second banner until the first has removed itself at the end of its run.
    if (getChildByTag(kExcellentTag)) return;
    if (Sprite* praise = gAddBanner(this, Localized("tutorial-text-excellent"), kOverlayZ, kExcellentTag)) {
        praise->Run(Sequence(Delay(1), Together(MoveBy(0.8f, {0, 60}), FadeIn(1)), MoveBy(0.6f, {0, 20}),
                             Together(MoveBy(0.9f, {0, 60}), FadeOut(0.9f)), RemoveSelf()));
    }
}

void GameLayer::ShowDollTutorial() {
    hud_->ShowDollTutorial();
    Player().setDollGuide(1);
}
