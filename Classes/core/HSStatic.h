#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Prelude.h"
#include "core/Event.h"
#include "core/Masked.h"
#include "data/Reward.h"
#include "input/Keyboard.h"
#include "mirel/Dates.h"
#include "mirel/ObjectArray.h"
#include "mirel/ObjectMap.h"

class AnnouncementManager;
class b2PolygonShape;
class BaseLayer;
class EventManager;
class GlobalData;
class ParticleManager;
class ResManager;
class SceneData;

/// The size for which the screens are laid out.
inline constexpr Size kDesignSize{960, 640};
/// The window widths for which the speeds are given, and the tracks and formations drawn.
inline constexpr float kSpeedDesignWidth = 1280;
inline constexpr float kTrackDesignWidth = 1024;
/// The tracks' sea is a 16:9 window of that width.
inline constexpr float kTrackDesignHeight = 576;
/// The window width for which the bars' slide, the bubbles of a change of scene and the big fish's guide are measured.
inline constexpr float kMeasuredWidth = 1280;

/// Tags of the HTTP requests that `HSStatic` sends.
enum HSRequestTag : int { kRequestConfig = 1, kRequestSwitch = 8 };

/// The game-wide state, reached through `gStatic`. It owns the shared services, the settings, the texts, the catch
/// diary and the stack of open screens, and runs the host's commands. It lives from the start-up scene's first step
/// until the director shuts down. Drawing thread only, except for `CallMainThread`.
class HSStatic : public Object, public KeyDelegate {
public:
    HSStatic();
    ~HSStatic() override;

    // Start-up and life cycle.

    /// Makes `gStatic` unless it exists. It stays null when the game data cannot be loaded; the player has then been
    /// told which file is at fault, and nothing was saved.
    static void InitGameData();
    static HSStatic* New();
    bool Init();
    void LoadMusic();
    void EnterForeground(Object* payload);
    /// Saves everything, silences the music and ends the program at the end of the frame.
    void QuitGame();

    // Shared services.

    ResManager* getResManager() const { return resManager_; }
    GlobalData* getGlobalData() const { return globalData_; }
    SceneData* getMyData() const { return myData_; }
    ParticleManager* getParticleManager() const { return particleManager_; }
    EventManager* getEventManager() const { return eventManager_; }
    AsyncHttpClient* getDefaultClient() const { return defaultClient_.get(); }
    /// Nothing starts the downloader.
    AnnouncementManager* getAnnouncementManager() const { return nullptr; }

    // The window.

    float getSW() const { return kDesignSize.width; }
    float getSH() const { return kDesignSize.height; }
    float GetSizeScale() const { return getSH() / kDesignSize.height; }
    float getScreenW() const { return screenSize_.width; }
    float getScreenH() const { return screenSize_.height; }
    /// The scale at which a screen of the design size fits the window whole: by the window's height, unless the window
    /// is narrower than the design.
    float getDesignScale() const {
        return std::min(screenSize_.width / kDesignSize.width, screenSize_.height / kDesignSize.height);
    }
    /// The size of a screen of the design size: the design's, but as high as the window in a window narrower than the
    /// design, so that what stands on its top or bottom edge stands on the window's.
    Size getDesignScreenSize() const {
        return {kDesignSize.width, std::max(kDesignSize.height, screenSize_.height / getDesignScale())};
    }
    /// How much larger a window wider than `kMeasuredWidth` draws what is scaled to its width; 1 up to that width.
    float getWidening() const { return std::max(1.0f, screenSize_.width / kMeasuredWidth); }
    /// What the window shows, in the fishing scene's space.
    const Rect& getScreenRect() const { return screenRect_; }
    void setScreenRect(const Rect& rect) { screenRect_ = rect; }
    /// Sets `shape` to the built-in outline "fish_ID", "net_N" or "hook_N", scaled to the window.
    static void SetPolyShape(b2PolygonShape* shape, const std::string& name);

    // Folders. All but the card's end with "/".

    const std::string& getPrintScreenPath() const { return folders_.printScreen; }
    const std::string& getDownloadPath() const { return folders_.download; }
    const std::string& getTempPath() const { return folders_.temp; }
    const std::string& getSDCardPath() const { return folders_.sdCard; }
    void setSDCardPath(const std::string& path) { folders_.sdCard = path; }

    // Texts.

    /// The suffix of localised picture names.
    const std::string& getLanguage() const { return language_; }
    const std::map<std::string, std::string>& getTextTable() const { return textTable_; }
    void LoadTextInfo();
    /// Replaces each `pattern` in `text`; what was put in is not searched again.
    static void NormalizeString(std::string& text, const std::string& replacement, const std::string& pattern);

    // Saved files.

    /// The player's state, the settings and the diary.
    void SaveData();
    void ImportData();
    void SaveSetting();
    void ImportSetting();

    // Settings.

    bool getSound() const { return settings_.sound; }
    void setSound(bool on) { settings_.sound = on; }
    bool getMusic() const { return settings_.music; }
    void setMusic(bool on) { settings_.music = on; }
    bool getFirstGame() const { return settings_.firstGame; }
    void setFirstGame(bool first) { settings_.firstGame = first; }
    std::int64_t getFirstLoginGame() const { return settings_.firstLoginGame; }
    const Masked& getPromotionAward() const { return settings_.promotionAward; }
    void AddPromotionAward(int amount);
    MRJson* getOrderInfos() const { return settings_.orderInfos; }
    MRJson* getSMSOrders() const { return settings_.smsOrders; }

    // The catch diary: a record for each UTC day. See "core/DiaryFormat.h" for what a record holds.

    MRJson* getDiaryJson() const { return diary_.json; }
    /// The day records, and their keys ("2024-3-9") at the same positions.
    MRJson* getDiaryDatas() const { return diary_.datas; }
    MRJson* getDiaryKeys() const { return diary_.keys; }
    MRJson* getTodayDiary() const { return diary_.today; }
    _WHTime getTodayTime() const { return diary_.todayTime; }
    std::int64_t getLastLogin() const { return diary_.lastLogin; }
    void SaveDiary();
    void LoadDiary();
    /// Null when the day has no record.
    MRJson* GetDiray(const _WHTime& date) const;
    /// Gives an empty record to the days between two times that have none; either may be the earlier. When they lie
    /// more than ten years apart, only the day of `nowMs` gets one.
    void SetNoLoginDiray(std::int64_t lastLoginMs, std::int64_t nowMs);
    /// Merges catches, or the mark of an opened chest, into the current day.
    void SetDiaryData(MRJson* record);
    /// Converts the plain counts of old diaries into counts for each multiplier.
    void UpdateOldDiaryDate();

    // The layer stack.

    /// The open screens, bottom first.
    const ObjectArray<BaseLayer*>& getLayerStack() const { return layerStack_; }
    /// The touch priority that puts a new screen above all open ones.
    int NewTouchProity() const;
    void PushLayer(BaseLayer* layer, bool hidePrevious);
    /// Also shows the screen that is then on top.
    void PopLayer(BaseLayer* layer);
    /// Hides the third screen from the top.
    void hide_exchange_layer();
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    // The host's commands.

    /// Answers "GetOrderInfo" and queues every other command. Any thread may call it, even before `gStatic` exists.
    static std::string CallMainThread(const std::string& command, const std::string& argument);
    /// Runs the queued commands in the order of their arrival.
    void PerformJavaCommand();
    void RequestRedeemCode(const std::string& code);

    // The remote switch.

    bool getIsConnectNet() const { return isConnectNet_; }
    bool getShowAds() const { return showAds_; }
    bool getFreeCash() const { return freeCash_; }
    /// Starts a GET that ends in `HttpCallback`. The request's id, or -1.
    int Request(const std::string& url, int tag);
    void RequestSwitch();
    void HttpCallback(AsyncHttpResponse* response);
    void RequestRedeemCodeCallback(AsyncHttpResponse* /*response*/) {}
    void UsingRedeemCodeCallback(AsyncHttpResponse* response);

    // Grey copies of pictures, kept as files.

    const ObjectMap<std::string, Texture*>& getGrayImageDict() const { return grayImageDict_; }
    /// Writes the copy unless it exists. With no `image` the picture is read from the package.
    void AddGrayImage(const std::string& name, const Image* image);
    Texture* GetGrayImage(const std::string& name);
    void LoadGrayImage();

private:
    struct Settings {
        bool sound = true;
        bool music = true;
        bool firstGame = true;
        std::int64_t firstLoginGame = 0;
        Masked promotionAward;
        Retained<MRJson> orderInfos;
        Retained<MRJson> smsOrders;
    };

    struct Diary {
        Retained<MRJson> json;
        Retained<MRJson> datas;
        Retained<MRJson> keys;
        Retained<MRJson> today;
        _WHTime todayTime{};
        std::int64_t lastLogin = 0;
    };

    struct Folders {
        std::string grayImage;
        std::string printScreen;
        std::string download;
        std::string temp;
        std::string sdCard;
    };

    /// A purchase whose event nobody has heard yet.
    struct Purchase {
        EventType event;
        int amount;
        RewardTicket ticket;
    };

    void Shutdown();
    void MakeFolders();
    void setOrderInfos(MRJson* orders);
    bool ReadDiary();
    void InsertDiaryDay(int position, const _WHTime& date, MRJson* record);
    void RunCommand(const std::string& command, const std::string& argument);
    void AnnouncePurchase(EventType event, int amount);
    void DeliverPurchases();
    void SettleLastCommands();

    Retained<ResManager> resManager_;
    Retained<EventManager> eventManager_;
    Retained<GlobalData> globalData_;
    Retained<SceneData> myData_;
    Retained<ParticleManager> particleManager_;
    std::unique_ptr<AsyncHttpClient> defaultClient_;
    ObjectArray<BaseLayer*> layerStack_;
    ObjectMap<std::string, Texture*> grayImageDict_;

    Size screenSize_;
    Rect screenRect_;
    std::string language_ = "_en";
    std::map<std::string, std::string> textTable_;
    Settings settings_;
    Diary diary_;
    Folders folders_;
    std::vector<Purchase> purchases_;
    bool quitting_ = false;  ///< the game has been saved for the last time, and ends with this frame
    bool isConnectNet_ = false;
    bool showAds_ = true;
    bool freeCash_ = true;
};

/// Null before start-up, after a failed one and after shutdown. Destructors must not count on it.
extern HSStatic* gStatic;

inline SceneData& Player() { return *gStatic->getMyData(); }
inline GlobalData& Tables() { return *gStatic->getGlobalData(); }
inline EventManager& Events() { return *gStatic->getEventManager(); }

/// The localised text for an English key; empty, and noted as missing, when the table lacks it.
const std::string& Text(const std::string& key);
/// The name of a picture's variant in the game's language: "title" gives "title_en.png".
inline std::string Localized(const std::string& stem) { return stem + gStatic->getLanguage() + ".png"; }
