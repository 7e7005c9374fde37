/*
 * Plays at random and checks after each move that the game is still sound. Its choices come from
 * one seeded generator through Roll, so the order and number of rolls decide the whole run, and an
 * added roll changes everything after it. A resting finger and hidden bars outlast the move that
 * made them, which lets other moves happen in that state. Play undoes both when its time is up,
 * but not when it stops early with a failure.
 */
#include "playing/Monkey.h"

#include "core/BaseLayer.h"
#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "input/Keyboard.h"
#include "playing/Angler.h"
#include "playing/Sight.h"
#include "scene/GameLayer.h"
#include "stage/Search.h"
#include "stage/Stage.h"
#include "widgets/WHLayer.h"

namespace playtest {
namespace {

constexpr std::pair<const char*, const char*> kHostCommands[] = {
    {"SensorEventGravity", "[9.8,0]"},
    {"SensorEventGravity", "[-4,8]"},
    {"UpdateResult", R"([3,"",""])"},
    {"AddCash", "[70]"},
    {"AddGold", ""},
    {"SMSAddCash", "[150]"},
    {"AddFreeCash", "[5]"},
    {"ShowAdsOk", ""},
    {"SaveSetting", ""},
    {"AddAward", R"(["coins",900])"},
    {"AddAward", R"(["doll_0",3])"},
    {"AddAward", R"(["cash",20])"},
    {"AddAward", R"(["cannon",1])"},
    {"AddAward", R"(["haiwang",1])"},
    {"AddAward", R"(["c_90001",1])"},
    {"ShowLoading", ""},
    {"JumpPage", R"(["shop?index=1"])"},
    {"JumpPage", R"(["shop"])"},
    {"JumpPage", R"(["diary"])"},
    {"JumpPage", R"(["collect"])"},
    {"JumpPage", R"(["social"])"},
    {"JumpPage", R"(["adswall"])"},
    {"SaveSMSOrder", R"(["order"])"},
    {"DelSMSOrder", R"(["order"])"},
    {"BuyAddonCallback", ""},
    {"GetOrderInfo", ""},
};

// Plain digits, characters with a meaning in URLs and printf formats, UTF-8 of three and four
// bytes, and the two characters that JSON must escape.
constexpr const char* kTexts[] = {"12345678", "a b&c=%s", "\u9b5a\U0001f41f", "\"\\"};
constexpr int kSecondFinger = 1;
constexpr int kLongestPause = 18;  // frames

// A node shows only if all its ancestors do, so this climbs until it meets a hidden one or runs
// out of parents. An empty stack counts as visible.
bool IsTopScreenVisible() {
    const Node* node = gStatic->getLayerStack().lastObject();
    while (node && node->isVisible()) node = node->getParent();
    return !node;
}

}  // namespace

std::string Monkey::Play(double seconds) {
    const double end = stage_.clock.getSeconds() + seconds;
    while (stage_.clock.getSeconds() < end) {
        Move();
        // From 0 to 17 frames.
        stage_.Wait(Roll(kLongestPause) * Stage::kFrame);
        // Comes before the other checks, which look into the running game.
        if (!stage_.isRunning()) return "the game ended";
        if (gStatic && (Player().getGoldNum() < 0 || Player().getCashNum() < 0)) return "the player is in debt";
        if (FishingScene() && !IsTopScreenVisible()) return "the top screen cannot be seen";
        LookAround();
    }
    // Both calls are toggles, so without these conditions they would put a finger down or hide the
    // bars.
    if (fingerDown_) RestOrLiftFinger();
    if (barsHidden_) HideOrShowBars();
    return {};
}

void Monkey::Move() {
    struct Habit {
        int perMille;
        void (Monkey::*move)();
    };
    // Shares of a thousand, which add up to 754; the remaining 246 become a tap anywhere. A roll
    // of 100 falls to 20 after the first habit and to -10 after the second, so it sends a host
    // command.
    static constexpr Habit kHabits[] = {{80, &Monkey::PressBack},     {30, &Monkey::SendHostCommand},
                                        {3, &Monkey::HideOrShowBars}, {80, &Monkey::Drag},
                                        {20, &Monkey::PullCannon},    {60, &Monkey::RestOrLiftFinger},
                                        {30, &Monkey::Type},          {1, &Monkey::LeaveAndComeBack},
                                        {150, &Monkey::ActSensibly},  {300, &Monkey::TapSomeButton}};

    // The back key answers this before anything is rolled, so that no random tap can confirm it.
    if (IsAskingToQuit()) return PressBack();
    int roll = Roll(1000);
    for (const Habit& habit : kHabits) {
        roll -= habit.perMille;
        if (roll < 0) return (this->*habit.move)();
    }
    stage_.Tap(Anywhere());
}

void Monkey::LookAround() {
    // The set keeps growing over several calls of Play.
    for (const std::string& screen : LayerNames()) met_.insert(screen);
    const GameLayer* sea = FishingScene();
    if (!sea) return;
    if (sea->getBigFishAppear()) met_.insert("big_fish");
    if (IsTideComing()) met_.insert("tide");
    if (Player().getUsingTorpedo()) met_.insert("torpedo");
}

void Monkey::PressBack() { stage_.PressBack(); }

void Monkey::ActSensibly() { angler_.Move(); }

void Monkey::SendHostCommand() {
    const auto& [command, argument] = kHostCommands[Roll(std::size(kHostCommands))];
    HSStatic::CallMainThread(command, argument);
    stage_.Step();
}

/// A host that takes the bars away gives them back.
void Monkey::HideOrShowBars() {
    barsHidden_ = !barsHidden_;
    HSStatic::CallMainThread(barsHidden_ ? "HideBar" : "ShowBar", "");
    stage_.Step();
}

void Monkey::Drag() {
    // Rolled in a statement of its own: the arguments of a call have no fixed order of evaluation,
    // so two rolls there could give different drags for the same seed.
    const Point from = Anywhere();
    stage_.Drag(from, Anywhere(), 0.1);
}

void Monkey::PullCannon() {
    const Point cannon{stage_.getSize().width / 2, 50};
    stage_.Drag(cannon, cannon + Point{0, Roll(60)}, 0.1);
}

/// The second finger stays down through the moves in between, so screens open and close under it.
void Monkey::RestOrLiftFinger() {
    if (fingerDown_) {
        // Empties `fingerDown_` and lifts the finger where it last was, as the move below updates
        // the stored point too.
        stage_.TouchUp(*std::exchange(fingerDown_, std::nullopt), kSecondFinger);
        return;
    }
    // One time in four it rests near the bottom centre, where PullCannon starts, and otherwise on
    // a button.
    fingerDown_ = Roll(4) == 0 ? Point{stage_.getSize().width / 2, 50} : OnSomeButton();
    stage_.TouchDown(*fingerDown_, kSecondFinger);
    if (Roll(2) == 0) stage_.TouchMove(*fingerDown_ += Point{Roll(40), Roll(40)}, kSecondFinger);
}

void Monkey::Type() {
    if (Roll(3) == 0) {
        Keyboard::Get().DeleteBackward();
    } else {
        Keyboard::Get().Type(kTexts[Roll(std::size(kTexts))]);
    }
}

/// Away for up to a day and a half.
void Monkey::LeaveAndComeBack() {
    stage_.Background();
    // Set while the game is in the background, so that it finds the new time on its return. Half
    // the absences last less than a minute.
    stage_.clock.setWallMs(stage_.clock.getWallMs() + 1000LL * Roll(Roll(2) == 0 ? 60 : 36 * 3600));
    stage_.Foreground();
}

void Monkey::TapSomeButton() { stage_.Tap(OnSomeButton()); }

Point Monkey::Anywhere() {
    const int x = Roll(static_cast<int>(stage_.getSize().width));
    return {x, Roll(static_cast<int>(stage_.getSize().height))};
}

/// Mostly one of the top screen's.
Point Monkey::OnSomeButton() {
    const std::vector<WHLayer*> buttons = FindVisible<WHLayer>(Roll(5) == 0 ? nullptr : TopScreen());
    // The empty list has to be caught first, as Roll(0) would divide by zero.
    return buttons.empty() ? Anywhere() : MiddleOf(buttons[Roll(static_cast<int>(buttons.size()))]);
}

}  // namespace playtest
