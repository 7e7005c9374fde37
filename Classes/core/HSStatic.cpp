// Making the game-wide state, and taking it down again.

#include "core/HSStatic.h"

#include "base/Log.h"
#include "base/Notifications.h"
#include "core/BaseLayer.h"
#include "core/EventManager.h"
#include "data/GlobalData.h"
#include "data/SceneData.h"
#include "mirel/FileStore.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "mirel/Sound.h"
#include "mirel/Strings.h"
#include "mirel/http/AsyncHttpClient.h"
#include "platform/Audio.h"
#include "platform/Director.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "render/Texture.h"
#include "widgets/ParticleManager.h"
#include "widgets/ResManager.h"

// This plain pointer owns nothing; the exit hook added in New holds the lasting reference.
HSStatic* gStatic = nullptr;

namespace {

constexpr const char* kPreloadedSounds[] = {
    "boxdrop",       "boxopen",      "cam",          "card_bomb",      "card-shuffle-0",  "cardappear",
    "cardturn",      "coinshort",    "crack_snd",    "enter_game",     "fishgroup_sound", "fishing-net",
    "Fx11205_win",   "getcoin",      "gun-send",     "levelup",        "push_button",     "returncoin",
    "torpedo-blast", "torpedo-last", "torpedo-send", "card-shuffle-0", "music_2",         "push_button",
};
constexpr float kFullVolume = 100;

bool RefuseToStart(const std::string& reason) {
    ShowMessageBox("Haul Shoal cannot start", reason);
    return false;
}

// The path comes back whether or not the folder could be made.
std::string EnsureFolder(const std::string& path) {
    if (!gIsExistsDir(path)) gMakeDir(path);
    return path;
}

}  // namespace

// Defined here because the header only declares AsyncHttpClient, and the unique_ptr to it needs
// the full type to delete it.
HSStatic::HSStatic() = default;
HSStatic::~HSStatic() = default;

void HSStatic::InitGameData() {
    if (gStatic) return;
    New();
    mrCallJavaSimple("RegisterSensor");
}

HSStatic* HSStatic::New() {
    if (gStatic) return gStatic;

    gStatic = Create<HSStatic>();  // the steps of `Init` already go through it
    // A failed Init returns before the exit hook is added, so Shutdown never runs on a half-made
    // state. After success the hook's copy of the reference keeps the object alive until the hook
    // has run.
    if (!gStatic->Init()) return gStatic = nullptr;
    Director::Get().AddExitHook([owner = Retained(gStatic)] { owner->Shutdown(); });
    return gStatic;
}

// The order matters. Both refusals come before the saved files are read and before the keyboard
// and notification registrations, so a failed start has none of these to undo. The player's state
// exists before ImportData runs, and the client before RequestSwitch sends its request.
bool HSStatic::Init() {
    screenSize_ = Director::Get().getWindowSize();
    resManager_ = ResManager::New();
    setOrderInfos(MRJson::NewArray());
    eventManager_ = EventManager::New();

    std::string failedFile;
    globalData_ = GlobalData::New(&failedFile);
    if (!globalData_) {
        // The package holds "NAME.js" enciphered, as "NAME.jscry".
        return RefuseToStart("The game data \"" + failedFile + "cry\" is missing or damaged.");
    }
    defaultClient_ = AsyncHttpClient::New();
    if (!defaultClient_) return RefuseToStart("The network client could not be started.");

    // An answer other than "true", even an empty one, counts as offline.
    isConnectNet_ = mrCallJavaSimple("IsConnectNet") == "true";
    LoadTextInfo();
    myData_ = SceneData::New();
    settings_.smsOrders = MRJson::NewArray();
    ImportData();
    LoadMusic();
    particleManager_ = ParticleManager::New();
    MakeFolders();

    Keyboard::Get().AddDelegate(this);
    Notifications::Get().AddObserver(this, &HSStatic::EnterForeground, kComeToForeground);
    RequestSwitch();
    return true;
}

void HSStatic::LoadMusic() {
    for (const char* sound : kPreloadedSounds) gPreloadEffect(mrFormat("SharedResources/music/%s.mp3", sound));
    audio::SetEffectVolume(kFullVolume);
    audio::SetMusicVolume(kFullVolume);
}

void HSStatic::MakeFolders() {
    const std::string& writable = files::getWritablePath();
    folders_.grayImage = EnsureFolder(writable + "HaulShoal/");

    const std::string card = mrCallJavaSimple("GetSDCardPath");
    // The host can report a missing card in two ways, by an empty answer or by this text.
    const bool hasCard = !card.empty() && card != "no sd card";
    folders_.sdCard = hasCard ? card : writable;
    // The writable path already ends with a slash and the card's path gets one here. A card at
    // "/card" gives "/card/FishShareResource"; without a card the folder lies in the writable
    // path.
    const std::string screenshots = (hasCard ? card + "/" : writable) + "FishShareResource";
    if (gIsExistsDir(screenshots)) {
        LogDebug(" print_screen_path already exist");
    } else if (gMakeDir(screenshots)) {
        LogDebug("make print_screen_path ok");
    } else {
        LogError("make print_screen_path fail");
    }
    folders_.printScreen = screenshots + "/";

    folders_.download = EnsureFolder(writable + "FishDownload/");
    folders_.temp = EnsureFolder(writable + "FishTemp/");
}

void HSStatic::EnterForeground(Object* /*payload*/) {
    if (eventManager_) eventManager_->Post(kEventEnterForeground);
    LogDebug("HSStatic::EnterForeground()");
    gPlayBackgroundMusic();
}

// Saving comes before the audio is closed and the end is requested. Releasing the screens and
// services is left to Shutdown, which the exit hook calls.
void HSStatic::QuitGame() {
    quitting_ = true;
    SaveData();
    audio::StopMusic(true);
    audio::Close();
    Director::Get().End();
}

/// Lets go of every screen while the services that they hand things back to still exist.
void HSStatic::Shutdown() {
    // The bus holds references to its targets, so they are let go first. Events posted by the
    // later steps then reach nobody.
    eventManager_->UnregisterAll();
    SettleLastCommands();

    Notifications::Get().RemoveObserver(this, kComeToForeground);
    // The loop walks a copy, so a Cleanup that changes the stack cannot disturb it.
    for (BaseLayer* layer : layerStack_.Snapshot()) layer->Cleanup();  // their actions hold on to them
    layerStack_.removeAllObjects();
    defaultClient_.reset();  // as do their unanswered requests
    // Drained while gStatic is still set, so objects that die here can still reach it. The hook's
    // reference keeps this object itself alive meanwhile.
    DrainAutoreleasePool();
    gStatic = nullptr;
}
