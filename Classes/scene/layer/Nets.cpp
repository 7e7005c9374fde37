// From a shot's flight to its net, and from the net to the catch and the day's score.
#include <box2d/b2_circle_shape.h>

#include "core/DiaryFormat.h"
#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "hud/diary/DiaryDay.h"
#include "mirel/Check.h"
#include "mirel/MRJson.h"
#include "scene/BulletNode.h"
#include "scene/Effects.h"
#include "scene/GameLayer.h"
#include "scene/GameState.h"
#include "scene/ManyGoldLayer.h"
#include "scene/Rules.h"
#include "scene/fish/Fish.h"
#include "scene/fish/FishTree.h"
#include "widgets/Shorthand.h"

namespace {

// Carries shots through to what they catch. `MoveBullets` advances the bullets and asks
// `ResolveBullet` whether a flight is over; a hit or the end of a torpedo becomes a net in
// `NewFishNet`, which shows it and looks up the fishes under it. If there are fishes, `JudgeCatch`
// decides which are caught and passes them to the diary, and it must run before `UpdateCatchScore`
// and `HintAtDiary`, which work from the day's total. The nets of a level-up enter at `NewFishNet`
// too, without a bullet.
constexpr float kBlastRadius = 145;
/// One net must catch more than this, times the multiplier, to be celebrated.
constexpr int kBigCatch = 80;
constexpr int kScoreForDiaryLesson = 350;

// `value` is a net's level, or `kBlast` for a torpedo. The blast is a plain circle, while a net
// takes the outline stored under its name, such as "net_7" for level 7.
std::vector<Fish*> FishesUnder(Point point, int value) {
    const b2Transform place = gPlaceOutline(point);
    if (value == GameLayer::kBlast) {
        b2CircleShape blast;
        blast.m_radius = kBlastRadius;
        return Player().HaulShoal(&place, &blast);
    }
    b2PolygonShape net;
    HSStatic::SetPolyShape(&net, mrFormat("net_%d", value));
    return Player().HaulShoal(&place, &net);
}

void CountInDiary(MRJson* catches, const std::string& kind, int multiplier) {
    MRJson* record = catches->Get(kind);
    const bool known = record != nullptr;
    if (!known) record = catches->Set(kind, MRJson::NewObject());
    for (const diary::Counter& counter : diary::kCounters) {
        // The comparison is worth 1 for a counter that matches the multiplier and 0 for the
        // others, so a new record starts with zeros in the counters that do not match.
        record->SetNumber(counter.key,
                          (known ? record->GetInt32(counter.key) : 0) + (counter.scoreTimes == multiplier));
    }
}

Sprite* NewBlast() {
    Sprite* sprite = Frame("torpedo_light.png");
    if (!MR_CHECK(sprite)) return nullptr;
    gAddParticles(sprite, "torpedo_explor", sprite->getCentre());
    return sprite;
}

Sprite* NewIceNet(int level) {
    // An empty sprite that just holds the two particle effects, so there is no frame to check for
    // as in the other nets.
    Sprite* sprite = Sprite::New();
    for (const char* name : {"ice_net_", "ice_net_down_"}) gAddParticles(sprite, name + std::to_string(level), {}, 10);
    return sprite;
}

Sprite* NewWeb(int level) {
    Sprite* sprite = Frame(mrFormat("web_%d.png", level));
    if (!MR_CHECK(sprite)) return nullptr;
    gAddParticles(sprite, level <= 4 ? "web_light" : level <= 6 ? "web_light_1" : "web_light_2", sprite->getCentre());
    return sprite;
}

}  // namespace

void GameLayer::MoveBullets(float dt) {
    for (std::size_t i = 0; i < gun_.bullets.size();) {
        BulletNode* bullet = gun_.bullets[i];
        bullet->RunLogic(dt);
        if (ResolveBullet(bullet)) {
            bullet->RemoveFromParent();
            // `i` stays as it is, because the next bullet has moved into this place.
            gun_.bullets.erase(gun_.bullets.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

/// True when its flight is over.
bool GameLayer::ResolveBullet(BulletNode* bullet) {
    if (bullet->getType() == kBulletTorpedo) {
        // A torpedo goes off on arrival, or on leaving the screen if that comes first; either way
        // it ends in a blast.
        if (bullet->IsInScreen() && !bullet->hasArrived()) return false;
        NewFishNet(bullet->getPosition(), kBlast);
        return true;
    }

    // A plain bullet that leaves the screen has missed and makes no net.
    if (!bullet->IsInScreen()) return true;
    const b2Transform place = bullet->GetTrans();
    // Touching a fish just opens the net. Which fishes are judged is looked up again under the
    // net's own outline.
    if (Player().HaulShoal(&place, bullet->getShape()).empty()) return false;
    NewFishNet(bullet->getPosition() + Point{0, bullet->getHeight() / 2}, Player().getCannonLevel());
    if (!state_->isTutorial()) PrepareFirstBuff();
    return true;
}

void GameLayer::NewFishNet(Point point, int value) {
    // Stands before the test for fishes, so a blast that hits nothing ends the torpedo as well.
    if (value == kBlast) EndTorpedo();
    const std::vector<Fish*> fishes = FishesUnder(point, value);
    AddChild(NewNetNode(value, point), kEffectZ);
    if (fishes.empty()) return;

    JudgeCatch(fishes, value);
    UpdateCatchScore();
    AnnounceBigFishIfEarned();
    HintAtDiary();
}

void GameLayer::JudgeCatch(const std::vector<Fish*>& fishes, int value) {
    const int multiplier = Player().getScoreTimes();
    MRJson* catches = MRJson::NewObject();
    float sum = 0;
    for (Fish* fish : fishes) {
        // Another net may have caught it earlier in this frame.
        if (fish->getNextState() == kFishCaught || !fish->JudgeCapture(value, state_)) continue;

        const float gold = fish->GetGold();
        fish->setCapturedState(multiplier);
        sum += gold * static_cast<float>(multiplier);
        state_->CaptureFish(static_cast<int>(gold));
        // Fishes worth 1 and 2 gold belong to hand slots 0 and 1.
        if (gold == 1 || gold == 2) RemoveTapHand(static_cast<int>(gold) - 1);
        CountInDiary(catches, fish->getFishBase()->getFishIds().front(), multiplier);
        if (fish->getSpecial()) hud_->RemoveGoldFishTeachInfo();
    }

    // At five times the sum must pass 400, which is 80 before multiplying, so a higher multiplier
    // alone does not make a catch big.
    if (sum > static_cast<float>(multiplier * kBigCatch)) {
        celebration_->Reset(static_cast<int>(sum));
        gOpenScreen(this, celebration_);
    }
    if (state_->IsOver()) {
        // `HandleEmptySea` moves on to the next state once the last fish has gone.
        tide_.changeDue = true;
        ShowAniExcellent();
    }
    gStatic->SetDiaryData(catches);
}

void GameLayer::UpdateCatchScore() {
    const auto& days = gStatic->getDiaryDatas()->Elements();
    // The last entry is taken as today, and with no entries `DiaryDay` is built from null.
    const DiaryDay today(days.empty() ? nullptr : days.back().get());
    today_.catchScore = today.gold;
    // Can set the flag but not clear it, so a day that reads as unopened leaves it as it was.
    if (today.boxOpened) today_.boxOpened = true;
}

void GameLayer::HintAtDiary() {
    if (today_.boxOpened) return;
    // The stored guide flag keeps this lesson from being shown again.
    if (today_.catchScore >= kScoreForDiaryLesson && !Player().getDiaryGuide()) {
        hud_->ShowDiaryTutorial();
        Player().setDiaryGuide(1);
    }
    if (today_.catchScore >= DiaryDay::kFiveStarGold) hud_->PlayDiaryAction(true);
}

Node* GameLayer::NewNetNode(int value, Point point) {
    const bool blast = value == kBlast;
    gPlayEffect(blast ? "torpedo-blast.mp3" : "fishing-net.mp3");
    Sprite* net = blast ? NewBlast() : gIsUsingIce() ? NewIceNet(value) : NewWeb(value);
    if (!net) return nullptr;

    net->setPosition(point);
    const float size = gSeaScale();
    const Action end = Call(this, &GameLayer::FishNetPlayCallBack);
    if (blast) {
        // The two runs go side by side. Fade, delay and fade take 0.5 + 0.2 + 0.5 seconds, the
        // same 1.2 as the turn, and then `end` removes the node.
        net->Run(Together(ScaleTo(0.6f, size * 1.2012f), RotateBy(1.2f, 800)));
        net->Run(Sequence(FadeIn(0.5f), Delay(0.2f), EaseOut(FadeOut(0.5f), 2), end));
    } else {
        // Starts from nothing, overshoots to 1.2 of the sea's scale, dips to 0.9 and settles at 1;
        // `end` removes the net after 0.7 seconds.
        net->setScale(0);
        net->Run(
            Sequence(ScaleTo(0.2f, size * 1.2f), ScaleTo(0.2f, size * 0.9f), ScaleTo(0.2f, size), Delay(0.1f), end));
    }
    return net;
}

void GameLayer::FishNetPlayCallBack(Node* net) { net->RemoveFromParent(); }

void GameLayer::ShakingScreen() {
    // Four shakes of 0.1 seconds each, then a move back to the origin, without which the scene
    // would be left off its place.
    Run(Sequence(Repeat(Sequence(MoveTo(0.05f, {12, 12}), MoveTo(0.05f, {-12, -12})), 4), MoveTo(0.1f, {0, 0})));
}
