/*
 * Announces a reward of a given type and hands it over on closing. Init has most rewards promised
 * to the player at once and keeps the ticket in owed_, then builds the title, the panels and the
 * button from type_. The button and the back key both end in Close, which restores the scene and
 * then calls Grant to withdraw the promise or, for the ice cannon's trial, to go on to the daily
 * check. amount_ is what the cash animation shows, so it has to be right before playBonusAnimation
 * runs.
 */
#include "hud/gifts/UpdateBonus.h"

#include <utility>

#include "hud/GameUI.h"
#include "hud/Motions.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "scene/GameLayer.h"

namespace {

constexpr int kDefaultAmount = 50;
constexpr int kValidatedGold = 400;
constexpr int kZ = 10;
constexpr char kGoldIcon[] = "prize_coin.png";
constexpr char kCashIcon[] = "gift_cash.png";

bool GrantsCash(int type) { return type == kBonusNewVersion || type == kBonusBoughtCash || type == kBonusFreeCash; }

/// Null for the ice cannon's trial, whose title is a picture.
const char* TitleKey(int type) {
    switch (type) {
        case kBonusNewVersion: return "Gift for new version!";
        case kBonusValidated: return "Gift for Validate!";
        case kBonusBoughtCash: return "Buy fish cash";
        case kBonusFreeCash: return "Free cash";
        case kBonusBigFish: return "Slider prize";
        case kBonusFreeGold: return "Free gold";
        default: return nullptr;
    }
}

// The divisor sets how high the icon's foot stands: in a panel 240 high, 3 gives 80 and 5.7 about
// 42.
Node* NewPanel(Node* icon, float iconHeightDivisor = 3) {
    Node* panel = Piece("gift_bg.png");
    Put(panel, icon, {panel->getWidth() / 2, panel->getHeight() / iconHeightDivisor}, kBottomCentre, kZ);
    return panel;
}

Node* NewAmountPanel(const char* iconFrame, int amount) {
    Node* icon = Piece(iconFrame);
    Put(icon, Scaled(GoldDigits(std::to_string(amount)), 0.5f), {icon->getWidth() / 2, 0}, kTopCentre, kZ);
    return NewPanel(icon);
}

}  // namespace

UpdateBonus* UpdateBonus::New(GameUI* hud, bool overOtherScreen, int type) {
    return New(kDefaultAmount, hud, overOtherScreen, type);
}

UpdateBonus* UpdateBonus::New(int amount, GameUI* hud, bool overOtherScreen, int type, const std::string& /*text*/) {
    auto* popup = Create<UpdateBonus>();
    // This comes before Open because Init promises this amount.
    popup->amount_ = amount;
    return Open(popup, kKeepPrevious, hud, overOtherScreen, type);
}

bool UpdateBonus::Init(GameUI* hud, bool overOtherScreen, int type) {
    if (type == kBonusNewVersion || type == kBonusIceTrial) Player().setVersionUpToDate();
    // Free gold gets no ticket here: Grant adds it straight from amount_.
    if (GrantsCash(type)) owed_ = Player().Promise({.cash = amount_});
    if (type == kBonusValidated) owed_ = Player().Promise({.gold = kValidatedGold});
    if (type == kBonusBigFish) {
        // The whale's prize is the player's from now on, even if the game ends before the popup is closed.
        const BigFishPrize prize = std::exchange(hud->getGameLayer()->getBigFishPrize(), {});
        bigFishPrize_ = {.gold = prize.gold, .cash = prize.cash};
        owed_ = Player().Promise(bigFishPrize_);
    }

    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    hud_ = hud;
    type_ = type;
    overOtherScreen_ = overOtherScreen;
    // Close undoes this under the same condition, so the two must stay in step.
    if (!overOtherScreen) gCoverScene(hud);

    AddTitle();
    AddPanels();
    MakeButton();
    return true;
}

void UpdateBonus::AddTitle() {
    Node* title = Put(this, Piece("gift_title.png"), {getWidth() / 2, getHeight()}, kTopCentre, kZ);
    const auto [w, h] = title->getContentSize();
    if (const char* key = TitleKey(type_)) {
        Put(title, SystemLabel(Text(key), kPlainFont, 30), {w / 2, h / 3}, kCentre, kZ);
    } else {
        Put(title, Frame(Localized("ice_cannon_try")), {w / 2, h / 3.5f}, kCentre, kZ);
    }
}

void UpdateBonus::AddPanels() {
    const Reward& prize = bigFishPrize_;
    Node* panel = nullptr;
    if (GrantsCash(type_)) {
        panel = NewAmountPanel(kCashIcon, amount_);
    } else if (type_ == kBonusFreeGold) {
        panel = NewAmountPanel(kGoldIcon, amount_);
    } else if (type_ == kBonusValidated) {
        // The validation gift shows its coin without a number; the 400 gold appear only when
        // granted.
        panel = NewPanel(Frame(kGoldIcon));
    } else if (type_ == kBonusBigFish) {
        panel = NewAmountPanel(kGoldIcon, prize.gold);
    } else {
        panel = NewPanel(Scaled(Frame("gift_ice_cannon.png"), 0.9f), 5.7f);
    }

    Point aside;
    if (type_ == kBonusBigFish && prize.cash != 0) {
        // Until now amount_ held the number passed to New. Grant doesn't set it for this type, so
        // the cash animation relies on this line.
        amount_ = prize.cash;
        // Gold moves left and cash right by the same distance: panels 180 wide are shifted by 100
        // and leave a gap of 20. With no cash the shift stays zero and the gold is centred.
        aside.x = panel->getWidth() / 1.8f;
        Put(this, NewAmountPanel(kCashIcon, prize.cash), getCentre() + aside, kCentre, kZ);
    }
    Put(this, panel, getCentre() - aside, kCentre, kZ);
}

void UpdateBonus::MakeButton() {
    Put(this,
        FrameButton("confirm_btn.png", "confirm_btn_down.png", getTouchProity() - 13, this,
                    &UpdateBonus::ButtonCallBack),
        {getWidth() / 2, getHeight() / 4}, kCentre, kZ);
}

// While the big fish is on the scene, the button closes the popup without bringing the bars back.
void UpdateBonus::ButtonCallBack(Object* /*sender*/) { Close(!hud_->getGameLayer()->getBigFishAppear()); }

bool UpdateBonus::ClickBack() {
    Close(true);
    return true;
}

void UpdateBonus::Close(bool showBars) {
    QuitCallback();
    if (!overOtherScreen_) {
        if (showBars) hud_->ShowBar();
        // The mark is cleared before Grant, which can go on to the daily check; DailyBonus, for
        // one, doesn't bring the bars back while it is set.
        Player().setInOtherLayer(false);
        gShowOwedBigFishGuide(hud_);
    }
    Grant();
}

void UpdateBonus::Grant() {
    GameLayer* scene = hud_->getGameLayer();
    const auto addGold = [&](int gold) { scene->AddMoney(getPosition(), static_cast<float>(gold), false, 1); };

    if (GrantsCash(type_)) {
        // What was withdrawn replaces the announced amount, so the animation shows what the player
        // really gets.
        amount_ = Player().Withdraw(owed_).cash;
        playBonusAnimation();
    } else if (type_ == kBonusValidated) {
        addGold(Player().Withdraw(owed_).gold);
    } else if (type_ == kBonusFreeGold) {
        addGold(amount_);
    } else if (type_ == kBonusBigFish) {
        const Reward prize = Player().Withdraw(owed_);
        addGold(prize.gold);
        if (prize.cash > 0) playBonusAnimation();
    } else {
        // The trial has nothing to withdraw, so its daily check follows at once.
        Player().setHaveIceGuide(0);
        gStatic->UpdateOldDiaryDate();
        CheckDailyBonus();
    }
}

void UpdateBonus::playBonusAnimation() {
    // The icon grows with the screen: 3 at the design width, 6 on a screen twice as wide.
    const CashFlight flight{.from = hud_->getCentre(), .iconScale = gStatic->getScreenW() * 3 / kDesignSize.width};
    // Close has quit the popup by now, so the callback holds on to it until it has run. For a new
    // version the daily check waits for this moment.
    gFlyInCash(hud_, amount_, flight, [popup = Retained<UpdateBonus>(this)] {
        if (popup->type_ == kBonusNewVersion) popup->CheckDailyBonus();
    });
}

void UpdateBonus::CheckDailyBonus() { gDailyCheck(hud_); }
