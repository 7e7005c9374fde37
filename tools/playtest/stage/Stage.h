#pragma once

#include <memory>
#include <string>

#include "base/Clock.h"
#include "platform/Director.h"
#include "platform/Window.h"
#include "render/Image.h"
#include "stage/RecordingHost.h"

namespace playtest {

struct StageOptions {
    engine::Size size{1280, 720};
    std::string home;     ///< the writable folder; empty for a temporary one, which goes with the stage
    std::string package;  ///< empty for the one beside the program
    unsigned seed = 1;
    std::int64_t nowMs = 1'700'049'600'000;  ///< 2023-11-15 12:00 UTC
};

/// Runs an application without a display: a real drawing context, a virtual clock and a recording host. Frames are
/// 1/60 s long and are drawn with the renderer discarding. Only one stage may exist at a time.
class Stage {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit Stage(StageOptions options = {});
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Starts `application`, after shutting down whatever ran before. The home folder and the clock go on.
    bool Launch(engine::Application& application);
    /// False before the launch and after the application has ended.
    bool isRunning() const { return engine::Director::Get().isStarted(); }

    void Step();
    void Wait(double seconds);

    // Touches, at world locations. Each of them takes at least one frame.
    void Tap(engine::Point at);
    void Drag(engine::Point from, engine::Point to, double seconds);
    void TouchDown(engine::Point at, int finger = 0);
    void TouchMove(engine::Point to, int finger = 0);
    void TouchUp(engine::Point at, int finger = 0);
    void PressBack();

    void Background();
    /// Comes back to a new drawing context, and runs the frames that restore it.
    void Foreground();

    /// Draws the running scene for real.
    engine::Image Screenshot();

    engine::Size getSize() const { return options_.size; }
    const std::string& getHome() const { return options_.home; }

    RecordingHost host;
    engine::ManualClock clock;
    /// Called after each frame, if set.
    std::function<void()> afterFrame;

private:
    engine::Point ToView(engine::Point world) const { return {world.x, options_.size.height - world.y}; }

    StageOptions options_;
    bool ownsHome_ = false;
    std::unique_ptr<engine::Window> window_;
};

}  // namespace playtest
