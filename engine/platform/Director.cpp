/*
 * Drives a game's run: `Start` launches it, the host then calls `RunFrame` repeatedly, and
 * `Shutdown` tears it down. `application_` doubles as the started flag, so it is set before
 * `Launch` and cleared last. `RunScene` only queues a scene; `SwitchScene` swaps it in after the
 * scheduler has advanced and before drawing. Returning from the background takes two passes
 * through `Play`, tracked by `return_`.
 */
#include "platform/Director.h"

#include <algorithm>

#include "actions/Scheduler.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Notifications.h"
#include "input/Keyboard.h"
#include "input/Touch.h"
#include "nodes/Layer.h"
#include "nodes/Sprite.h"
#include "platform/Audio.h"
#include "render/Animation.h"
#include "render/Font.h"
#include "render/Renderer.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"

namespace engine {
namespace {

/// A longer stall slows the game down instead of letting things jump through each other.
constexpr double kLongestFrame = 0.1;

void DrawFrame(Node* root) {
    Renderer& renderer = Renderer::Get();
    renderer.BeginFrame();
    if (root) root->visit();
    renderer.EndFrame();
}

// A scene that is not running, such as one replaced while still pending, skips `onExit` and is
// only cleaned up.
void Leave(Scene* scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->Cleanup();
}

}  // namespace

Director& Director::Get() {
    static auto* director = new Director;
    return *director;
}

bool Director::Start(Application& application, Size size) {
    // A run in progress is ended first, because the reset below would drop its exit hooks without
    // calling them.
    Shutdown();
    *this = {};
    ForgetMissing();
    application_ = &application;
    size_ = size;
    if (!Renderer::Get().Start(size) || !application.Launch()) {
        Shutdown();
        return false;
    }
    SwitchScene();
    return true;
}

bool Director::RunFrame() {
    if (!isStarted()) return false;
    if (!ending_ && !framesStopped_) Play();
    DrainAutoreleasePool();
    TextureCache::Get().EndFrame();
    if (ending_) Shutdown();
    return isStarted();
}

void Director::Play() {
    // The picture gets a frame of its own, so that it can be seen while the next frame restores
    // the textures.
    if (return_ == Return::kShowLoadingPicture) {
        return_ = Return::kRestore;
        Renderer::Get().CheckContext();
        ShowLoadingPicture();
        return;
    }
    if (return_ == Return::kRestore) {
        return_ = Return::kNone;
        TextureCache::Get().RestoreAll();
        Notifications::Get().Post(kComeToForeground);
        lastFrameAt_ = Clock::Get().getSeconds();
    }
    Scheduler::Get().Advance(TakeFrameTime());
    SwitchScene();
    DrawScene();
}

float Director::TakeFrameTime() {
    const double now = Clock::Get().getSeconds();
    return static_cast<float>(std::clamp(now - std::exchange(lastFrameAt_, now), 0.0, kLongestFrame));
}

void Director::DrawScene() {
    Scheduler::Get().StartNewActions();
    DrawFrame(Retained(scene_));
}

void Director::ShowLoadingPicture() {
    Sprite* picture = loadingPicture_.empty() ? nullptr : Sprite::NewWithFile(loadingPicture_);
    if (picture) PlaceLoadingPicture(picture);
    DrawFrame(picture);
}

void Director::PlaceLoadingPicture(Node* picture) const {
    picture->setPosition(size_.getCentre());
    picture->setRotation(-90);
    // Never shrunk, so that a window that it already fills sees it as drawn.
    picture->setScale(std::max(1.0f, picture->getContentSize().getTurned().CoverScale(size_)));
}

void Director::RunScene(Scene* scene) {
    if (nextScene_ != scene) Leave(nextScene_);
    nextScene_ = scene;
}

void Director::SwitchScene() {
    if (!nextScene_) return;
    // Taken out before any scene hook runs, so a scene requested from `onEnter` stays queued for
    // the next switch.
    const Retained<Scene> next = std::move(nextScene_);
    Leave(scene_);
    scene_ = next;
    scene_->onEnter();
    lastFrameAt_ = Clock::Get().getSeconds();  // the time that the scene took to load is not play time
}

void Director::StartFrames() {
    framesStopped_ = false;
    lastFrameAt_ = Clock::Get().getSeconds();
}

void Director::End(int exitStatus) {
    ending_ = true;
    // The highest status wins: `End(2)` followed by `End(0)` still reports 2.
    exitStatus_ = std::max(exitStatus_, exitStatus);
}

void Director::EnterBackground() {
    if (!isStarted() || std::exchange(inBackground_, true)) return;
    TouchDispatcher::Get().CancelAll();
    application_->EnterBackground();
}

void Director::EnterForeground() {
    if (!isStarted() || !std::exchange(inBackground_, false)) return;
    return_ = Return::kShowLoadingPicture;
    application_->EnterForeground();
}

void Director::Shutdown() {
    if (!isStarted()) return;
    Leave(scene_);
    Leave(nextScene_);
    scene_ = nextScene_ = nullptr;
    TouchDispatcher::Get().Clear();
    Scheduler::Get().Clear();
    DrainAutoreleasePool();

    while (!exitHooks_.empty()) {
        // The hook is removed before it is called, so a hook may add others and the loop will run
        // those too.
        const auto hook = std::move(exitHooks_.back());
        exitHooks_.pop_back();
        hook();
    }
    DrainAutoreleasePool();

    Keyboard::Get().Clear();
    AnimationCache::Get().Clear();
    FrameCache::Get().Clear();
    TextureCache::Get().Clear();
    Font::CloseAll();
    audio::Close();
    Renderer::Get().Stop();
    application_ = nullptr;
}

}  // namespace engine
