#include "hud/guides/IceCannonGuiderLayer.h"

#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "scene/GameLayer.h"

namespace {

constexpr float kPushNeeded = 20;
constexpr float kLongestPush = 40;
constexpr float kReturnSeconds = 0.1f;

}  // namespace

IceCannonGuiderLayer* IceCannonGuiderLayer::New(GameUI* hud) {
    return Open(Create<IceCannonGuiderLayer>(), kKeepPrevious, hud);
}

bool IceCannonGuiderLayer::Init(GameUI* hud) {
    hud_ = hud;
    cannon_ = hud->GetCannon();
    if (!cannon_) return false;
    cannonHome_ = cannon_->getPosition();
    cannon_->setRotation(0);  // the arrows ride on it and must point up

    BaseLayer::Init(true, true, false);
    Put(this, Frame(Localized("ice_guide_text")), {getWidth() / 2.5f, getHeight() / 1.5f});

    const auto [w, h] = cannon_->getContentSize();
    handHome_ = {w, h / 3};
    arrows_ = Put(cannon_, Piece("ice_guide_arrows.png"), {w / 2, h / 1.5f});
    hand_ = Put(cannon_, Piece("ice_guide_hand.png"), handHome_);
    hand_->Run(Forever(Sequence(MoveBy(1, {0, 60}), Call(this, &IceCannonGuiderLayer::HandMoveOver))));
    return true;
}

void IceCannonGuiderLayer::HandMoveOver(Node* hand) { hand->setPosition(handHome_); }

void IceCannonGuiderLayer::ShowPointers(bool show) {
    arrows_->setVisible(show);
    hand_->setVisible(show);
}

bool IceCannonGuiderLayer::TouchBegan(const Touch& touch) {
    if (cannon_->getBoundingBox().Contains(cannon_->getParent()->ToLocal(touch.location))) {
        dragging_ = true;
        startY_ = lastY_ = touch.location.y;
    }
    return true;
}

void IceCannonGuiderLayer::TouchMoved(const Touch& touch) {
    if (!dragging_) return;
    ShowPointers(false);

    const float y = touch.location.y;
    if (y < lastY_) return;
    cannon_->setY(y - startY_ > kLongestPush ? cannonHome_.y + kLongestPush : cannon_->getY() + (y - lastY_));
    lastY_ = y;
}

void IceCannonGuiderLayer::TouchEnded(const Touch& /*touch*/) {
    if (!dragging_) return;
    dragging_ = false;

    if (cannon_->getY() >= cannonHome_.y + kPushNeeded) {
        StartTrial();
    } else {
        ShowPointers(true);
        cannon_->Run(MoveTo(kReturnSeconds, cannonHome_));
    }
}

void IceCannonGuiderLayer::StartTrial() {
    gPlayEffect("push_button.mp3");
    GameLayer* scene = hud_->getGameLayer();
    Player().setTryingIceTime(0);
    Player().setHaveIceGuide(1);
    hud_->ShowTryingIceTimeConut();
    scene->StartIceTrialTimer();

    hand_->RemoveFromParent();
    arrows_->RemoveFromParent();
    hud_->changeToIceCannon();
    scene->UpdateCannonNode();
    cannon_->setPosition(cannonHome_);  // hidden now, and it must not come back raised
    cannon_ = hud_->GetCannon();
    if (cannon_) cannon_->Run(MoveTo(kReturnSeconds, cannonHome_));
    QuitCallback();
}
