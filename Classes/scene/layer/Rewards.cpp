// Paying out gold and experience, and the shower of nets for a new level.
#include "base/Log.h"
#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "hud/cards/OpenBoxLayer.h"
#include "mirel/Nearest.h"
#include "scene/Effects.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "widgets/Shorthand.h"

namespace {

// Pays out gold and turns catches into experience and levels. `AddGoldInfo` queues awards, and
// `PerformGoldAni`, called from `update`, hands them one at a time to `AddMoney`, which can also
// be called directly. Gold that counts as a catch goes on to `SetCurExp`, and a gained level sets
// off a banner and a run of nets. `levelUp_` counts nets and levels across runs that overlap.
constexpr int kMsBetweenPayouts = 100;
constexpr int kLevelUpNets = 30;
constexpr int kLevelUpNetLevel = 7;

}  // namespace

void GameLayer::AddGoldInfo(Point position, float value, bool countsAsCatch, int multiplier) {
    payout_.gold.push_back({position, value, countsAsCatch, multiplier});
}

void GameLayer::PerformGoldAni() {
    if (!gPace(payout_.lastGoldMs, kMsBetweenPayouts)) return;
    // A copy, because the erase below destroys the entry.
    const _GoldInfo award = payout_.gold.front();
    payout_.gold.erase(payout_.gold.begin());
    AddMoney(award.position, award.value, award.countsAsCatch, award.multiplier);
}

void GameLayer::AddMoney(Point position, float gold, bool countsAsCatch, int multiplier) {
    Player().setGoldNum(Player().getGoldNum() + gold);

    const int boost = 1 + Player().GetExtraValue("exp_add") / SceneData::kWholeBonus;
    const float boosted = gold * static_cast<float>(boost);
    if (countsAsCatch) {
        payout_.caughtGold += gold;
        // The multiplier is divided out again: 100 gold at five times, with a boost of 1, earns
        // 20.
        const auto earned = Nearest<int>(boosted / static_cast<float>(multiplier));
        SetCurExp(earned);
        SetCurPower(earned);
    }
    hud_->UpdateValue(gWholeGold());
    ShowAward(position, boosted, multiplier);
}

void GameLayer::SetCurExp(int experience) {
    // The answer of `SetExp` will not do: at the last level it is 1 every time.
    const int level = Player().getLevel();
    Player().SetExp(experience);
    // Several levels gained in one go still set off a single effect.
    if (Player().getLevel() > level) {
        hud_->UpdateLevel();
        PerformLevelUpEffect();
    }
    hud_->UpdateExp();
}

void GameLayer::PerformLevelUpEffect() {
    Sprite* banner = gAddBanner(this, Localized("level_up"), kLevelUpZ);
    // Without a banner the nets and the card game are left out too.
    if (!banner) {
        LogError("GameLayer::PerformLevelUpEffect():sprite is null");
        return;
    }
    banner->Run(Sequence(FadeIn(0.3f), Delay(2.7f), FadeOut(2), Call(this, &GameLayer::GoldPlayCallBack)));
    banner->Run(MoveBy(4, {0, 80}));
    gPlayEffect("levelup.mp3", false, kFanfarePriority);

    // A level gained while the nets of the last still fall adds its own nets and card game.
    if (!levelUp_.running) levelUp_ = {.running = true, .nets = 0, .levels = 0};
    ++levelUp_.levels;
    // 30 nets at 0.15 seconds each take 4.5 seconds.
    Run(Repeat(Sequence(Call(this, &GameLayer::LevelUpActionCallback), Delay(0.15f)), kLevelUpNets));
}

void GameLayer::LevelUpActionCallback() {
    const Point point{30 + gDrawBelow(static_cast<int>(getWidth() - 30)),
                      80 + gDrawBelow(static_cast<int>(getHeight() - 110))};
    NewFishNet(point, kLevelUpNetLevel);
    // If a second level comes during the first run, `levels` is 2: nets 30 and 60 each open a card
    // game, and `running` ends at 60 instead of 30.
    if (++levelUp_.nets % kLevelUpNets != 0) return;

    if (levelUp_.nets == kLevelUpNets * levelUp_.levels) levelUp_.running = false;
    gOpenScreen(this, OpenBoxLayer::New({}, 0, this, {}, Player().getInOtherLayer(), kOpenBoxLevelUp));
}
