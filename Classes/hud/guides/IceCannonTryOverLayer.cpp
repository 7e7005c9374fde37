/*
 * Builds the popup that ends the trial and handles both of its buttons in one callback, which
 * tells them apart by tag. `overOtherScreen_` decides whether the popup looks after the player's
 * in-other-layer flag: only when it does not lie over another screen does it set the flag on
 * opening and clear it on closing.
 */
#include "hud/guides/IceCannonTryOverLayer.h"

#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"

namespace {

enum Tag { kExchangeTag = 1, kCloseTag = 2 };

}  // namespace

IceCannonTryOverLayer* IceCannonTryOverLayer::New(GameUI* hud, bool overOtherScreen) {
    auto* popup = Create<IceCannonTryOverLayer>();
    // Must be set before Open, because Init already reads it.
    popup->overOtherScreen_ = overOtherScreen;
    return Open(popup, kKeepPrevious, hud);
}

bool IceCannonTryOverLayer::Init(GameUI* hud) {
    hud_ = hud;
    if (!overOtherScreen_) Player().setInOtherLayer(true);
    BaseLayer::Init(kNoMask, kSwallowTouches, kDesignSized);

    const auto newButton = [this](const std::string& normal, const std::string& pressed) {
        return FrameButton(normal, pressed, getTouchProity() - 1, this, &IceCannonTryOverLayer::ButtonCallBack);
    };
    Node* panel = Put(this, Piece("try_over_bottom.png"), getCentre());
    const auto [w, h] = panel->getContentSize();
    // Without an exchange button the popup still opens and can be closed.
    if (Node* exchange = newButton(Localized("ice_cannon_exchange"), Localized("ice_cannon_exchange_down"))) {
        Put(panel, exchange, {w / 2, exchange->getHeight() / 2}, kBottomCentre, 0, kExchangeTag);
    }
    Put(panel, newButton("close_over.png", ""), {w, h}, kTopRight, 0, kCloseTag);
    Put(panel, SystemLabel(Text("ice cannon try over tips"), kPlainFont, 30, kRed), {w / 1.9f, h / 2.5f});
    return true;
}

void IceCannonTryOverLayer::ButtonCallBack(Node* sender) {
    QuitCallback();
    if (!overOtherScreen_) Player().setInOtherLayer(false);

    if (sender->getTag() == kExchangeTag) {
        hud_->goto_icecannon_exchange();
    } else if (!overOtherScreen_) {
        // The guide follows only a plain close outside other screens; the exchange takes the
        // player elsewhere instead.
        gShowOwedBigFishGuide(hud_);
    }
}
