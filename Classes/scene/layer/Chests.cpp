// Treasure chests on the sea, and the reward of the card that is picked from one.
#include "hud/Motions.h"
#include "hud/PlayFlow.h"
#include "hud/cards/OpenBoxLayer.h"
#include "hud/cards/Poker.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "widgets/Factories.h"
#include "widgets/PopupLayer.h"
#include "widgets/Shorthand.h"

namespace {

constexpr int kChestLead = 16;
constexpr float kRewardFlightSeconds = 0.5f;

/// Clear of the edges and of both bars.
Point KeepInReach(Point position, Size chest, Size sea) {
    // The position is the chest's centre, so half its size is added to each margin. A chest of 100
    // by 80 on a sea of 1000 by 600 stays within x 90 to 910 and y 126 to 480. The lower bound is
    // applied last and wins on a sea too small for both.
    const Point half = chest.getCentre();
    return {std::max(std::min(position.x, sea.width - half.x - 40), half.x + 40),
            std::max(std::min(position.y, sea.height - half.y - 80), half.y + 86)};
}

}  // namespace

// The player's list is the lasting record, from which `MakeTreasureBox` can rebuild the buttons. A
// box won at another multiplier is listed but gets no button yet.
void GameLayer::DropTreasureBox(Point position, int boxId, int multiplier) {
    auto* box = _TeasureBox::New(position, boxId, multiplier);
    Player().AddBox(box);
    NewTeasureBox(box);
}

// Old buttons go first, or a box already on show would get a second one.
void GameLayer::MakeTreasureBox() {
    ReleaseTreasureBox();
    for (_TeasureBox* box : Player().getBoxList()) NewTeasureBox(box);
}

// Takes away the buttons only; the boxes stay in the player's list.
void GameLayer::ReleaseTreasureBox() {
    for (const concern::Chest& chest : chests_) RemoveChild(chest.button);
    chests_.clear();
}

// Called when the curtain of `MakePaoPao` has faded in, so the chests vanish behind it.
// `ReleasePaopao` then shows those of the new multiplier.
void GameLayer::ToReleaseBox() { ReleaseTreasureBox(); }

/// The chest bobs where it fell until the player opens it.
void GameLayer::NewTeasureBox(_TeasureBox* box) {
    if (box->count != Player().getScoreTimes()) return;  // shown only at the multiplier it was won at
    // The last digit of the id picks the picture: id 23 uses `box_3.png`. Without a picture the
    // box has no button but remains the player's.
    Sprite* chest = Frame(mrFormat("box_%d.png", box->id % 10));
    if (!chest) return;
    gAddChild(chest, gNewSpriteWithFrames("water1", 12, 0.1f), chest->getCentre());
    // The two moves cancel out, so the chest doesn't drift. They run on the picture inside the
    // button and leave the button's own landing below undisturbed.
    chest->Run(Forever(Sequence(MoveBy(0.7f, {0, 2}), MoveBy(0.7f, {0, -2}))));

    // The callback holds its own reference, so the box outlives its removal from the player's list
    // for as long as the button may be touched.
    const auto touch = [this, held = Retained<_TeasureBox>(box)] { TeasureBoxTouch(held); };
    Button* button = Button::spriteWithNode(getTouchProity() - kChestLead, chest, nullptr, this, touch, kUnguarded);
    const Point home = KeepInReach(box->position + Point{0, 50}, button->getContentSize(), getContentSize());
    gAddChild(this, button, home, kCentre, kChestZ, kChestTag);
    button->setScale(gSeaScale());
    // The goals are absolute, so the button ends exactly at `home` after 1.5 seconds of settling.
    button->Run(Sequence(MoveTo(0.3f, home + Point{0, -5}), MoveTo(0.4f, home + Point{0, 5}),
                         MoveTo(0.4f, home + Point{0, -2}), MoveTo(0.4f, home)));
    chests_.push_back({button, box});
    gPlayEffect("boxdrop.mp3");
}

void GameLayer::TeasureBoxTouch(_TeasureBox* box) {
    // During a change of multiplier the chests are about to be replaced, so touches are ignored.
    if (multiplier_.changing) return;
    PopupLayer* question = PopupLayer::New(Text("Open this chest?"), true, false, this);
    if (gOpenScreen(this, question)) question->SetOkCallback(this, &GameLayer::TreasureBoxOkCallback, box);
}

/// The chests may have been put away or shown anew while the question was up, so it names a box, not a button.
void GameLayer::TreasureBoxOkCallback(Object* asked) {
    // The cast relies on `TeasureBoxTouch` having handed over a `_TeasureBox`.
    auto* box = static_cast<_TeasureBox*>(asked);
    // If the button is gone, the card screen starts from where the box fell, with an empty size.
    Rect shown{box->position, {}};
    const auto chest =
        std::find_if(chests_.begin(), chests_.end(), [box](const auto& each) { return each.box == box; });
    if (chest != chests_.end()) {
        shown = {chest->button->getPosition(), chest->button->getContentSize()};
        RemoveChild(chest->button);
        chests_.erase(chest);
    }

    // The order matters: the box must leave the player's list before its cards are opened, so one
    // that can't be removed opens nothing.
    if (Player().Remove(box) &&
        gOpenScreen(this, OpenBoxLayer::New(shown.origin, box->id, this, shown.size, false, kOpenBoxTreasure))) {
        gPlayEffect("boxopen.mp3");
    } else {
        Player().setInOtherLayer(false);
    }
}

void GameLayer::PokerAnimationCallback(Object* picked) {
    auto* card = dynamic_cast<Poker*>(picked);
    if (card && card_.mode == kHandingOverCard) {
        card_.giftType = card->getGiftType();
        // For a doll `amount` holds its id, not a number of dolls; `AttrAnimationCallback` adds
        // one doll of that id.
        card_.amount = card_.giftType == kGiftDoll ? card->getDollItem().id : card->getGiftItem().id;
        if (card_.giftType == kGiftGold) {
            // Gold from the diary is not multiplied. Otherwise the value passed on already
            // contains the multiplier: a card of 50 at 10 gives 500, with the 10 beside it.
            const int multiplier = Player().getIsFromDiary() ? 1 : Player().getScoreTimes();
            AddGoldInfo(card->getPosition(), static_cast<float>(card_.amount) * static_cast<float>(multiplier), false,
                        multiplier);
        } else if (card_.giftType == kGiftExperience || card_.giftType == kGiftDoll ||
                   card_.giftType == kGiftTorpedoCharge) {
            // A card without a picture flies an empty node, because the reward is paid by the
            // callback at the end of the flight.
            FlyReward(card->getContent() ? card->getContent() : Node::New());
        }
        card->RemoveFromParent();
    }
    Player().setIsFromDiary(false);
}

/// Experience goes up to its bar, a charge down to the cannon, and a doll to the exchange button.
void GameLayer::FlyReward(Node* picture) {
    gAddChild(this, picture, card_.position, kCentre, kEffectZ);
    picture->setScale(card_.scale.x, card_.scale.y);
    if (card_.giftType == kGiftDoll) {
        picture->Run(gSpinIntoPurse(kRewardFlightSeconds, getWidth()));
    } else {
        const Point goal =
            card_.giftType == kGiftExperience ? Point{picture->getX(), getHeight() - 15} : Point{getWidth() / 2, 15};
        picture->Run(MoveTo(kRewardFlightSeconds, goal));
    }
    // Runs beside the flight and lasts as long. The callback reads `card_` only then, so its type
    // and amount must stay unchanged until the reward lands.
    picture->Run(Sequence(Delay(kRewardFlightSeconds), Call(this, &GameLayer::AttrAnimationCallback)));
}

void GameLayer::AttrAnimationCallback(Node* picture) {
    switch (card_.giftType) {
        case kGiftExperience: SetCurExp(card_.amount); break;
        case kGiftTorpedoCharge: SetCurPower(card_.amount); break;
        case kGiftDoll:
            Player().AddDoll(card_.amount, 1);
            if (!Player().getDollGuide()) ShowDollTutorial();
            break;
        default: break;
    }
    picture->RemoveFromParent();
}
