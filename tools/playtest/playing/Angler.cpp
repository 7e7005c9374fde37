/*
 * Plays by looking at the game afresh for each move and answering what it sees with touches or the
 * back key. Move chooses between fishing and dealing with a screen, and both Play and Settle
 * repeat it against the stage's clock. Each path through a move must therefore let time pass, or
 * those loops would not end. Pictures are found on the top screen only, and the spared ones are
 * skipped wherever they come up.
 */
#include "playing/Angler.h"

#include <algorithm>

#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "hud/GameUI.h"
#include "mirel/MRDraw.h"
#include "playing/Sight.h"
#include "scene/GameLayer.h"
#include "scene/fish/Fish.h"
#include "scene/fish/FishNode.h"
#include "stage/Stage.h"

namespace playtest {
namespace {

constexpr double kShotPause = 0.3;
constexpr double kThinkingTime = 0.4;
/// How often it looks away from the fish, for chests and torpedoes.
constexpr double kErrandInterval = 3;
/// It does not touch the bands along the top and the bottom, where the bars are.
constexpr float kBarShare = 0.2f;

}  // namespace

// The time is checked between moves, so the last one may run past the end.
void Angler::Play(double seconds) {
    const double end = stage_.clock.getSeconds() + seconds;
    while (stage_.isRunning() && stage_.clock.getSeconds() < end) Move();
}

void Angler::Move() {
    GameLayer* sea = FishingScene();
    if (!sea) return stage_.Step();
    const std::string screen = TopScreenName();
    if (screen == "GameLayer") return GoFishing(*sea);
    HandleScreen(screen);
    stage_.Wait(kThinkingTime);
}

std::string Angler::Settle(double seconds) {
    const double end = stage_.clock.getSeconds() + seconds;
    // Returned as it is when `seconds` is zero or the game is not running.
    std::string obstacle = "there was no time";
    while (stage_.isRunning() && stage_.clock.getSeconds() < end) {
        obstacle = ObstacleToPlay();
        if (obstacle.empty()) {
            if (FireShot()) return {};
            obstacle = "the cannon does not fire";
        }
        // Fishing might bring a screen whose closing puts things right by luck.
        const GameLayer* sea = FishingScene();
        // In open water with no big fish or torpedo there is nothing to clear away, so it waits
        // for the obstacle to pass. Otherwise a move is needed to get on.
        if (sea && TopScreen() == sea && !sea->getBigFishAppear() && !Player().getUsingTorpedo()) {
            stage_.Wait(kThinkingTime);
        } else {
            Move();
        }
    }
    return obstacle;
}

/// A player with an empty purse is given enough for a shot.
bool Angler::FireShot() {
    if (Player().getGoldNum() < 1) Player().Credit({.gold = 1});
    // Success is judged by the game's own count, since a tap may land without firing.
    const int before = FishingScene()->getShotCount();
    stage_.Tap(stage_.getSize().getCentre());
    return FishingScene()->getShotCount() > before;
}

// A question about quitting is kept out of the popup branch, where OK would be pressed, and falls
// through to the last one, which can go back.
void Angler::HandleScreen(const std::string& screen) {
    if (screen == "MainMenu") {
        PressAny({"start_game_btn_en.png", "continue_btn_en.png"});
    } else if (screen == "PopupLayer" && !IsAskingToQuit()) {
        PressAny({"popup_ok.png"});
    } else if (screen == "OpenBoxLayer") {
        if (!PressAny({"boxshop_confirm_btn.png", "boxshop_card_back.png", "box.png"})) {
            stage_.Tap(stage_.getSize().getCentre());
        }
    } else if (screen == "IceCannonGuiderLayer") {
        const Point cannon = MiddleOf(FishingScene()->getGameUI()->GetCannon());
        // While the cannon's middle is below zero the drag is left out, and a later move tries
        // again.
        if (cannon.y >= 0) stage_.Drag(cannon, cannon + Point{0, 60}, 0.3);
    } else if (screen == "IceCannonTryOverLayer") {
        PressAny({"close_over.png"});
    } else if (!PressAny({"daily_bonus_collect_en.png", "confirm_btn.png"})) {
        stage_.PressBack();
    }
}

void Angler::GoFishing(GameLayer& sea) {
    if (sea.getBigFishAppear()) return SwipeBigFish(sea);

    // A move spent on an errand does not shoot, even when it finds nothing to press. The next one
    // is counted from now, so missed errands do not pile up.
    if (stage_.clock.getSeconds() >= nextErrandAt_) {
        nextErrandAt_ = stage_.clock.getSeconds() + kErrandInterval;
        PressAny(
            {"box_1.png", "box_2.png", "box_3.png", "box_4.png", "box_5.png", "tin_fish.png", "drop_tin_fish2.png"});
    } else if (const auto target = ChooseTarget(sea)) {
        stage_.Tap(*target);
    }
    stage_.Wait(kShotPause);
}

void Angler::SwipeBigFish(const GameLayer& sea) {
    const Node* zone = sea.getDraw();
    if (!zone) return stage_.Step();
    const Point middle = MiddleOf(zone);
    const Point reach{0, stage_.getSize().height / 5};
    // In a window 720 high the reach is 144. A zone at 100 is swiped from 244 to -44, and one at
    // 600 from 456 to 744: the stroke may end outside but does not start there.
    const Point stroke = middle.y < stage_.getSize().height / 2 ? -reach : reach;  // begun well inside the window
    stage_.Drag(middle - stroke, middle + stroke, 0.15);
}

bool Angler::PressAny(std::initializer_list<const char*> pictures) {
    // Stops at the first picture that it can tap, so the order of the list is the order of
    // preference.
    return std::ranges::any_of(pictures, [this](const char* picture) {
        if (spared_.contains(picture)) return false;
        const auto place = Locate(picture, TopScreen());
        if (place) stage_.Tap(*place);
        return place.has_value();
    });
}

/// A little ahead of the fish that is the best worth for its distance.
std::optional<Point> Angler::ChooseTarget(const GameLayer& sea) const {
    const Size window = stage_.getSize();
    const Rect water{0, window.height * kBarShare, window.width, window.height * (1 - 2 * kBarShare)};
    const Point cannon{window.width / 2, 0};
    constexpr float kBulletSpeed = 60;  // points per tenth of a second, as it looks to a player

    std::optional<Point> target;
    float bestAppeal = 0;
    for (const FishNode* view : sea.getFishes()) {
        const Fish& fish = *view->getFish();
        const float distance = Distance(fish.getCurPos(), cannon);
        // The flight takes `distance / kBulletSpeed` tenths of a second. A fish 300 points away
        // with a speed of 2 is met 5 tenths later, so the aim is 10 points ahead.
        const Point ahead =
            fish.getCurPos() + Direction(ToRadians(fish.getRotate())) * (fish.getSpeed() * distance / kBulletSpeed);
        // The fourth root tames the value: 16 times the gold counts only double, so such a fish
        // wins up to twice the distance of the cheaper one.
        const float appeal = std::pow(fish.GetGold(), 0.25f) / distance;
        // The point of aim has to be in the water, not the fish itself. Fish worth nothing have no
        // appeal and are not chosen.
        if (appeal > bestAppeal && water.Contains(ahead)) {
            bestAppeal = appeal;
            target = ahead;
        }
    }
    return target;
}

}  // namespace playtest
