/*
 * Shows the seven days of the reward week in a row and pays today's reward when the screen closes.
 * Init first deals with the big fish's day and marks the bonus as taken, then hides the bars if
 * needed and builds the title, the row and the button. The button and the back key share
 * ButtonCallBack, which closes the screen, pays, and brings the bars back unless another layer is
 * open. Today is the common source for the marked day and for the amount paid.
 */
#include "hud/gifts/DailyBonus.h"

#include "hud/GameUI.h"
#include "hud/Motions.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "scene/GameLayer.h"

namespace {

constexpr int kWeek = 7;
constexpr int kZ = 10;
constexpr Reward kRewards[kWeek] = {{.gold = 50},
                                    {.gold = 75},
                                    {.gold = 100},
                                    {.gold = 125},
                                    {.gold = 150},
                                    {.gold = 175, .cash = 5},
                                    {.gold = 200, .cash = 10}};

/// From 1 to 7; below 1 for a streak that a damaged save made negative.
int Today() {
    // A streak of 9 gives day 2, and one of 14 leaves 0, which stands for day 7.
    const int day = Player().getContinuousPlayDays() % kWeek;
    return day == 0 ? kWeek : day;
}

Reward RewardOfDay(int day) {
    // A negative day would read before the start of the table, so it earns nothing. There is no
    // check at the upper end: callers must not go above 7.
    if (day < 1) return {};
    return kRewards[day - 1];
}

/// How a day is set off from the others.
struct DayLook {
    const char* background;
    const char* digits;
    int digitWidth;
    // Without an arrow the word is not looked at, because it is placed on top of the arrow.
    const char* arrow = nullptr;
    const char* word = nullptr;
};

constexpr DayLook kToday{"daily_bonus_item_bg_down.png", "res/ui/font/greenNum.png", 24, "daily_bonus_green_arrow.png",
                         "daily_bonus_today"};
constexpr DayLook kTomorrow{"daily_bonus_item_bg.png", "res/ui/font/silverNum.png", 24, "daily_bonus_silver_arrow.png",
                            "daily_bonus_tomorrow"};
constexpr DayLook kOtherDay{"daily_bonus_item_bg.png", "res/ui/font/brownNum.png", 20};

/// An icon with its amount at `reach` times its width.
Node* NewAmount(const char* iconFrame, int amount, float reach) {
    Node* icon = Piece(iconFrame);
    // The digits are a child of the icon, so scaling or moving the icon takes the amount along.
    Put(icon, Digits(amount, "res/ui/font/goldNum.png", {16, 24}), {icon->getWidth() * reach, icon->getHeight() / 2},
        kCentre, kZ);
    return icon;
}

Node* NewDay(int day, const DayLook& look) {
    Node* item = Piece(look.background);
    const auto [w, h] = item->getContentSize();

    Node* caption = Put(item, Piece(Localized("daily_bonus_day")), {w / 2, h - 36}, kCentre, kZ);
    Put(caption, Scaled(Digits(day, look.digits, {look.digitWidth, 24}), 0.8f), caption->getCentre(), kCentre, kZ);
    if (look.arrow) {
        Node* arrow = Put(item, Piece(look.arrow), {w / 2, h - 10}, kBottomCentre, kZ);
        Put(arrow, Frame(Localized(look.word)), {arrow->getWidth() / 2, arrow->getHeight()}, kBottomCentre, kZ);
    }
    Put(item, Frame(mrFormat("daily_bonus_day%d.png", day)), {w / 2, h / 2 - 6}, kCentre, kZ);

    const Reward reward = RewardOfDay(day);
    // With cash to show as well, the gold sits higher to leave room below it: in an item 200 high,
    // at 50 instead of 40.
    Node* gold = Put(item, Scaled(NewAmount("daily_bonus_gold_icon.png", reward.gold, 1.95f), 0.8f),
                     {w / 4, h / (reward.cash > 0 ? 4 : 5)}, kCentre, kZ);
    if (reward.cash > 0) {
        // The cash hangs from the gold icon and therefore shares its scale of 0.8.
        Put(gold, NewAmount("daily_bonus_cash_icon.png", reward.cash, 1.9f),
            {gold->getWidth() / 2, 5 - gold->getHeight()}, kCentre, kZ);
    }

    // The row is closed by a decoration at both ends, mirrored at the right one. Days 1 to 6 have
    // a dividing line on their right edge.
    if (day == 1) Put(item, Frame("daily_bonus_decorate.png"), {5, h / 2}, kMiddleRight, kZ);
    if (day == kWeek) {
        Put(item, Piece("daily_bonus_decorate.png"), {w - 5, h / 2}, kMiddleLeft, kZ)->setFlipX(true);
    } else {
        Put(item, Frame("daily_bonus_line.png"), {w, h / 2}, kCentre, -1);
    }
    return item;
}

}  // namespace

DailyBonus* DailyBonus::New(GameUI* hud, bool barsHidden) {
    return Open(Create<DailyBonus>(), kKeepPrevious, hud, barsHidden);
}

bool DailyBonus::Init(GameUI* hud, bool barsHidden) {
    // ResetBigFishDay reaches the scene through this field, so it must be set first.
    hud_ = hud;
    ResetBigFishDay();
    Player().setIsGetBonus(1);

    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    if (!barsHidden) hud->HideBar();
    Put(this, Scaled(Frame(Localized("daily_bonus_title")), 0.8f), {getWidth() / 2, getHeight()}, kTopCentre, kZ);
    Put(this, Scaled(creatItems(), 0.9f), {150, getHeight() / 2}, kCentre, kZ);
    MakeButton();
    return true;
}

/// A big fish that is on its way or here belongs to yesterday: the scene makes the reset when it has gone.
void DailyBonus::ResetBigFishDay() {
    const GameLayer* scene = hud_->getGameLayer();
    SceneData& player = Player();
    if (player.getBigFishComeTime() != SceneData::kNotRunning || scene->getBigFishAppear() ||
        scene->getBigFishReady()) {
        player.setDelayResetBigFIshDate(true);
    }
    // The flag may also be left from an earlier opening; the new day then still waits.
    if (!player.getDelayResetBigFIshDate()) player.StartBigFishDay();
}

Node* DailyBonus::creatItems() {
    const int today = Today();
    // Day 3 is followed by 4, and day 7 by 1. If today is negative, tomorrow is at most 0, so no
    // day in the row is marked.
    const int tomorrow = today % kWeek + 1;
    // Neighbours overlap by 5: with items 120 wide the step is 115, and day 7 lies at 690.
    const float step = Piece(kOtherDay.background)->getWidth() - 5;
    Node* row = Node::New();
    for (int day = 1; day <= kWeek; ++day) {
        const DayLook& look = day == today ? kToday : day == tomorrow ? kTomorrow : kOtherDay;
        Put(row, NewDay(day, look), {static_cast<float>(day - 1) * step, 0}, kCentre, kZ);
    }
    return row;
}

void DailyBonus::MakeButton() {
    Put(this, LocalizedButton("daily_bonus_collect", getTouchProity() - 9, this, &DailyBonus::ButtonCallBack),
        {getWidth() / 2, getHeight() / 6}, kCentre, kZ);
}

void DailyBonus::ButtonCallBack(Object* /*sender*/) {
    QuitCallback();
    playBonusAnimation();
    // While another layer is open, the bars and the ice guide are left alone; the reward has been
    // paid by then.
    if (Player().getInOtherLayer()) return;

    hud_->ShowBar();
    gShowOwedIceGuide(hud_);
}

bool DailyBonus::ClickBack() {
    ButtonCallBack(nullptr);
    return true;
}

void DailyBonus::playBonusAnimation() {
    // The day is worked out again here, not kept from when the row was built.
    const Reward reward = RewardOfDay(Today());
    hud_->getGameLayer()->AddMoney(getPosition(), static_cast<float>(reward.gold), false, 1);
    if (reward.cash > 0) gFlyInCash(hud_, reward.cash, {.from = hud_->getCentre() + Point{0, 40}});
}
