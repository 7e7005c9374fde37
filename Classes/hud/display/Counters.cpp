/*
 * Keeps the numbers and coins on the display in step with the player's data. Each method finds its
 * part by tag or through counters_ and does nothing when the part is absent, so the methods can be
 * called before the bars are built.
 */
#include <algorithm>

#include "data/ItemIds.h"
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "scene/Rules.h"
#include "widgets/NumNode.h"
#include "widgets/WHProgressBar.h"

using namespace bottom_bar_tag;

void GameUI::UpdateValue(int gold) {
    if (auto* counter = dynamic_cast<NumNode*>(FindInBottomBar(kGoldCounter))) {
        // Capped like the first value in AddPurse. The sound plays on each call that finds the
        // counter, even if the number stays the same.
        counter->UpdateValue(std::min(gold, kMostGoldShown));
        gPlayEffect("returncoin.mp3");
    }
}

// Shortens large sums for the small plate: 9999 stays as it is, 12999 becomes 12K because the
// division drops the rest, and 1000000 becomes 999k.
std::string GameUI::GetFormatCashMoney(int cash) {
    if (cash < 10000) return std::to_string(cash);
    if (cash > 999999) return "999k";
    return mrFormat("%dK", cash / 1000);
}

void GameUI::UpdateCashNum() {
    const Node* shop = FindInBottomBar(kShop);
    const Node* plate = shop ? shop->getChildByTag(kCashPlate) : nullptr;
    if (auto* label = plate ? plate->getChildByTag<Label>(kCashText) : nullptr) {
        label->setText(GetFormatCashMoney(Player().getCashNum()));
    }
}

void GameUI::UpdateExp() {
    if (!counters_.experience) return;
    // The new total goes in before the progress, so the progress is set against the right maximum.
    counters_.experience->setProgressMax(Player().getTotalExp());
    counters_.experience->setProgress(Player().getCurExp());
}

void GameUI::UpdateLevel() {
    if (counters_.level) counters_.level->setText(std::to_string(Player().getLevel()));
}

void GameUI::UpdateLotGoldPos() {
    constexpr int kFullPileGold = 200;
    Node* pile = FindInBottomBar(kCoinPile);
    if (!pile) return;

    // Whole gold, as the counter shows it: a fraction of a coin leaves the pile empty.
    const int gold = std::clamp(gWholeGold(), 0, kFullPileGold);
    pile->setVisible(gold != 0);
    // The pile rises with the gold up to 200: with 50 it stands at a quarter of its full height,
    // and with 1000 no higher than with 200.
    pile->setY(counters_.fullPilePosition.y * static_cast<float>(gold) / kFullPileGold);
}

void GameUI::PlayGoldAction() {
    const auto stir = [this](int tag, const char* animation, const char* framePrefix) {
        Node* coins = FindInBottomBar(tag);
        if (!coins) return false;
        coins->StopAllActions();
        coins->Run(Animate(CachedAnimation(animation, framePrefix, 7)));
        return true;
    };
    // The row is stirred only if the pile was found. Old actions are stopped first, so quick calls
    // do not run two animations on the same coins.
    if (stir(kCoinPile, "lot_gold_ani", "bottom_coin_1_")) stir(kCoinRow, "list_gold_ani", "bottom_coin_2_");
}

void GameUI::UpdateLock() {
    if (Node* lock = FindInBottomBar(kTorpedoLock)) lock->setVisible(Player().GetCollectedToolNum(kTorpedoItem) < 1);
}

void GameUI::ShowBoxLight(bool show) {
    if (counters_.boxLight) counters_.boxLight->setVisible(show);
}

void GameUI::SetFreeBtnVisible(bool visible) {
    if (counters_.freeCashButton) counters_.freeCashButton->setVisible(visible);
}
