#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseLayer.h"
#include "scene/Stage.h"
#include "scene/layer/Concerns.h"

class Fish;
class GameUI;
class Path;

/// The fishing scene: the bottom of the layer stack for the whole run, and the parent of the display and of the
/// screens. Each section below has its code in the file of that name in `scene/layer/`, and its fields in a struct of
/// `scene/layer/Concerns.h`.
class GameLayer : public BaseLayer {
public:
    /// The value of a net that is a torpedo's blast; any other value is a cannon level.
    static constexpr int kBlast = 1000;
    /// What `setPokerAni` is given while a picked card's reward is handed over.
    static constexpr int kHandingOverCard = 100;

    explicit GameLayer(int touchPriority);
    ~GameLayer() override;

    /// A scene that holds a new layer; null when it cannot be built.
    static Scene* scene();
    /// The same in stages: the sheets from 0 on, until the result is 100 per cent, and then the scene around a new
    /// layer.
    static int LoadSheet(int index);
    Scene* BuildScene();

    void StartGame();
    bool getStart() const { return started_; }
    GameUI* getGameUI() const { return hud_; }
    StateBase* getStateBase() const { return state_; }

    void onEnter() override;
    void onExit() override;

    // Frame.

    void update(float dt) override;
    /// Draws, and then delivers the finished HTTP responses and the host's queued commands.
    void visit() override;
    bool ClickBack() override;
    /// While false the sea stands still.
    /// Whether any screen is open over the sea. The big-catch celebration is none: play goes on beneath it.
    bool HasOpenScreen() const;
    bool getPerformLogic() const { return performLogic_; }
    void setPerformLogic(bool perform) { performLogic_ = perform; }

    // Events.

    void EventCallback(Object* object);
    void UpdateCashNum();

    // Spawning.

    /// The views of the fish that swim; a caught one leaves the list when its struggle begins.
    const std::vector<Retained<FishNode>>& getFishes() const { return shoal_.views; }
    /// A view for a fish on `path`, from the cache or new. Null when there is no such fish to make.
    Retained<FishNode> GetFishNode(Path* path, FishBase* kind, bool inGroup, bool special, float speed);
    /// Puts the view into the sea, where it swims and can be hit. Null is ignored.
    void LaunchFish(FishNode* view, int z = kFishZ);
    void AddCacheFish(FishNode* view);

    // Shooting.

    bool TouchBegan(const Touch& touch) override;
    void TouchMoved(const Touch& touch) override;
    void TouchEnded(const Touch& touch) override;
    void TouchCancelled(const Touch& touch) override;
    /// To be called when the display has changed its active cannon.
    void UpdateCannonNode();
    virtual void CannonPlayCallBack(Node* /*cannon*/) {}
    /// Bullets fired since the scene was built.
    int getShotCount() const { return gun_.shots; }
    /// Gold that those bullets cost.
    double getShotGold() const { return gun_.goldSpent; }

    // Nets.

    /// Opens a net of the cannon level `value`, or a blast, and judges every fish under it.
    void NewFishNet(Point point, int value);

    // Rewards.

    /// Queues an award; the queue pays ten a second. A catch also earns experience and torpedo charge.
    void AddGoldInfo(Point position, float value, bool countsAsCatch, int multiplier);
    /// Pays an award at once and shows it as coins that start at `position`.
    void AddMoney(Point position, float gold, bool countsAsCatch, int multiplier);
    void SetCurExp(int experience);
    /// Gold paid since the scene was built for catches that earn experience.
    double getCaughtGold() const { return payout_.caughtGold; }

    // Torpedoes.

    void SetCurPower(int power);

    // Coins.

    void AddCoinCache(CoinNode* coin);

    // Multiplier.

    /// True while the bubble curtain is up and touches are ignored.
    bool getChangingTimes() const { return multiplier_.changing; }
    void setChangingTimes(bool changing) { multiplier_.changing = changing; }

    // Economy.

    /// Starts a cycle of better catch rates in five seconds.
    void DelayBeginBuff();
    bool getAutoGold() const { return autoGold_.running; }
    /// Start and stop the clock of the ice-cannon trial, which runs `TryingIceTimeUpdate` every second.
    void StartIceTrialTimer();
    void StopIceTrialTimer();

    // BigFish.

    /// Null unless the big fish is on.
    FishNode* getBigFish() const { return bigFish_.view; }
    /// The hidden rectangle on the big fish in which swipes count.
    mirel::MRDraw* getDraw() const { return bigFish_.zone; }
    bool getBigFishAppear() const { return bigFish_.on; }
    void setBigFishAppear(bool on) { bigFish_.on = on; }
    /// True while the big fish is held for its guide.
    bool getBigFIshStop() const { return bigFish_.stopped; }
    void setBigFIshStop(bool stopped) { bigFish_.stopped = stopped; }
    /// True while the next scene change is to bring the big fish.
    bool getBigFishReady() const { return bigFish_.due; }
    /// What the swipes have gathered. Whoever pays it out sets it back to nothing.
    BigFishPrize& getBigFishPrize() { return bigFish_.prize; }
    void ToShowBigFish();
    void StopBigFish();
    void BigFishGoOn();
    void ShowBigFishGuide();
    /// True once after the swipe that caught the big fish: the next struggle to end drops its chest.
    bool TakeBigFishChest();

    // Chests.

    /// Saves a chest that a fish has dropped, and shows it.
    void DropTreasureBox(Point position, int boxId, int multiplier);
    int getPokerAni() const { return card_.mode; }
    void setPokerAni(int mode) { card_.mode = mode; }
    Point getPokerScale() const { return card_.scale; }
    void setPokerScale(Point scale) { card_.scale = scale; }
    Point getContentPos() const { return card_.position; }
    void setContentPos(Point position) { card_.position = position; }
    /// Hands over the reward of the picked card, a `Poker`.
    void PokerAnimationCallback(Object* picked);

    // Hints.

    /// A tapping hand in a pulsing ring, for the caller to place.
    Node* NewTapHand(bool forever);
    void ShowDollTutorial();

    // Tides.

    /// 1 from the start of a scene change until its formation or the big fish enters, else 0.
    int getGameState() const { return tide_.changing ? 1 : 0; }

private:
    static constexpr float kSecondsBetweenAds = 90;
    /// Below this much gold the bottom bar flashes.
    static constexpr int kLowGold = 50;
    /// Automatic gold fills the purse up to this much.
    static constexpr float kAutoGoldLimit = 200;

    bool Init();
    void StartTimers();
    void CalculateScreenRect();

    // Frame.
    void MoveFishes(float dt);
    void HandleEmptySea();
    void WatchScreens();
    void DelaySaveGame();
    static bool HasLevelForAds();
    void ShowAds();
    void HideAds();

    // Events.
    void HandleGoldChange();
    void JumpToPage(const std::string& address);
    void AnnounceScreen(Node* screen);
    void OpenExchangePage();
    void OpenInvitationPage();

    // Spawning.
    void JudgeShowFish();
    void ShowTutorialSchools();
    void RandomFish();
    void SpawnSchool(FishBase* kind, PathBase* track, float speed, int count);
    void RandomFishForQueue();
    void RandomFish1ForQueue();
    void RandomFish2ForQueue();
    void QueueFinishForFish1();
    void QueueFinishForFish2();
    void RemoveFish(FishNode* view);

    // Shooting.
    void TouchBeganImpl(const Touch& touch);
    void TryShot(Point target);
    void FireBullet(Point muzzle, float degrees);
    void LaunchTorpedo(Point start, float degrees, Point target);
    void TorpedoRotateCallback();
    void HandleMissingGold();
    void CrackScreen(Point point);
    void RemoveCrack(Node* crack);
    void AimCircle(Point point);
    void SendCannonHome();

    // Torpedoes.
    void StoreTorpedo();
    void SpendTorpedo();
    void EndTorpedo();

    // Nets.
    void MoveBullets(float dt);
    bool ResolveBullet(BulletNode* bullet);
    void JudgeCatch(const std::vector<Fish*>& fishes, int value);
    void UpdateCatchScore();
    void HintAtDiary();
    Node* NewNetNode(int value, Point point);
    void FishNetPlayCallBack(Node* net);
    void ShakingScreen();

    // Rewards.
    void PerformGoldAni();
    void PerformLevelUpEffect();
    void LevelUpActionCallback();

    // Coins.
    void ShowAward(Point position, float gold, int multiplier);
    void ShowNextCoinGroup();
    void MakeCoinGroup(Point position, int value, int multiplier);
    static int GetCoinNumWithType(int type, int value);
    void FillCoinCache();
    Retained<CoinNode> NewCoinWithType(int type, Point position, float delay);
    void ShowFlyLabel(const std::string& text, Point position, float delay);
    void GoldPlayCallBack(Node* node);

    // Multiplier.
    void MakeTimesButton();
    void UnlockTimesByGold();
    void ButtonCallback();
    void TryChangeTimesActions();
    void ChangeTimesActios();
    void ChangeTimesText(int times);
    void DropToSingleTimes();
    void UpdateChangeTimesInterval();
    void TurnOnStop();
    void TurnOffStop();
    void BackFadeOver(Node* cover);

    // Economy.
    void PrepareFirstBuff();
    void BeginBuff();
    void BeginBuffRighNow();
    void BuffCount();
    void CheckNeedAutoAddMoney();
    void AutoAddGoldUpdate();
    void CheckBackgroundGold(std::int64_t sinceMs);
    void TryingIceTimeUpdate();

    // BigFish.
    void AnnounceBigFishIfEarned();
    void BigFishComesCount();
    void SummonDelayedBigFish();
    void ShowBigFish();
    void HoldBigFishForGuide();
    void EndBigFish();

    // Swipes.
    void FollowSwipe(const Touch& touch);
    void CountGuideSwipe();
    void CountSwipe();
    void ShowSwipeAward(const char* particles, float scale, const char* sound);
    void DelayReleasePartical(Node* particles);
    void EndSwipe();
    void MakeSliderEffect(const Touch& touch);
    void ReleaseParticle();

    // Chests.
    void MakeTreasureBox();
    void NewTeasureBox(_TeasureBox* box);
    void TeasureBoxTouch(_TeasureBox* box);
    void TreasureBoxOkCallback(Object* asked);
    void ToReleaseBox();
    void ReleaseTreasureBox();
    void FlyReward(Node* picture);
    void AttrAnimationCallback(Node* picture);

    // Hints.
    void GiveTapHand(FishNode* view);
    void RemoveTapHand(int slot);
    void RemoveTapHands();
    void ShowAniExcellent();

    // Tides.
    void FishGroupCount();
    void FishGroupTimer();
    void PerformChangeScene();
    void ShowFishGroup();
    void ReleaseFormationFish();

    // Backdrop.
    void CreateBackImageNames();
    void ChangeBackground();
    Node* AddBubbles(Node* parent);
    void MakePaoPao();
    void ReleasePaopao();
    void PaoPaoMoveOver(Node* bubbles);

    GameUI* hud_ = nullptr;  ///< a child
    Retained<StateBase> state_;
    Retained<ManyGoldLayer> celebration_;
    bool started_ = false;
    bool screenOpen_ = false;  ///< as of the last frame
    bool performLogic_ = true;
    bool adsShown_ = false;

    concern::Shoal shoal_;
    concern::Tutorial tutorial_;
    concern::Gun gun_;
    concern::Day today_;
    concern::Payout payout_;
    concern::LevelUp levelUp_;
    concern::Multiplier multiplier_;
    concern::Buff buff_;
    concern::AutoGold autoGold_;
    concern::BigFish bigFish_;
    concern::Swipe swipe_;
    std::vector<concern::Chest> chests_;  ///< those on show
    concern::Card card_;
    concern::Tide tide_;
    concern::Backdrop backdrop_;
};
