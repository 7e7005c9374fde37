/*
 * Offers a row of dolls with the first one selected from the start. A tap on a doll moves the
 * selection, and Select changes the number, the coloured picture and the mark together. OK
 * compares the invitations with the price, then opens the claim or complains, and the choice
 * closes either way.
 */
#include "screens/invitation/DollChoose.h"

#include "hud/Pieces.h"
#include "screens/invitation/InvitationDeal.h"
#include "screens/invitation/InvitationExchange.h"

namespace {

constexpr int kButtonLead = 12;

}  // namespace

DollChoose::DollChoose() : InvitationLayer(kButtonLead) {}

bool DollChoose::Init(int kind, GameUI* hud, InvitationExchange* exchange) {
    InitScreen(hud);
    exchange_ = exchange;

    Node* frame = Add(this, Art("frame1"), {getWidth() / 2, getHeight() / 2.5f});
    // The dolls on offer are the kinds that follow the choice's own. Kinds double as button tags,
    // so they must stay clear of kOkTag and kBackTag.
    const int firstDoll = kind + 1;
    for (int column = 0; column < kDollsInChoice; ++column) AddDoll(frame, firstDoll + column, column);
    mark_ = Add(frame, Art("choosen_icon"), {});
    // Select moves mark_ and reads the button's tag, so both must exist by now.
    Select(frame->getChildByTag(firstDoll));
    Add(frame, NewButton("sureBn"), {frame->getWidth() / 2, frame->getHeight() / 4}, kCentre, kOkTag);
    AddBackButton(kBackTag);
    return true;
}

void DollChoose::AddDoll(Node* frame, int kind, int column) {
    constexpr float kScale = 0.8f;
    const std::string stem = gPrizeOf(kind).picture;
    Node* grey = Scaled(Art(stem + "_gray"), kScale);
    // For a picture 100 wide the columns stand at 50, 110, 170 and so on.
    const float x = grey->getWidth() / 2 * (1 + 1.2f * static_cast<float>(column));

    Add(frame, grey, {x, frame->getHeight() / 1.4f});
    colouredDolls_[kind] = Add(frame, Scaled(Art(stem + "_normal"), kScale), grey->getPosition());
    Add(frame, NewButton(Art("frame1_bn")), {x, frame->getHeight() / 2}, kCentre, kind);
}

void DollChoose::ButtonCallBack(Node* button) {
    switch (button->getTag()) {
        case kOkTag: Confirm(); break;
        case kBackTag: QuitCallback(); break;
        default: Select(button); break;
    }
}

void DollChoose::Select(const Node* button) {
    selected_ = button->getTag();
    for (const auto& [kind, doll] : colouredDolls_) doll->setVisible(kind == selected_);
    mark_->setPosition(button->getPosition());
}

void DollChoose::Confirm() {
    if (Player().getInvitationCout() < gPrizeOf(selected_).cost) {
        Complain("error for deal");
    } else {
        OpenPopup(InvitationDeal::New(selected_, getGameUI(), exchange_));
    }
    QuitCallback();
}
