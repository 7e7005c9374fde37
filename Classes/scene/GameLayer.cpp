// Building the scene, and its entering and leaving. Everything else is in "scene/layer/".
#include "scene/GameLayer.h"

#include "core/EventManager.h"
#include "hud/GameUI.h"
#include "mirel/JavaBridge.h"
#include "scene/GameState.h"
#include "scene/ManyGoldLayer.h"
#include "scene/Rules.h"
#include "widgets/Shorthand.h"

namespace {

// clang-format off
/// All are loaded at once, so that play never waits for a texture.
constexpr const char* kSheets[] = {
    "fish", "fish1", "cannon", "bottom", "gamescene", "treasure_box", "share", "tutorial", "diary", "doll",
    "collections", "exchange_show", "exchange_collect", "common", "mall_buy", "mall", "mall_cash_icon",
    "mall_gold_icon", "mall_gift_icon", "popup", "manygold", "aquatic", "cannonN", "bigfish", "openbox_normalbox",
    "openbox_exp_energy", "openbox_card", "openbox_gold", "openbox_levelup", "daily_gift", "message_buy", "gun_eff",
    "buy_all_dolls", "update_game", "daily_bonus", "ice_cannon", "gift_user", "exchange_code", "main_menu", "drop_coin",
};
// clang-format on

constexpr EventType kHeardEvents[] = {
    kEventPrintScreenOpened, kEventPrintScreenClosed, kEventGoldChanged, kEventHideBar,
    kEventShowBar,           kEventEnterForeground,   kEventLevelUp,     kEventAddAward,
    kEventSwitchLoaded,      kEventCashChanged,       kEventJumpPage,    kEventSMSAddCash,
    kEventAddFreeCash,       kEventAnnouncementReady, kEventAddGold,     kEventShowAdsOk};

constexpr int kLowestBigFishScore = 550;
constexpr float kSecondsBetweenSaves = 30;

}  // namespace

GameLayer::GameLayer(int touchPriority) : BaseLayer(touchPriority) {}

GameLayer::~GameLayer() = default;

Scene* GameLayer::scene() { return Create<GameLayer>(gStatic->NewTouchProity())->BuildScene(); }

// The caller raises the index one by one and must stop at 100 per cent, which is the end of the
// table. With 40 sheets, index 0 gives 1 * 100 / 40 = 2, index 38 gives 97 and only index 39 gives
// 100.
int GameLayer::LoadSheet(int index) {
    ResManager::AddSpriteCache(mrFormat("res/texture/%s.plist", kSheets[index]));
    return (index + 1) * 100 / static_cast<int>(std::size(kSheets));
}

Scene* GameLayer::BuildScene() {
    if (!Init()) return nullptr;
    Scene* scene = Scene::New();
    gAddChild(scene, this, {0, 0}, kBottomLeft);
    return scene;
}

bool GameLayer::Init() {
    // Any answer but "On", an empty one included, turns both music and sound off.
    const bool audible = mrCallJavaSimple("CheckYDSoundSet") == "On";
    gStatic->setMusic(audible);
    gStatic->setSound(audible);

    if (!BaseLayer::Init(kNoMask, kSwallowTouches, kWindowSized)) return false;
    gStatic->PushLayer(this, kKeepPrevious);
    // Without the guide flag the threshold is exactly 550; with it a random amount is added on
    // top.
    bigFish_.threshold =
        kLowestBigFishScore + (Player().getHaveBigFishGuide() ? gDrawBelow(kLowestBigFishScore + 1) : 0);

    for (int sheet = 0; sheet < std::ssize(kSheets); ++sheet) LoadSheet(sheet);
    CreateBackImageNames();
    ChangeBackground();
    CheckBackgroundGold(gStatic->getLastLogin());

    hud_ = Put(this, GameUI::New(this), getCentre(), kCentre, kDisplayZ);
    if (!hud_ || !hud_->GetCannon()) {
        // The layer was pushed above, so it has to come off the stack again before the failure is
        // reported.
        gStatic->PopLayer(this);
        return false;
    }
    MakeTimesButton();
    UpdateCannonNode();
    gun_.home = gun_.cannon->getPosition();

    // The first-game flag has to be read here, because `StartGame` clears it further down. The
    // lesson's constructor already talks to the display, so `hud_` must be set by now.
    state_ = gCreateGameState(gStatic->getFirstGame() ? kGameStateTeachOne : kGameStateNormal, this);
    if (state_->isTutorial()) hud_->HideTeachInfo();
    Events().Post(kEventGameStateChanged, state_->getStateType());

    MakeTreasureBox();
    FillCoinCache();
    hud_->ShowBoxLight(Player().getGoldNum() < kLowGold);
    // 1111 is only a first amount; `ManyGoldLayer::Reset` puts in the real one for a showing.
    celebration_ = ManyGoldLayer::New(1111);
    StartTimers();
    StartGame();
    mrCallJavaSimple("GetPromotionAward");
    SummonDelayedBigFish();
    return true;
}

void GameLayer::StartTimers() {
    ScheduleUpdate();
    CheckNeedAutoAddMoney();
    // A trial that is still marked as running gets its display and clock back; with `kNotRunning`
    // neither starts.
    if (Player().getTryingIceTime() != SceneData::kNotRunning) {
        hud_->ShowTryingIceTimeConut();
        StartIceTrialTimer();
    }
    if (Player().getBigFishComeTime() != SceneData::kNotRunning) Schedule(&GameLayer::BigFishComesCount, 1);
    Schedule(&GameLayer::FishGroupCount, 1);
    ScheduleOnce(&GameLayer::ShowAds, kSecondsBetweenAds);
    Schedule(&GameLayer::DelaySaveGame, kSecondsBetweenSaves);
}

void GameLayer::StartGame() {
    started_ = true;
    gStatic->setFirstGame(false);
}

void GameLayer::onEnter() {
    BaseLayer::onEnter();
    // Worked out here and not in `Init`, since `BuildScene` adds the layer to a scene only after
    // `Init`.
    CalculateScreenRect();
    for (const EventType type : kHeardEvents) Events().Register(type, this, &GameLayer::EventCallback);
    gPlayBackgroundMusic();
    mrCallJavaSimple("login");
}

void GameLayer::onExit() {
    BaseLayer::onExit();
    Player().Encode();
    // Walks the same list as `onEnter`, so that each registration is matched by its removal.
    for (const EventType type : kHeardEvents) Events().Unregister(type, this);
}

void GameLayer::CalculateScreenRect() {
    // Converting both corners takes the layer's own shift and scale into account. If they become
    // (-50, 0) and (850, 480), the rectangle starts at (-50, 0) and is 900 by 480.
    const Point corner = ToLocal({0, 0});
    const Point extent = ToLocal({gStatic->getScreenW(), gStatic->getScreenH()}) - corner;
    gStatic->setScreenRect({corner, {extent.x, extent.y}});
}
