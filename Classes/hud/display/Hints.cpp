/*
 * Draws the player's eye to parts of the bars with a tapping hand, a bubble on the shop and a
 * rocking diary. The tutorials add a hand and then show a message through ShowTeachMessage. Hands
 * and bubbles carry tags, by which they are found and removed again.
 */
#include "hud/GameUI.h"
#include "hud/Motions.h"
#include "hud/Pieces.h"
#include "scene/GameLayer.h"

void GameUI::AddTapHand(Node* parent, Point position, int z, int tag) {
    constexpr float kHandSeconds = 24;
    if (Node* hand = Put(parent, scene_->NewTapHand(true), position, kCentre, z, tag)) {
        // The hand leaves after 24 seconds, the moment at which a tip shown along with it also
        // goes. TeachMessageCallback removes it and may then open the version gift or the daily
        // bonus.
        hand->Run(Sequence(Delay(kHandSeconds), Call(this, &GameUI::TeachMessageCallback)));
    }
}

// Returns false when the node is missing or is no Button, and the tutorials then show no message
// either. The hand hangs on the button's normal picture, where RemoveHand looks for it.
bool GameUI::PointAtButton(Node* found, int handTag) {
    auto* button = dynamic_cast<Button*>(found);
    if (!button) return false;

    Node* picture = button->getNormalNode();
    AddTapHand(picture, picture->getCentre(), button->getZ(), handTag);
    return true;
}

void GameUI::ShowTorpedoTutorial() {
    Node* bar = getBottomBar();
    // The bar must exist by now, since the hand is placed by its size.
    AddTapHand(bar, {bar->getWidth() / 1.46f, bar->getHeight() / 3}, 100, bottom_bar_tag::kTorpedoHand);
    ShowTeachMessage(kTeachTorpedo,
                     Text("Hunting fish will also charge energy, when the energy bar is fully charged, a powerful "
                          "torpedo will be available."));
}

void GameUI::RemoveTorpedoTutorial() { getBottomBar()->RemoveChildByTag(bottom_bar_tag::kTorpedoHand); }

void GameUI::ShowDiaryTutorial() {
    if (PointAtButton(FindInTopBar(top_bar_tag::kDiary), top_bar_tag::kDiaryHand)) {
        ShowTeachMessage(kTeachDiary, Text("Get five star luxury to open chest"));
    }
}

void GameUI::ShowDollTutorial() {
    if (PointAtButton(FindInBottomBar(bottom_bar_tag::kExchange), bottom_bar_tag::kExchangeHand)) {
        ShowTeachMessage(kTeachDoll, Text("help 6"));
    }
}

void GameUI::ShowMallBubble() {
    const Node* shop = FindInBottomBar(bottom_bar_tag::kShop);
    // A bubble that is already there is kept, so repeated calls do not pile them up.
    if (!shop || FindInBottomBar(bottom_bar_tag::kShopBubble)) return;

    // The bubble is the shop button's neighbour on the bar, not its child, and lies one step above
    // it.
    Node* bubble = Put(getBottomBar(), Picture("res/ui/tutorial/tutorial_paopao.png"), shop->getPosition(), kCentre,
                       shop->getZ() + 1, bottom_bar_tag::kShopBubble);
    if (!bubble) return;
    if (Node* glow = Put(bubble, Picture("res/ui/tutorial/tutorial_paopao1.png"), bubble->getCentre(), kCentre, -1)) {
        glow->Run(Forever(Sequence(FadeOut(0.3f), FadeIn(0.3f))));
    }
}

void GameUI::RemoveMallBubble() { getBottomBar()->RemoveChildByTag(bottom_bar_tag::kShopBubble); }

void GameUI::PlayDiaryAction(bool hint) {
    Node* diary = FindInTopBar(top_bar_tag::kDiary);
    auto* twin = dynamic_cast<Button*>(FindInTopBar(top_bar_tag::kDiaryHint));
    if (!diary || !twin) return;

    // One of the two diary buttons is shown at a time.
    diary->setVisible(!hint);
    twin->setVisible(hint);
    // Stopped in both cases: this ends the rocking when the hint is over, and keeps a second hint
    // from adding another.
    twin->getNormalNode()->StopAllActions();
    if (hint) twin->getNormalNode()->Run(gRocking());
}

void GameUI::RemoveGoldFishTeachInfo() {
    if (Node* holder = FindInTopBar(top_bar_tag::kGoldFishHolder)) holder->RemoveChildByTag(top_bar_tag::kGoldFishMark);
}
