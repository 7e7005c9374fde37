/*
 * Builds a card whose face and back are both children from the start, and turns it by showing one
 * or the other. Both New overloads fill in the prize and then share Init, which picks the face,
 * the picture and the label. A turn squeezes the card to zero width, swaps the visible parts in
 * PlayAnimationCallback and restores the width. Touches on the back go to the layer, which decides
 * whether they count.
 */
#include "hud/cards/Poker.h"

#include <initializer_list>

#include "hud/Pieces.h"
#include "hud/cards/OpenBoxLayer.h"

namespace {

struct FacePart {
    const char* frame;
    Point offset;
};

Node* Assemble(std::initializer_list<FacePart> parts) {
    Node* picture = Node::New();
    for (const FacePart& part : parts) Put(picture, Frame(part.frame), part.offset);
    return picture;
}

Node* NewAmountLabel(const char* iconFrame, int amount) {
    constexpr float kGap = 4;
    Node* icon = Piece(iconFrame);
    Node* digits = Digits(amount, "res/ui/treasure_box/boxshop_number.png", {14, 22});
    // The digits may be null, in which case the label is only as wide as the icon and the gap.
    Node* label = Node::New({icon->getWidth() + kGap + (digits ? digits->getWidth() : 0), icon->getHeight()});
    Put(label, icon, {0, 0}, kBottomLeft);
    Put(label, digits, {icon->getWidth() + kGap, icon->getHeight() / 2}, kMiddleLeft);
    return label;
}

/// Opacity does not pass down, so each part fades by itself.
void FadeOutParts(Node* node, float seconds) {
    for (Node* part : node->getChildren()) {
        part->Run(FadeOut(seconds));
        FadeOutParts(part, seconds);
    }
}

}  // namespace

Poker* Poker::New(const _DollItem& doll, OpenBoxLayer* layer) {
    auto* card = Create<Poker>();
    // `giftType_` keeps its default of kGiftDoll, which is how a doll card gets the doll picture
    // and label.
    card->dollItem_ = doll;
    return card->Init(layer) ? card : nullptr;
}

Poker* Poker::New(const _GiftItem& gift, OpenBoxLayer* layer) {
    auto* card = Create<Poker>();
    card->gift_ = true;
    card->giftType_ = gift.type;
    card->giftItem_ = gift;
    return card->Init(layer) ? card : nullptr;
}

bool Poker::Init(OpenBoxLayer* layer) {
    layer_ = layer;
    // Silver marks a doll the player already has; gifts and new dolls get the gold face.
    const bool ownedDoll = !gift_ && Player().GetCollectedDollNum(dollItem_.id) > 0;
    const Node* face = Put(this, Piece(ownedDoll ? "boxshop_card_sliver_face.png" : "boxshop_card_gold_face.png"),
                           {0, 0}, kBottomLeft, -1, kFaceTag);
    // The card takes the size of its face here, before getCentre and AddLabel use it to place the
    // rest.
    setContentSize(face->getContentSize());

    Node* back = FrameButton("boxshop_card_back.png", "boxshop_card_back_down.png", layer->getTouchProity() - 5, this,
                             &Poker::TouchCallback);
    // Cards are dealt face up, so the back starts hidden. It shares the face's depth, and
    // visibility alone decides which one is seen.
    if (Put(this, back, {0, 0}, kBottomLeft, -1, kBackTag)) back->setVisible(false);

    int value = gift_ ? giftItem_.id : dollItem_.id;
    // Gold is shown as it will count: 50 at score times 10 reads 500, except from the diary, whose
    // gold is not multiplied. For a doll the value is its id.
    if (giftType_ == kGiftGold && !Player().getIsFromDiary()) value *= Player().getScoreTimes();
    Put(this, MakeContent(value), getCentre(), kCentre, 1, kContentTag);
    AddLabel(value);
    return true;
}

Node* Poker::MakeContent(int value) const {
    switch (giftType_) {
        case kGiftGold:
            // The limits apply to the multiplied amount: 99 gets the first picture, 100 to 999 the
            // second and 1000 the third.
            if (value < 100) return Frame("battle_card_coin_1.png");
            return Frame(value < 1000 ? "battle_card_coin.png" : "battle_card_coin_3.png");
        case kGiftTorpedoCharge: return MakeEnergyCard();
        case kGiftExperience: return MakeExpCard();
        case kGiftDoll: return Scaled(Frame(mrFormat("doll_%d.png", value)), 0.8f);
        case kGiftDollShape: return Scaled(Frame("gift-doll_shape.png"), 1.2f);
        // An unknown type still gets a picture, so getContent has something to find, but AddLabel
        // gives it no label.
        default: return Frame("gift-question_mark.png");
    }
}

void Poker::AddLabel(int value) {
    // The label's lower edge is 15/104 of the height above the card's bottom: 15 units on a card
    // 104 high.
    const Point place{getWidth() / 2, getHeight() - 89 * getHeight() / 104};
    const auto addAmount = [&](const char* icon) {
        Put(this, NewAmountLabel(icon, value), place - Point{3, 0}, kBottomCentre, 1, kLabelTag);
    };
    switch (giftType_) {
        case kGiftGold: addAmount("boxshop_coin.png"); break;
        case kGiftTorpedoCharge: addAmount("boxshop_coin_energy.png"); break;
        case kGiftExperience: addAmount("boxshop_coin_exp.png"); break;
        case kGiftDoll:
        case kGiftDollShape:
            Put(this, Scaled(Frame(Localized("boxshop_card_face_doll")), 1.1f), place, kBottomCentre, 1, kLabelTag);
            break;
        default: break;
    }
}

Node* Poker::MakeEnergyCard() {
    return Assemble({
        {"boxshop_card_face_energy_b.png", {24, -4}},
        {"boxshop_card_face_energy_a.png", {6, 14}},
        {"boxshop_card_face_energy_c.png", {-23, -6}},
        {"boxshop_card_face_energy_1.png", {-4, 10}},
        {"boxshop_card_face_energy_text.png", {0, -4}},
    });
}

Node* Poker::MakeExpCard() {
    return Assemble({
        {"boxshop_card_face_exp_2.png", {0, 0}},
        {"boxshop_card_face_exp_text.png", {0, 0}},
        {"boxshop_card_face_exp_2a.png", {23, -32}},
        {"boxshop_card_face_exp_2b.png", {-31, 6}},
        {"boxshop_card_face_exp_2c.png", {13, 0}},
        {"boxshop_card_face_exp_2d.png", {26, 18}},
    });
}

void Poker::ShowPositive() {
    gPlayEffect("cardturn.mp3");
    Turn(kTurningToFace);
}

void Poker::ShowReverse() { Turn(kTurningToBack); }

void Poker::Turn(State turning) {
    // Set before the action starts, because the callback reads the direction from it.
    state_ = turning;
    Run(Sequence(ScaleTo(kTurnSeconds, 0, getScaleY()), Call(this, &Poker::PlayAnimationCallback)));
}

void Poker::PlayAnimationCallback() {
    const bool faceUp = state_ == kTurningToFace;
    // The back is visible exactly when the card is not face up, and all other parts do the
    // opposite. This includes the picture and the label, which would otherwise show over the back.
    for (Node* part : getChildren()) part->setVisible(faceUp != (part->getTag() == kBackTag));
    state_ = faceUp ? kFaceShown : kBackShown;
    // The squeeze takes the whole of kTurnSeconds; the new side then appears at full width in one
    // step.
    setScaleX(1);
}

void Poker::TouchCallback(Object* /*sender*/) {
    // Null once the layer is gone, as the picked card lives on in the scene.
    if (layer_) layer_->Pick(this);
}

void Poker::PerformCancel() {
    FadeOutParts(this, kTurnSeconds);
    // The delay matches the fade, so the layer removes the card only when its parts have vanished.
    Run(Sequence(Delay(kTurnSeconds), Call(layer_.get(), &OpenBoxLayer::ActionCallback)));
}
