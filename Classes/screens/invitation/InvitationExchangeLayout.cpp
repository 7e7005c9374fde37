// What the invitation screen looks like.

#include <algorithm>
#include <utility>

#include "data/SceneData.h"
#include "screens/CodeField.h"
#include "screens/invitation/InvitationExchange.h"
#include "screens/invitation/Prizes.h"
#include "widgets/Shorthand.h"

namespace {

constexpr Color kTipsColor{255, 210, 0};
constexpr Color kCodeColor{255, 0, 0};
constexpr Size kInputArea{300, 40};
// Longer codes are shrunk to this width by showInvitationCode.
constexpr float kWidestCode = 156;
constexpr float kSpinnerScale = 0.6f;

}  // namespace

// Positions are fractions of the parent's size. The panel stands lower while a friend's code can
// still be entered, to make room above it: in a layer 800 high its middle is at about 286, and
// otherwise at about 364. That section is decided on here, once for the life of the screen.
void InvitationExchange::createItems() {
    const bool takesCode = Player().getNeedInput() != kCodeAccepted;
    Add(this, Art("TopIcon"), {getWidth() / 2, getHeight()}, kTopCentre);
    panel_ = Add(this, Art("bottom"), {getWidth() / 2, getHeight() / (takesCode ? 2.8f : 2.2f)});
    const auto [w, h] = panel_->getContentSize();

    AddRewardTile(kGoldTag, gPrizeOf(kPrizeGold).cost);
    AddRewardTile(kDollTag, gPrizeOf(kChoiceOfDolls).cost);
    AddRewardTile(kBigDollTag, gPrizeOf(kChoiceOfBigDolls).cost);
    AddRewardTile(kCashTag, gPrizeOf(kPrizeCash).cost);

    Add(panel_, Caption("The exchage conut you can use", 18), {w / 3.9f, h / 1.12f});
    // Starts with the stored count. showInvitationCount replaces the text when the server's number
    // arrives.
    countLabel_ = Add(panel_, Digits(count_, "InvitationFunc/gold_num.png", {14, 24}), {w / 2.21f, h / 1.13f});
    Add(panel_, Caption("Tips", 16, kTipsColor), {w / 1.87f, h / 1.12f}, kTopLeft);

    Node* caption = Caption("Your own invitationCode", 18);
    Add(panel_, caption, {w / 4.1f, caption->getHeight() * 1.3f}, kBottomLeft);
    Button* copy = NewButton("copyBn");
    Add(panel_, copy, {w / 1.53f, copy->getHeight() * 1.1f}, kCentre, kCopyTag);

    // The title stands on the panel's upper edge, and the friend's section stands on the title in
    // turn.
    Node* title = Add(panel_, Art("title_Text"), {w / 2, h}, kBottomCentre);
    if (takesCode) AddFriendSection(title);
    AddBackButton(kBackTag);
}

/// The tags count the tiles from the left.
void InvitationExchange::AddRewardTile(int tag, int cost) {
    // The tag also names the picture and goes to the claim button, so renumbering the tags changes
    // picture, place and action together.
    Node* tile = Art(std::to_string(tag));
    const float w = tile->getWidth();
    // For tiles 100 wide the middles fall at 80, 180, 280 and 380.
    Add(panel_, tile, {w / 1.25f + static_cast<float>(tag - kGoldTag) * w, panel_->getHeight() / 1.7f});

    Node* plate = Art("exchangeText");
    Add(tile, plate, {w / 2.4f, plate->getHeight() * 1.2f});
    Add(plate, CostDigits(std::to_string(cost), 1), {plate->getWidth() / 1.3f, plate->getHeight() / 2}, kMiddleLeft);
    if (tag == kDollTag || tag == kBigDollTag) Add(tile, Art("choose_one"), tile->getCentre());

    Button* claim = NewButton("exchange");
    Add(tile, claim, {w / 2, -claim->getHeight() / 6}, kTopCentre, tag);
}

void InvitationExchange::AddFriendSection(Node* title) {
    Node* frame = Add(title, Art("verification_frame"), {title->getWidth() / 2, title->getHeight()}, kBottomCentre);
    const auto [w, h] = frame->getContentSize();
    Add(frame, Caption("InvitationCode From Friends", 20), {w / 6, h / 4});
    Add(frame, NewButton("verify"), {w / 1.04f, h / 4.5f}, kMiddleRight, kVerifyTag);

    // A tap on the field comes back through ButtonCallBack with kFieldTag, which starts the
    // typing.
    codeField_ = CodeField::New(kInputArea, 24, getTouchProity() - kButtonLead, this,
                                &InvitationExchange::ButtonCallBack, kFieldTag);
    // If this section is left out, codeField_ stays null, which is why Verify and ButtonCallBack
    // test it.
    if (!Add(frame, codeField_, {w / 1.85f, h / 4.1f})) return;
    codeField_->AddHint("Please input invitation code", 20, {}, {kInputArea.width / 2.5f, kInputArea.height / 2},
                        kCentre);
}

void InvitationExchange::LoadingForInvitationCode() {
    codeSpinner_ = NewSpinner(kSpinnerScale);
    Add(this, codeSpinner_, {getWidth() / 2.1f, codeSpinner_->getHeight() / 1.5f});
}

// Made hidden in Init, before a tap can reach Verify, as setValidating uses the spinner unchecked.
void InvitationExchange::LoadingForValidate() {
    validateSpinner_ = Add(this, NewSpinner(kSpinnerScale), {getWidth() / 2, getHeight() / 1.2f});
    validateSpinner_->setVisible(false);
}

void InvitationExchange::showInvitationCode() {
    // The field is emptied in the same step, so a later call does not hold on to a spinner that is
    // gone.
    RemoveChild(std::exchange(codeSpinner_, nullptr));
    Label* code = SystemLabel(ownCode_, kPlainFont, 18, kCodeColor);
    if (!code) return;
    // A code up to 156 wide keeps its size, and one 312 wide is drawn at 156 / 312 = 0.5.
    code->setScale(kWidestCode / std::max(code->getWidth(), kWidestCode));
    Add(panel_, code, {panel_->getWidth() / 2.13f, code->getHeight() * 1.8f});
}

void InvitationExchange::showInvitationCount() {
    if (countLabel_) countLabel_->setText(std::to_string(count_));
}
