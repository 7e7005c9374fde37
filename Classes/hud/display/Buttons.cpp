/*
 * Turns presses on the bars' buttons into cannon steps or new screens. ButtonCallback chooses by
 * the sender's tag, and the Open methods build a screen and hand it to gOpenScreen. The bars are
 * hidden only when gOpenScreen reports success, so a refused screen leaves them in place. Opening
 * the diary or the exchange also takes away the tutorial's hand on that button.
 */
#include "data/ExchangeBase.h"
#include "data/GlobalData.h"
#include "data/ItemIds.h"
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "hud/diary/DiaryLayer.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "screens/exchange/ExchangeLayer.h"
#include "screens/exchange/ExchangeShowLayer.h"
#include "screens/menu/MainMenu.h"
#include "screens/shop/MallLayer.h"

namespace {

constexpr int kUsualCannonLevels = 7;

/// The exchange offers one more.
int HighestCannonLevel() { return kUsualCannonLevels + (Player().GetCollectedToolNum(kCannonItem) >= 1 ? 1 : 0); }

/// Takes the tutorial's hand off a button that has been found.
void RemoveHand(Node* button, int handTag) {
    // PointAtButton hangs the hand on the button's normal picture, so it is looked for there. The
    // cast of a null node gives null, so a missing button is harmless here.
    if (auto* found = dynamic_cast<Button*>(button)) found->getNormalNode()->RemoveChildByTag(handTag);
}

}  // namespace

void GameUI::ButtonCallback(Object* sender) {
    const auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;

    const int level = Player().getCannonLevel();
    switch (button->getTag()) {
        // The steps wrap around: minus at level 1 goes to the highest level, 7 or 8, and plus at
        // the highest goes back to 1.
        case bottom_bar_tag::kMinus: SetCannonLevel(level > 1 ? level - 1 : HighestCannonLevel()); break;
        case bottom_bar_tag::kPlus: SetCannonLevel(level < HighestCannonLevel() ? level + 1 : 1); break;
        case bottom_bar_tag::kExchange: OpenExchange(); break;
        case bottom_bar_tag::kShop: OpenShop(false); break;
        case bottom_bar_tag::kTorpedoLock: OpenRecipe(kTorpedoItem, true); break;
        case top_bar_tag::kMenu: OpenMenu(false); break;
        case top_bar_tag::kDiary:
        // The rocking twin shown by PlayDiaryAction opens the same diary.
        case top_bar_tag::kDiaryHint: OpenDiary(); break;
        case top_bar_tag::kGiftPack: OpenShop(true); break;
        default: break;
    }
}

void GameUI::goto_icecannon_exchange() { OpenRecipe(kIceCannonItem, !Player().getInOtherLayer()); }

void GameUI::OpenMenu(bool atStart) {
    Put(this, MainMenu::New(atStart ? kMainMenuStart : kMainMenuContinue, this), getCentre(), kCentre, kPauseMenuZ);
}

void GameUI::OpenDiary() {
    // The hand goes even if the diary then fails to open.
    RemoveHand(FindInTopBar(top_bar_tag::kDiary), top_bar_tag::kDiaryHand);
    if (gOpenScreen(scene_, DiaryLayer::New(this, scene_))) HideBar();
}

void GameUI::OpenShop(bool onPromotion) {
    auto* shop = MallLayer::New(scene_, kMallPageGold);
    if (gOpenScreen(scene_, shop)) {
        HideBar();
        // The page is turned after the shop has been opened, and not at all if it was refused.
        if (onPromotion) shop->ShowPage(kMallPagePromotion);
    }

    // This stands outside the check above, so a player low on gold loses the bubble whether or not
    // the shop opened.
    if (gWholeGold() < kBrokeGold) RemoveMallBubble();
}

void GameUI::OpenExchange() {
    RemoveHand(FindInBottomBar(bottom_bar_tag::kExchange), bottom_bar_tag::kExchangeHand);
    if (gOpenScreen(scene_, ExchangeLayer::New(scene_))) HideBar();
}

void GameUI::OpenRecipe(int itemId, bool fromGameUI) {
    // Recipes are keyed by the item's id as text. An unknown id opens nothing, and no layer is
    // made for it.
    ExchangeBase* recipe = Tables().getFirsrPageDict().getObjectForKey(std::to_string(itemId));
    if (recipe && gOpenScreen(scene_, ExchangeShowLayer::New(recipe, scene_, fromGameUI))) HideBar();
}
