#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Forward.h"
#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

/// The life-cycle hooks of a game.
class Application {
public:
    virtual ~Application() = default;

    /// Runs the first scene. False when the game cannot start.
    virtual bool Launch() = 0;
    virtual void EnterBackground() = 0;
    virtual void EnterForeground() = 0;
};

/// Owns the running scene and turns the host's calls into frames: actions, per-frame updates, timers, a pending
/// change of scene, drawing, and last the autorelease pool.
class Director {
public:
    static Director& Get();

    // For the host. A drawing context must be current.

    /// Sets up a render target of `size` points and launches `application`, which must outlive the run.
    bool Start(Application& application, Size size);
    /// Runs one frame, unless frames are stopped. False once the game has ended and the director has shut down.
    bool RunFrame();
    void EnterBackground();
    void EnterForeground();
    /// Leaves the scene, runs the exit hooks and frees every cache. Does nothing when not started.
    void Shutdown();
    bool isStarted() const { return application_ != nullptr; }
    bool isInBackground() const { return inBackground_; }
    /// What the game passed to `End`.
    int getExitStatus() const { return exitStatus_; }

    // For the game.

    Size getWindowSize() const { return size_; }
    double getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// Makes `scene` the running one just before the next drawing; the old one is cleaned up.
    void RunScene(Scene* scene);
    Scene* getRunningScene() const { return scene_; }

    void StopFrames() { framesStopped_ = true; }
    void StartFrames();
    /// The picture shown while the drawing context is restored. It is stored turned a quarter clockwise.
    void setLoadingPicture(const std::string& file) { loadingPicture_ = file; }
    /// Stands a loading picture upright at the window's centre, enlarged where it would leave the window bare.
    void PlaceLoadingPicture(Node* picture) const;

    /// Ends the game at the end of this frame.
    void End(int exitStatus = 0);
    /// `hook` runs once at shutdown, after the running scene has been left; the latest added runs first.
    void AddExitHook(std::function<void()> hook) { exitHooks_.push_back(std::move(hook)); }

    /// Draws the running scene into the render target without letting time pass.
    void DrawScene();

private:
    enum class Return { kNone, kShowLoadingPicture, kRestore };

    float TakeFrameTime();
    void SwitchScene();
    void ShowLoadingPicture();
    void Play();

    Application* application_ = nullptr;
    Size size_;
    double frameInterval_ = 1.0 / 60;
    double lastFrameAt_ = 0;
    Retained<Scene> scene_;
    Retained<Scene> nextScene_;
    std::string loadingPicture_;
    std::vector<std::function<void()>> exitHooks_;
    Return return_ = Return::kNone;
    bool inBackground_ = false;
    bool framesStopped_ = false;
    bool ending_ = false;
    int exitStatus_ = 0;
};

}  // namespace engine
