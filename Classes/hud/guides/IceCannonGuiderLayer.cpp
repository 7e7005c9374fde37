/*
 * Runs the tutorial step in which the player drags the cannon. Init hangs the arrows and the hand
 * on the cannon itself, so they move with it, and the touch handlers pass the drag on to `pull_`.
 * A release either starts the trial or sends the cannon back to the home position noted at the
 * start. As the pointers are not children of this layer, Close has to remove them itself.
 */
#include "hud/guides/IceCannonGuiderLayer.h"

#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"

IceCannonGuiderLayer* IceCannonGuiderLayer::New(GameUI* hud) {
    return Open(Create<IceCannonGuiderLayer>(), kKeepPrevious, hud);
}

bool IceCannonGuiderLayer::Init(GameUI* hud) {
    hud_ = hud;
    cannon_ = hud->GetCannon();
    if (!cannon_) return false;
    cannonHome_ = hud->getCannonHome();
    cannon_->setRotation(0);  // the arrows ride on it and must point up

    BaseLayer::Init(kMask, kSwallowTouches, kWindowSized);
    Put(this, Frame(Localized("ice_guide_text")), {getWidth() / 2.5f, getHeight() / 1.5f});

    const auto [w, h] = cannon_->getContentSize();
    handHome_ = {w, h / 3};
    arrows_ = Put(cannon_, Piece("ice_guide_arrows.png"), {w / 2, h / 1.5f});
    hand_ = Put(cannon_, Piece("ice_guide_hand.png"), handHome_);
    // Each round lifts the hand by 60 in one second, and the callback then puts it back; without
    // that reset the relative moves would add up.
    hand_->Run(Forever(Sequence(MoveBy(1, {0, 60}), Call(this, &IceCannonGuiderLayer::HandMoveOver))));
    return true;
}

void IceCannonGuiderLayer::HandMoveOver(Node* hand) { hand->setPosition(handHome_); }

void IceCannonGuiderLayer::ShowPointers(bool show) {
    arrows_->setVisible(show);
    hand_->setVisible(show);
}

bool IceCannonGuiderLayer::TouchBegan(const Touch& touch) {
    // Only a touch that begins on the cannon starts a pull. The layer takes other touches as well,
    // but the later handlers ignore them because `pull_` is not active.
    if (gIsTouched(cannon_, touch)) pull_.Begin(touch);
    return true;
}

void IceCannonGuiderLayer::TouchMoved(const Touch& touch) {
    if (!pull_.isActive()) return;
    ShowPointers(false);
    pull_.Follow(touch, cannon_, cannonHome_);
}

void IceCannonGuiderLayer::TouchEnded(const Touch& /*touch*/) {
    if (!pull_.isActive()) return;
    pull_.End();

    if (CannonPull::IsFarEnough(cannon_, cannonHome_)) {
        StartTrial();
    } else {
        ShowPointers(true);
        CannonPull::SendHome(cannon_, cannonHome_);
    }
}

void IceCannonGuiderLayer::StartTrial() {
    gPlayEffect("push_button.mp3");
    GameLayer* scene = hud_->getGameLayer();
    Player().setTryingIceTime(0);
    Player().setHaveIceGuide(1);
    hud_->ShowTryingIceTimeConut();
    scene->StartIceTrialTimer();

    // Close comes first, so the cannon is rid of the pointers and back at home before the hud is
    // told to change it.
    Close();
    hud_->changeToIceCannon();
    scene->UpdateCannonNode();
}

void IceCannonGuiderLayer::Close() {
    hand_->RemoveFromParent();
    arrows_->RemoveFromParent();
    cannon_->setPosition(cannonHome_);
    QuitCallback();
}
