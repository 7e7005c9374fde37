/*
 * Shows a loading picture while the game-wide state and the fishing scene are built, then enters
 * that scene when the host's answer allows it. Init schedules Update, which builds both and goes
 * on to CheckGameUpdate. From there the game starts at once, or UpdateCommand keeps fetching the
 * host's commands until a result reaches EventCallback. gameScene_ is set only while the finished
 * scene waits; onExit and the destructor go by it.
 */
#include "core/LogoLayer.h"

#include <cstdlib>

#include "base/Log.h"
#include "core/EventManager.h"
#include "core/GameUpdateDialog.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "platform/Director.h"
#include "platform/Host.h"
#include "scene/GameLayer.h"
#include "widgets/Shorthand.h"

namespace {

constexpr float kBuildDelay = 0.1f;
constexpr float kCommandInterval = 0.1f;
constexpr int kDialogZ = 100;

/// The answer of a host that will send "UpdateResult".
constexpr char kUpdatingHost[] = "platform-91";
/// The result that is neither kind of update and lets the player in.
constexpr int kUpToDate = 3;

constexpr const char* kSplashPictures[] = {"iphone01.jpg", "iphone03.jpg"};
constexpr char kSplashFont[] = "Default";
constexpr float kSplashFontSize = 30;

}  // namespace

LogoLayer::LogoLayer() = default;

LogoLayer::~LogoLayer() {
    if (gameScene_) gameScene_->Cleanup();  // it never ran, and its waiting actions would keep it alive
}

Scene* LogoLayer::scene() {
    auto* layer = Create<LogoLayer>();
    if (!layer->Init()) return nullptr;
    Scene* scene = Scene::New();
    gAddChild(scene, layer, 0, 0, kBottomLeft);
    return scene;
}

bool LogoLayer::Init() {
    // A missing picture does not stop the start-up; the screen is then just empty.
    if (Sprite* picture = Put(this, Picture(kLoadingPicture), getCentre()))
        Director::Get().PlaceLoadingPicture(picture);
    ScheduleOnce(&LogoLayer::Update, kBuildDelay);
    return true;
}

void LogoLayer::Update() {
    HSStatic::InitGameData();
    if (!gStatic) return Director::Get().End(EXIT_FAILURE);

    CheckGameUpdate(GameLayer::scene());
}

void LogoLayer::CheckGameUpdate(Scene* gameScene) {
    gameScene_ = gameScene;
    if (!gameScene_) {
        ShowMessageBox("Haul Shoal cannot start", "The fishing scene could not be built from the game's pictures.");
        return Director::Get().End(EXIT_FAILURE);
    }
    // The listener and the timer must be in place before the host is asked. The result comes
    // through the mailbox, which only UpdateCommand empties at this stage, and EnterGame takes
    // both away again.
    Events().Register(kEventUpdateResult, this, &LogoLayer::EventCallback);
    Schedule(&LogoLayer::UpdateCommand, kCommandInterval);
    // Other hosts send no result, so waiting for one would never end.
    if (mrCallJavaSimple("CheckGameUpdate") != kUpdatingHost) EnterGame();
}

void LogoLayer::UpdateCommand() { gStatic->PerformJavaCommand(); }

void LogoLayer::EventCallback(Event* event) {
    if (!event || event->getType() != kEventUpdateResult) return;
    const auto* result = dynamic_cast<MRJson*>(event->getObjValue());
    if (!result) return LogError("LogoLayer::EventCallback(): json is null");
    // Only the first usable result counts. One without JSON has returned above and leaves the
    // listener in place for the next.
    Events().Unregister(kEventUpdateResult, this);

    const int code = result->Get(0) ? result->Get(0)->GetInt32() : 0;
    if (code == kUpdateForced || code == kUpdateOptional) {
        // The result is a list of the code and two texts, and a text that is missing becomes
        // empty. A list of just 3 lets the player in.
        const auto text = [result](int index) { return index < result->Size() ? result->Get(index)->GetString() : ""; };
        GameUpdateDialog* dialog = GameUpdateDialog::New(text(1), text(2), static_cast<UpdateType>(code));
        if (!dialog) return Director::Get().End(EXIT_FAILURE);
        dialog->SetPostponeCallback([this] { EnterGameWithMusic(); });
        gAddChild(this, dialog, 0, 0, kBottomLeft, kDialogZ);
    } else if (code == kUpToDate) {
        EnterGameWithMusic();
    } else {
        // Any other code ends the program, but not as a failure.
        Director::Get().End();
    }
}

void LogoLayer::onExit() {
    // The program ends before the game was entered, and the host's commands may have credited a purchase meanwhile.
    if (gameScene_) gStatic->SaveData();
    Layer::onExit();
}

void LogoLayer::EnterGame() {
    // The scene can be entered once only; a second call finds gameScene_ empty and does nothing.
    if (!gameScene_) return;
    // The exchange clears gameScene_ before the director runs the scene. Otherwise the destructor
    // would clean up a scene that is in use.
    Director::Get().RunScene(std::exchange(gameScene_, nullptr));
    UnscheduleAll();
    Events().Unregister(kEventUpdateResult, this);
}

void LogoLayer::EnterGameWithMusic() {
    EnterGame();
    gPlayBackgroundMusic();
}

void LogoLayer::UpdateLogo() {
    const int step = splash_.step++;
    // With two pictures, steps 0 and 1 show one each, step 2 shows the loading text, and from step
    // 3 on nothing changes.
    if (step > std::ssize(kSplashPictures)) return;

    RemoveChild(splash_.page);
    if (step < std::ssize(kSplashPictures)) {
        splash_.page = Put(this, Picture(kSplashPictures[step]), getCentre());
        return;
    }
    splash_.page = Put(this, SystemLabel("Loading...", kSplashFont, kSplashFontSize), getCentre(), kBottomCentre);
    splash_.percentLabel = Put(this, SystemLabel("0%", kSplashFont, kSplashFontSize), getCentre(), kTopCentre);
}

void LogoLayer::LoadRes() {
    if (!splash_.loadingLayer) return;

    // Each call loads one sheet, so the percentage can be drawn between calls.
    const int percent = GameLayer::LoadSheet(splash_.sheetsLoaded++);
    if (splash_.percentLabel) splash_.percentLabel->setText(mrFormat("%d %%", percent));
    // Taking the layer out of splash_ makes later calls return at the top, so the scene is built
    // only once.
    if (percent == 100) CheckGameUpdate(std::exchange(splash_.loadingLayer, nullptr)->BuildScene());
}
