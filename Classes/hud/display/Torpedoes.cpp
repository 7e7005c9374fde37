/*
 * Shows the torpedoes that are ready on the current gauge and swaps the cannon for a launcher when
 * one is tapped. UpdateTorpedoNode picks the gauge and fills it with buttons. A tap sinks the
 * cannon and then raises the launcher; RotateTorpedo turns the launcher and fires, after which the
 * cannon comes back. Two callbacks drive these phases, and the tag of the node they receive tells
 * them which half has ended. torpedoes_.moving is set for as long as a swap or a shot is under
 * way.
 */
#include "core/EventManager.h"
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "hud/TorpedoNode.h"
#include "scene/GameLayer.h"

using namespace bottom_bar_tag;
using gauge_tag::kFirstTorpedo;
using gauge_tag::kSecondTorpedo;

namespace {

constexpr int kButtonLead = 7;
constexpr float kMoveSeconds = 0.5f;

}  // namespace

void GameUI::TorpedoNum1Ready() {
    // A torpedo that is in use already is not offered a second time.
    if (!Player().getTorpedoNum1Using()) AddReadyTorpedo(kFirstTorpedo);
}

void GameUI::TorpedoNum2Ready() {
    if (!Player().getTorpedoNum2Using()) AddReadyTorpedo(kSecondTorpedo);
}

void GameUI::AddReadyTorpedo(int tag) {
    TorpedoNode* gauge = torpedoes_.current;
    // The torpedo's tag is also its button's tag, so a second call for the same torpedo adds
    // nothing.
    if (!gauge || gauge->getChildByTag(tag)) return;

    Node* picture = TorpedoNode::NewTorpedoPicture(tag);
    Node* glow =
        Put(picture, Scaled(Piece("tin_fish_save_3.png"), 1.1f), {0, picture->getHeight() / 2.2f}, kCentre, -1);
    // The button is turned by 90 degrees below, and this turn cancels that for the glow.
    glow->setRotation(-90);
    glow->Run(Forever(Sequence(FadeIn(0.8f), FadeOut(0.8f))));

    Button* button = Button::spriteWithNode(scene_->getTouchProity() - kButtonLead, picture, nullptr, this,
                                            &GameUI::TorpedoTouchCallback, kUnguarded);
    button->setRotation(90);
    // The first torpedo lies above the second. The tag is what TorpedoTouchCallback reads to learn
    // which one was tapped.
    Put(gauge, Scaled(button, 0.5f), gauge->getReadyPlace(tag), kCentre, tag == kFirstTorpedo ? 10 : 2, tag);
    Events().Post(kEventTorpedoReady);
}

void GameUI::AddToredoReady() {
    if (!torpedoes_.current) return;

    // The answer is for the current gauge's state; when both are ready, both of the following
    // conditions hold.
    const int ready = Player().getTorpedoExsit(torpedoes_.current->getState());
    if (ready == TorpedoNode::kFirstReady || ready == TorpedoNode::kBothReady) TorpedoNum1Ready();
    if (ready == TorpedoNode::kSecondReady || ready == TorpedoNode::kBothReady) TorpedoNum2Ready();
}

void GameUI::RemoveTorpedoReady() {
    Player().DisarmTorpedo();
    // A torpedo that was armed is so no longer, and its launcher would stand in the cannon's place for good.
    if (Node* launcher = GetFireTorpedo()) RotateTorpedoCallback(launcher);

    if (!torpedoes_.current) return;
    torpedoes_.current->RemoveChildByTag(kFirstTorpedo);
    torpedoes_.current->RemoveChildByTag(kSecondTorpedo);
}

void GameUI::UpdateTorpedoNode() {
    for (TorpedoNode* gauge : torpedoes_.gauges) {
        gauge->setVisible(gauge->getState() == Player().getScoreTimes());
        if (!gauge->isVisible()) continue;

        // The order matters: the two calls work on the current gauge, and AddReadyTorpedo skips a
        // button that is still there, so the old ones have to go first.
        torpedoes_.current = gauge;
        RemoveTorpedoReady();
        AddToredoReady();
    }
}

void GameUI::DisableToredoReady() {
    if (!torpedoes_.current) return;
    for (const int tag : {kFirstTorpedo, kSecondTorpedo}) {
        if (auto* button = torpedoes_.current->getChildByTag<Button>(tag)) button->setEnable(false);
    }
}

void GameUI::TorpedoTouchCallback(Object* sender) {
    if (Player().getUsingTorpedo() || !cannon_.ready || scene_->getBigFishReady() || scene_->getChangingTimes()) return;
    auto* button = dynamic_cast<Node*>(sender);
    Node* cannon = GetCannon();
    if (!button || !cannon) return;

    Node* bar = getBottomBar();
    Node* launcher = torpedoes_.current->CreateTorpedoFire(button->getTag());
    Put(bar, TorpedoNode::CreateTorpedoBack(), bar->getCentre(), kCentre, 0, kTorpedoRing);
    // The launcher starts just below the bar: with a height of 120 its centre is at -60 and its
    // top edge at 0.
    Put(bar, launcher, {bar->getWidth() / 2, -launcher->getHeight() / 2}, kCentre, 4, kLauncher);

    button->RemoveFromParent();
    RemoveChildByTag(hud_tag::kTorpedoTip);
    RemoveTorpedoTutorial();

    torpedoes_.moving = true;
    Player().setUsingTorpedo(true);
    if (button->getTag() == kFirstTorpedo) {
        Player().setTorpedoNum1Using(true);
    } else {
        Player().setTorpedoNum2Using(true);
    }
    gPlayEffect("torpedo-last.mp3");
    SetCannonBtnVisible(false);

    // The launcher keeps the time, because whoever animates the cannon stops all its actions.
    cannon->setRotation(0);
    cannon->Run(MoveTo(kMoveSeconds, cannon_.home - Point{0, cannon->getHeight()}));
    // The delay equals the cannon's move, so the launcher rises only when the cannon is down. From
    // the tap, the cannon is down after 0.5 s, the launcher is up after 1 s, and the sound stops
    // after 1.5 s.
    launcher->Run(Sequence(Delay(kMoveSeconds), Call(this, [this, cannon] { TorpedoFireMoveCallback(cannon); })));
}

/// The cannon has sunk, or the launcher has risen.
void GameUI::TorpedoFireMoveCallback(Node* node) {
    if (node->getTag() == kLauncher) {
        ScheduleOnce(&GameUI::stopTopedoEffect, 0.5f);
        torpedoes_.moving = false;
        return;
    }
    node->setVisible(false);
    // The launcher may have been taken away while the cannon sank, as RemoveTorpedoReady does.
    if (Node* launcher = GetFireTorpedo()) {
        launcher->Run(Sequence(MoveTo(kMoveSeconds, {launcher->getX(), getBottomBar()->getHeight() / 2 + 40}),
                               Call(this, &GameUI::TorpedoFireMoveCallback)));
    }
}

void GameUI::stopTopedoEffect() { gStopEffect(); }

void GameUI::RotateTorpedo(float degrees, Object* target, std::function<void()> launch) {
    Node* launcher = GetFireTorpedo();
    if (!launcher) return;

    torpedoes_.moving = true;
    // The shot comes after the turn has ended, and only then is the launcher cleared away.
    launcher->Run(Sequence(RotateTo(kMoveSeconds, degrees), Call(target, std::move(launch)),
                           Call(this, &GameUI::RotateTorpedoCallback)));
}

/// The launcher has done its work, or the cannon is back in its place.
void GameUI::RotateTorpedoCallback(Node* node) {
    Node* cannon = GetCannon();
    if (node->getTag() != kLauncher) {
        if (GetFireTorpedo()) return;  // the next torpedo has been armed meanwhile
        // The move may have been stopped halfway by another animation of the cannon, so its place
        // is set outright.
        cannon->setPosition(cannon_.home);
        torpedoes_.moving = false;
        SetCannonBtnVisible(true);
        return;
    }

    for (TorpedoNode* gauge : torpedoes_.gauges) gauge->RemoveParticle();
    getBottomBar()->RemoveChildByTag(kTorpedoRing);
    node->RemoveFromParent();
    // RemoveTorpedoReady gets here without RotateTorpedo, so the flag has to be set here too.
    torpedoes_.moving = true;

    // The ice cannon's trial may have ended since the cannon sank.
    if (Node* other = GetTheOtherCannon()) other->setPosition(cannon_.home);
    cannon->Run(MoveTo(kMoveSeconds, cannon_.home));
    // The HUD keeps the time for the way back, since the launcher is gone and the cannon's actions
    // can be stopped.
    Run(Sequence(Delay(kMoveSeconds), Call(this, [this, cannon] { RotateTorpedoCallback(cannon); })));
}
