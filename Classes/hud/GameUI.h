#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Prelude.h"
#include "hud/HudTags.h"
#include "nodes/Node.h"

class GameLayer;
class IceCannonGuiderLayer;
class TorpedoNode;
class WHProgressBar;
class WHTouchableSpriteWithAnimation;

/// What `GameUI::ShowTeachMessage` shows. Any other number gives a plain box that stays until it is closed.
enum TeachMessageType : int {
    kTeachFirstLesson = 0,
    kTeachLessonEnd = 2,
    kTeachDiary = 4,
    kTeachDoll = 6,
    kTeachGoldFish = 7,
    kTeachTorpedo = 9,
};

/// The heads-up display: a top bar with the level and the menu, a bottom bar with the cannon, the purse and the
/// torpedo gauges, and the messages and hints shown over the sea. It is made once with the scene, and is the parent
/// of the bullets and of the menus too. Its code lies in "hud/display/", a file per concern.
class GameUI : public Node {
public:
    static constexpr float kBarSlideSeconds = 0.5f;

    /// Null when the bottom bar cannot be built.
    static GameUI* New(GameLayer* scene);
    bool Init(GameLayer* scene);

    GameLayer* getGameLayer() const { return scene_; }
    /// The point that the scene fires from.
    virtual Point getCannonPoint() const { return cannon_.point; }
    /// Where the cannon rests, in the bottom bar.
    Point getCannonHome() const { return cannon_.home; }
    /// True while a bar slides or the cannon and the launcher change places; the scene fires no shot then.
    virtual bool getMovingMenu() const { return barsMoving_ || torpedoes_.moving; }
    /// The gauge of the current multiplier.
    virtual TorpedoNode* getTorpedoNode() const { return torpedoes_.current; }

    // Bars.

    Node* getBottomBar() const { return getChildByTag(hud_tag::kBottomBar); }
    Node* getTopBar() const { return getChildByTag(hud_tag::kTopBar); }
    /// The bar's child with that tag; null when either is missing.
    Node* FindInBottomBar(int tag) const;
    Node* FindInTopBar(int tag) const;

    /// Slides the bars away from wherever they stand, so two calls push them twice as far.
    void HideBar();
    void ShowBar();
    /// They have gone, or are on their way out.
    bool areBarsAway() const { return barsAway_; }
    void ButtonCallback(Object* sender);

    static void ScaleNode(Node* node, float scale);
    /// Puts a glow behind `node`, at its height divided by `divisor`.
    static void MakeCircle(Node* node, float divisor);

    // Counters.

    /// Rolls the gold counter, which stops at 999999.
    void UpdateValue(int gold);
    void UpdateCashNum();
    void UpdateExp();
    void UpdateLevel();
    /// Sinks the coin pile behind the bar as the gold runs out.
    void UpdateLotGoldPos();
    void PlayGoldAction();
    void UpdateLock();
    void ShowBoxLight(bool show);
    void SetFreeBtnVisible(bool visible);
    /// The seconds until the next automatic gold. The scene shows, hides and writes it.
    DigitLabel* getAutoGoldCountdown() const { return counters_.autoGold; }
    static std::string GetFormatCashMoney(int cash);

    // The cannon.

    /// The cannon in use, ice or plain. Asking shows it with its light and hides the other.
    Node* GetCannon();
    Node* GetTheOtherCannon() const;
    void SetCannonLevel(int level);
    /// Plays "fire" or "stop". When a target is given, `done` is called with the cannon afterwards.
    bool PlayCannonAni(int level, const std::string& action, Object* target = nullptr,
                       std::function<void(Node*)> done = {});
    void SetCannonBtnVisible(bool visible);
    /// Swaps the two cannons, or offers the ice cannon to a player who may not use it.
    void changeToIceCannon();
    void goto_icecannon_exchange();

    void ShowIceGuide();
    /// Takes the guide away, if it is up. It stays owed.
    void WithdrawIceGuide();
    void ShowTryingIceTimeConut();
    void UpdateTryingIceTimeConut(int secondsUsed);
    void DeleteTyringIceTimeCount();

    // Torpedoes.

    void TorpedoNum1Ready();
    void TorpedoNum2Ready();
    /// Shows the gauge and the ready torpedoes of the current multiplier.
    void UpdateTorpedoNode();
    void AddToredoReady();
    void RemoveTorpedoReady();
    void DisableToredoReady();
    void TorpedoTouchCallback(Object* sender);
    /// The launcher; null unless a torpedo is armed.
    Node* GetFireTorpedo() const { return FindInBottomBar(bottom_bar_tag::kLauncher); }
    /// Turns the launcher, calls `launch` while `target` is kept alive, and brings the cannon back.
    void RotateTorpedo(float degrees, Object* target, std::function<void()> launch);

    // Messages. Texts are shown as given: look them up first.

    /// `fishName` and `gold` are for the first lesson alone.
    void ShowTeachMessage(int type, const std::string& text, const std::string& fishName = {}, int gold = 0);
    void CloseTeachMessage(bool withExtra);
    void HideTeachInfo();
    /// A tip that goes after ten seconds; with the icon of the multiplier `times`, if asked.
    void ShowBigFishComeMsg(const std::string& text, int, int, bool withIcon, int times);
    static Node* GetDialogNode(int width, int height);
    void CheckDailyBonus();

    // Hints.

    void ShowTorpedoTutorial();
    void RemoveTorpedoTutorial();
    void ShowDiaryTutorial();
    void ShowDollTutorial();
    void ShowMallBubble();
    void RemoveMallBubble();
    /// Swaps the diary button for its rocking twin, or back.
    void PlayDiaryAction(bool hint);
    void RemoveGoldFishTeachInfo();

private:
    static constexpr int kMostGoldShown = 999999;

    struct Cannon {
        Point point;
        Point home;         ///< in the bottom bar
        bool ready = true;  ///< false while the level changes
        int iceLightStep = 1;
        int normalLightStep = 1;
        Weak<IceCannonGuiderLayer> iceGuide;
    };

    struct Counters {
        Weak<DigitLabel> level;
        Weak<WHProgressBar> experience;
        Weak<DigitLabel> autoGold;
        Weak<DigitLabel> iceTrial;
        Weak<Node> boxLight;
        Weak<Node> freeCashButton;
        Point fullPilePosition;
    };

    struct Torpedoes {
        std::vector<TorpedoNode*> gauges;  ///< children of the bottom bar, for good
        TorpedoNode* current = nullptr;
        bool moving = false;  ///< the cannon and the launcher are changing places
    };

    Node* CreateTop();
    bool AddExperience(Node* background);
    Node* CreateBottom();
    void AddCannons(Node* bar);
    bool AddPurse(Node* bar);
    void AddShopButtons(Node* bar);
    void AddGauges(Node* bar);
    /// `lead` is how far ahead of the scene the button is offered a touch.
    WHTouchableSpriteWithAnimation* NewBarButton(int lead, const std::string& normal, const std::string& pressed);
    void SlideBottomBar(Action move);
    void ShowHangingTips(bool shown);
    void MenuMoveCallback() { barsMoving_ = false; }
    void EventCallback(Object* /*event*/) {}

    void OpenMenu(bool atStart);
    void OpenDiary();
    void OpenShop(bool onPromotion);
    void OpenExchange();
    void OpenRecipe(int itemId, bool fromGameUI);

    void StopCannon(Node* cannon) const;
    void PulseLight(Node* light);
    void LightMove(Node* light);
    void PlayChangeCannonAni(Node* cannon);
    void ChangeCannonAnimationCallback(Node* node);
    bool changeTheOtheCannon(int level, const std::string& action);

    void AddReadyTorpedo(int tag);
    void TorpedoFireMoveCallback(Node* node);
    void RotateTorpedoCallback(Node* node);
    void stopTopedoEffect();

    Node* AddMessageBox(int type, Node* text, int width);
    Node* AddFirstLesson(Node* text, int width, const std::string& fishName, int gold);
    /// Where a point of the bar lies on the display once the bar is back, wherever it has slid to now.
    Point RestingPlace(const Node* bar, Point world) const;
    bool HangTip(int type, Node* box);
    static Node* NewMultiplierTip(const std::string& text, int times);
    void TeachMessageCallback(Node* node);
    /// A tip shows once it is due, unless the bars have left meanwhile.
    void RevealTip(Node* tip);
    void BigFishTipCallBack(Node* box);
    void AddTapHand(Node* parent, Point position, int z, int tag);
    bool PointAtButton(Node* button, int handTag);

    GameLayer* scene_ = nullptr;  ///< the parent
    bool barsMoving_ = false;
    bool barsAway_ = false;
    Cannon cannon_;
    Counters counters_;
    Torpedoes torpedoes_;
};
