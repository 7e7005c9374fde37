/*
 * Builds the pieces that the invitation screens are laid out with. Pictures, captions and digits
 * pass through OrEmpty, so a missing asset becomes an empty node that callers can still measure,
 * scale and parent. InitScreen has to run before OpenPopup, which dereferences the GameUI stored
 * there. Button taps arrive at the derived screen's ButtonCallBack.
 */
#include "screens/invitation/InvitationLayer.h"

#include "base/Log.h"
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "platform/Host.h"
#include "widgets/Factories.h"

namespace {

Node* OrEmpty(Node* piece) { return piece ? piece : Node::New(); }

}  // namespace

void InvitationLayer::InitScreen(GameUI* hud) {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    gameUI_ = hud;
}

void InvitationLayer::AddBackButton(int tag) {
    Button* back = gNewShopBack(this, &InvitationLayer::ButtonCallBack, getTouchProity() - buttonLead_, kUnguarded);
    // A sixth of the button's width hangs past the right edge and a fourteenth of its height below
    // the bottom.
    if (back) Add(this, back, {getWidth() + back->getWidth() / 6, -back->getHeight() / 14}, kBottomRight, tag);
}

void InvitationLayer::OpenPopup(Node* popup) const { gOpenScreen(gameUI_->getParent(), popup); }

Node* InvitationLayer::Art(const std::string& stem) { return OrEmpty(Picture("InvitationFunc/" + stem + ".png")); }

Node* InvitationLayer::Caption(const std::string& key, float size, Color color) {
    return OrEmpty(SystemLabel(Text(key), kPlainFont, size, color));
}

Node* InvitationLayer::CostDigits(const std::string& digits, float scale) {
    constexpr Size kCell{24, 24};
    constexpr Size kPlace{14, 18};
    Node* label = OrEmpty(Digits(digits, "res/ui/font/greenNum.png", kCell));
    // Cells are cut at 24 x 24 but shown at 14 x 18, so a `scale` of 1 shrinks the label to 0.583
    // across and 0.75 down.
    label->setScale(scale * kPlace.width / kCell.width, scale * kPlace.height / kCell.height);
    return label;
}

Node* InvitationLayer::NewSpinner(float scale) {
    Node* spinner = Scaled(Art("loading"), scale);
    // Sixty degrees every 0.1 s make a full turn in 0.6 s.
    spinner->Run(Forever(RotateBy(0.1f, 60)));
    return spinner;
}

Button* InvitationLayer::NewButton(const std::string& stem) {
    return NewButton(Art(stem + "_normal"), Art(stem + "_down"));
}

Button* InvitationLayer::NewButton(Node* normal, Node* pressed) {
    // Only `normal` is replaced when null; `pressed` is optional and goes through as it is.
    return Button::spriteWithNode(getTouchProity() - buttonLead_, OrEmpty(normal), pressed, this,
                                  &InvitationLayer::ButtonCallBack, kUnguarded);
}

void InvitationLayer::Complain(const std::string& key) { ShowMessageBox(Text("error title"), Text(key)); }

bool InvitationLayer::IsPresent(const AsyncHttpResponse* response) {
    if (!response) LogError("HSStatic::HttpCallback(): response is null");
    return response != nullptr;
}
