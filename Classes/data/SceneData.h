#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Prelude.h"
#include "core/Masked.h"
#include "data/Reward.h"
#include "mirel/Dates.h"

class b2CircleShape;
class b2DynamicTree;
class b2PolygonShape;
struct b2Transform;
class Fish;

/// The score multiplier.
enum ScoreTimes : int { kScoreTimesOne = 1, kScoreTimesTwo = 2, kScoreTimesFive = 5, kScoreTimesTen = 10 };

/// A treasure box that was won and not yet opened. Hold it by `Weak`: `SceneData::Remove` ends it.
struct _TeasureBox : Object {
    _TeasureBox(Point where, int boxId, int multiplier) : position(where), id(boxId), count(multiplier) {}

    static _TeasureBox* New(Point position, int id, int count = 1) { return Create<_TeasureBox>(position, id, count); }

    Point position;  ///< in the fishing scene
    int id;          ///< of its `BoxBase`
    int count;       ///< the multiplier at which it was won
};

/// The torpedo gauge of one multiplier.
struct _ToperdoManager {
    int scoreTimes = 1;
    double charge = 0;
    int powState = 1;      ///< which of the two torpedoes is charging: 1 or 2
    int torpedoState = 1;  ///< which are ready: 2 the first, 3 the second, 4 both, else none
};

/// The player's state, saved in "sd.sd" and reached through `Player()`. A change of level, gold, cash, dolls or collect
/// items posts its event before the call returns. It also keeps the tree in which the fishing scene looks up its fish.
class SceneData : public Object {
public:
    static constexpr int kLastLevel = 40;
    static constexpr int kStartCannonLevel = 7;
    /// As the time of the ice cannon's trial or of the big fish's countdown.
    static constexpr int kNotRunning = -1;
    /// Seconds from the announcement of the big fish to its coming.
    static constexpr int kBigFishCountdown = 180;
    static constexpr int kNoBuff = 1;
    /// The permanent bonuses count in thousandths.
    static constexpr int kWholeBonus = 1000;

    SceneData();
    ~SceneData() override;

    static SceneData* New();
    bool Init();

    /// Writes the file, with every promised reward counted in. False when it could not be written.
    bool Encode() const;
    /// Reads the file into a fresh object, or writes it when there is none. False when it is damaged: it has then been
    /// moved aside and the start values hold.
    bool Decode();

    // Gold and cash. The setters take the new amount.

    float getGoldNum() const { return gold_.get(); }
    void setGoldNum(float gold);
    int getCashNum() const;
    void setCashNum(int cash);
    /// Adds to what the player has, at once.
    void Credit(const Reward& reward);

    // Rewards on their way. Promise one as soon as it is the player's, and redeem it when its popup has closed or its
    // icon has landed. Every save in between counts it in, so it survives however the game ends.

    [[nodiscard]] RewardTicket Promise(const Reward& reward);
    /// Credits the reward, unless the ticket has been used.
    void Redeem(RewardTicket ticket) { Credit(Withdraw(ticket)); }
    /// Uses the ticket and leaves the crediting to the caller, who must do it at once. Empty for a used ticket.
    Reward Withdraw(RewardTicket ticket);

    // Experience.

    int getLevel() const { return level_; }
    /// Gathered within the level, and needed to complete it.
    int getCurExp() const { return curExp_; }
    int getTotalExp() const { return getExpList()[level_]; }
    /// What completes each level.
    static const std::array<int, kLastLevel + 1>& getExpList();
    /// Adds experience. 1 when the level rose or the last level is full, else 0.
    int SetExp(int amount);

    // The cannon and the multiplier.

    int getCannonLevel() const { return cannonLevel_; }
    void setCannonLevel(int level) { cannonLevel_ = level; }
    int getScoreTimes() const { return scoreTimes_; }
    void setScoreTimes(int times) { scoreTimes_ = times; }
    /// The highest multiplier that is unlocked.
    int getLockTimesState() const { return lockTimesState_; }
    void setLockTimesState(int times) { lockTimesState_ = times; }

    // Torpedoes. The getters take a multiplier and give 0 for an unknown one; the setters act on the current one.

    /// The charge that fills a gauge.
    static double getTotalPower(int times);
    double getTotalPower() const { return getTotalPower(scoreTimes_); }
    double getCurPower(int times) const;
    void setCurPower(double charge);
    int getPowState(int times) const;
    void setPowState(int state);
    int getTorpedoExsit(int times) const;
    void setTorpedoExsit(int state);
    const std::array<_ToperdoManager, 4>& getTorpedoList() const { return torpedoes_; }
    bool getUsingTorpedo() const { return session_.usingTorpedo; }
    void setUsingTorpedo(bool inUse) { session_.usingTorpedo = inUse; }
    bool getTorpedoNum1Using() const { return session_.torpedoNum1Using; }
    void setTorpedoNum1Using(bool inUse) { session_.torpedoNum1Using = inUse; }
    bool getTorpedoNum2Using() const { return session_.torpedoNum2Using; }
    void setTorpedoNum2Using(bool inUse) { session_.torpedoNum2Using = inUse; }
    /// Clears the three marks above.
    void DisarmTorpedo() { session_.usingTorpedo = session_.torpedoNum1Using = session_.torpedoNum2Using = false; }

    // Treasure boxes, in the order in which they were won.

    const std::vector<Retained<_TeasureBox>>& getBoxList() const { return boxes_; }
    void AddBox(_TeasureBox* box);
    /// False when the box is not in the list.
    bool Remove(const _TeasureBox* box);

    // Dolls and collect items ("tools"): how many of each id.

    const std::map<int, int>& getDollMap() const { return dolls_; }
    int GetCollectedDollNum(int id) const;
    void AddDoll(int id, int count);
    void RemoveDoll(int id, int count);
    const std::map<int, int>& getCollectTool() const { return tools_; }
    int GetCollectedToolNum(int id) const;
    /// Also grants the bonus of the item's recipe, once whatever the count.
    void AddTool(int id, int count);
    void RemoveTool(int id, int count);

    // The permanent bonuses that collect items grant, per mille.

    MRJson* getExtraValue() const { return extraValues_; }
    int GetExtraValue(const std::string& key) const;
    void AddExtraValue(const std::string& key, int value, int max);

    // The login streak.

    static bool isBigMonth(int month);
    /// Whether `today` is the day after the last one played.
    bool checkContinuous(const _WHTime& today) const;
    /// Counts `today` into the streak. True when a daily bonus is due.
    bool checkIsLaterDay(const _WHTime& today);
    int getContinuousPlayDays() const { return streak_.days; }
    int getYesterdayDateDay() const { return streak_.lastPlayed.day; }
    int getYesterdayDateMonth() const { return streak_.lastPlayed.month; }
    int getYesterdayDateYear() const { return streak_.lastPlayed.year; }
    int getIsGetBonus() const { return streak_.bonusTaken; }
    void setIsGetBonus(int taken) { streak_.bonusTaken = taken; }
    int getIsFirstShowDialyLayer() const { return streak_.bonusShown; }
    void setIsFirstShowDialyLayer(int shown) { streak_.bonusShown = shown; }

    // The installation.

    const std::string& getDeviceID() const { return deviceId_; }
    int getCurrentVersion() const { return currentVersion_; }
    /// The version whose gift was last given; -1 for none.
    int getLastVersion() const { return lastVersion_; }
    void setVersionUpToDate() { lastVersion_ = currentVersion_; }
    int getIsFirstBuy() const { return firstBuyDone_; }
    void setIsFirstBuy(int done) { firstBuyDone_ = done; }
    int getShowLoading() const { return showLoading_; }
    void setShowLoading(int state) { showLoading_ = state; }

    // Invitations.

    const std::string& getInvitationCode() const { return invitation_.code; }
    void setInvitationCode(const std::string& code) { invitation_.code = code; }
    /// "1" once a friend's code was accepted.
    const std::string& getNeedInput() const { return invitation_.needInput; }
    void setNeedInput(const std::string& flag) { invitation_.needInput = flag; }
    int getInvitationCout() const { return invitation_.count; }
    void setInvitationCount(int count) { invitation_.count = count; }

    // Tutorials: 1 once shown.

    int getDiaryGuide() const { return guides_.diary; }
    void setDiaryGuide(int shown) { guides_.diary = shown; }
    int getDollGuide() const { return guides_.doll; }
    void setDollGuide(int shown) { guides_.doll = shown; }
    int getGoldFishGuide() const { return guides_.goldFish; }
    void setGoldFishGuide(int shown) { guides_.goldFish = shown; }
    int getCollectGuide() const { return guides_.collect; }
    void setCollectGuide(int shown) { guides_.collect = shown; }
    int getInvitationGuide() const { return guides_.invitation; }
    void setInvitationGuide(int shown) { guides_.invitation = shown; }
    int getTinfishGuide() const { return guides_.torpedo; }
    void setTinfishGuide(int shown) { guides_.torpedo = shown; }

    // The ice cannon.

    int getCanUseIce() const { return ice_.canUse; }
    void setCanUseIce(int can) { ice_.canUse = can; }
    int getIsUsingIce() const { return ice_.inUse; }
    void setIsUsingIce(int inUse) { ice_.inUse = inUse; }
    /// Seconds used of the trial, or `kNotRunning`.
    int getTryingIceTime() const { return ice_.trialTime; }
    void setTryingIceTime(int seconds) { ice_.trialTime = seconds; }
    /// 0 while the guide is owed.
    int getHaveIceGuide() const { return ice_.guideDone; }
    void setHaveIceGuide(int done) { ice_.guideDone = done; }
    int getIsFirstExchangeIceCannon() const { return ice_.exchanged; }
    void setIsFirstExchangeIceCannon(int done) { ice_.exchanged = done; }

    // The big fish.

    /// Both of the day's are yet to come.
    void StartBigFishDay();
    /// The countdown in seconds, from 0 until `kBigFishCountdown`, or `kNotRunning`.
    int getBigFishComeTime() const { return bigFish_.comeTime; }
    void setBigFishComeTime(int seconds) { bigFish_.comeTime = seconds; }
    /// 1 when it was due as the game was left.
    int getBigFishComeDelay() const { return bigFish_.comeDelay; }
    void setBigFishComeDelay(int due) { bigFish_.comeDelay = due; }
    int getBigFishAppearTimes() const { return bigFish_.appearTimes; }
    void setBigFishAppearTimes(int times) { bigFish_.appearTimes = times; }
    int getBigFishOccued() const { return bigFish_.occurred; }
    void setBigFishOccued(int occurred) { bigFish_.occurred = occurred; }
    /// The day's score at which a second one comes.
    int getBigFishSecondScore() const { return bigFish_.secondScore; }
    void setBigFishSecondScore(int score) { bigFish_.secondScore = score; }
    int getHaveBigFishGuide() const { return bigFish_.guideDone; }
    void setHaveBigFishGuide(int done) { bigFish_.guideDone = done; }
    /// The daily reset waits for the big fish on screen to leave.
    bool getDelayResetBigFIshDate() const { return session_.delayResetBigFish; }
    void setDelayResetBigFIshDate(bool waits) { session_.delayResetBigFish = waits; }

    // Catch-rate buffs.

    /// The phase of the running buff, or `kNoBuff`. Not saved.
    int getRateBuff() const { return session_.rateBuff; }
    void setRateBuff(int phase) { session_.rateBuff = phase; }
    /// How many there have been; -1 before the first.
    int getBuffOccurtimes() const { return buffs_.occurTimes; }
    void setBuffOccurtimes(int times) { buffs_.occurTimes = times; }
    int getTimeTwoBuffed() const { return buffs_.twoGiven; }
    void setTimeTwoBuffed(int given) { buffs_.twoGiven = given; }
    int getTimeFiveBuffed() const { return buffs_.fiveGiven; }
    void setTimeFiveBuffed(int given) { buffs_.fiveGiven = given; }
    int getTimeTenBuffed() const { return buffs_.tenGiven; }
    void setTimeTenBuffed(int given) { buffs_.tenGiven = given; }
    int getCurBuffPoint() const { return -1; }
    bool getBuffState() const { return false; }
    bool getPuechaseBuffState() const { return false; }

    // Where the player is. Not saved.

    /// A screen covers the fishing scene.
    bool getInOtherLayer() const { return session_.inOtherLayer; }
    void setInOtherLayer(bool covered) { session_.inOtherLayer = covered; }
    /// The open screen was opened from the heads-up display.
    bool getIsFromGaneUI() const { return session_.fromGameUI; }
    void setIsFromGaneUI(bool from) { session_.fromGameUI = from; }
    bool getIsInExchangeLayer() const { return session_.inExchangeLayer; }
    void setIsInExchangeLayer(bool open) { session_.inExchangeLayer = open; }
    /// The box being opened came from the diary.
    bool getIsFromDiary() const { return session_.fromDiary; }
    void setIsFromDiary(bool from) { session_.fromDiary = from; }

    // The fish tree; these are implemented beside the fish, in "scene/".

    b2DynamicTree* getFishTree() const { return fishTree_.get(); }
    void AddFish(Fish* fish);
    void MoveFish(Fish* fish);
    void RemoveFish(Fish* fish);
    /// The fish that the shape touches, those already caught left out.
    std::vector<Fish*> HaulShoal(const b2Transform* transform, const b2PolygonShape* polygon);
    std::vector<Fish*> HaulShoal(const b2Transform* transform, const b2CircleShape* circle);

private:
    struct Streak {
        int days = 1;
        _WHTime lastPlayed;
        int bonusTaken = 0;
        int bonusShown = 0;
    };

    struct Invitation {
        std::string code;
        std::string needInput = "0";
        int count = 0;
    };

    struct Guides {
        int diary = 0;
        int doll = 0;
        int goldFish = 0;
        int collect = 0;
        int invitation = 0;
        int torpedo = 0;
    };

    struct IceCannon {
        int canUse = 0;
        int inUse = 0;
        int trialTime = kNotRunning;
        int guideDone = 1;
        int exchanged = 0;
    };

    struct BigFish {
        int comeTime = kNotRunning;
        int comeDelay = 0;
        int appearTimes = 1;
        int occurred = 0;
        int secondScore = 0;
        int guideDone = 0;
    };

    struct Buffs {
        int occurTimes = -1;
        int twoGiven = 0;
        int fiveGiven = 0;
        int tenGiven = 0;
    };

    /// What is forgotten when the game ends.
    struct Session {
        int rateBuff = kNoBuff;
        bool usingTorpedo = false;
        bool torpedoNum1Using = false;
        bool torpedoNum2Using = false;
        bool delayResetBigFish = false;
        bool inOtherLayer = false;
        bool fromGameUI = false;
        bool inExchangeLayer = false;
        bool fromDiary = false;
    };

    /// Calls `visit(key, field)` for each whole number that is saved as it stands.
    template <class Self, class Visitor>
    static void VisitSavedNumbers(Self& self, Visitor visit);
    void DecodeNumbers(const MRJson& save);
    void DecodeBelongings(const MRJson& save);
    void DecodeTorpedoes(const MRJson& save);
    void MendLoadedValues();

    Masked gold_;
    Masked cash_;
    std::map<RewardTicket, Reward> promised_;
    int ticketsIssued_ = 0;

    int level_ = 1;
    int curExp_ = 0;
    int cannonLevel_ = kStartCannonLevel;
    int scoreTimes_ = kScoreTimesOne;
    int lockTimesState_ = kScoreTimesOne;
    std::array<_ToperdoManager, 4> torpedoes_{
        {{kScoreTimesOne}, {kScoreTimesTwo}, {kScoreTimesFive}, {kScoreTimesTen}}};
    _ToperdoManager legacyTorpedo_;  ///< the one gauge of older saves

    std::vector<Retained<_TeasureBox>> boxes_;
    std::map<int, int> dolls_;
    std::map<int, int> tools_;
    Retained<MRJson> extraValues_;

    std::string deviceId_;
    int currentVersion_ = 0;
    int lastVersion_ = -1;
    int firstBuyDone_ = 0;
    int showLoading_ = 0;

    Streak streak_;
    Invitation invitation_;
    Guides guides_;
    IceCannon ice_;
    BigFish bigFish_;
    Buffs buffs_;
    Session session_;
    std::unique_ptr<b2DynamicTree> fishTree_;
};
