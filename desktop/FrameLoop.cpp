/*
 * Drives the game frame by frame: events go in, the director runs a frame, the picture is
 * presented, waiting dialogs are shown and the thread sleeps until the next frame is due. When the
 * loop ends, the director is sent to the background and shut down.
 */
#include "FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Input.h"
#include "Signals.h"
#include "base/Clock.h"
#include "core/HSStatic.h"
#include "input/Touch.h"
#include "platform/Director.h"
#include "render/Renderer.h"

namespace desktop {
namespace {

constexpr double kBackgroundNap = 0.1;

/// False once the window has been closed.
bool ForwardEvents(const Window& window) {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        open = open && event.type != SDL_QUIT;
        Forward(event, window);
    }
    return open;
}

void ShowDialogs(Dialogs& dialogs) {
    if (dialogs.empty()) return;
    if (gStatic) gStatic->SaveData();
    TouchDispatcher::Get().CancelAll();

    const ExitOnSignal everythingIsSaved;
    // The queue is emptied before the loop, so a dialog added by an onYes waits for the next call
    // instead of changing the deque being walked.
    for (const Dialog& dialog : std::exchange(dialogs, {})) {
        if (!WasAskedToQuit()) ShowDialog(dialog);
    }
    // What was clicked or pressed behind the box was not meant for the game.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
}

}  // namespace

void RunFrames(Window& window, Dialogs& dialogs) {
    Director& director = Director::Get();
    double due = Clock::Get().getSeconds();
    while (ForwardEvents(window) && !WasAskedToQuit() && director.RunFrame()) {
        if (!director.isInBackground()) {
            Renderer::Get().Present(window.getPixelSize());
            window.Swap();
        }
        ShowDialogs(dialogs);

        const double now = Clock::Get().getSeconds();
        // With frames of 0.02 s, due at 5.00 and now at 5.01, the next is due at 5.02 and the
        // sleep is 0.01 s. If now is 5.05, due moves to 5.05: lost time is not made up by a burst
        // of frames.
        due = std::max(now, due + (director.isInBackground() ? kBackgroundNap : director.getFrameInterval()));
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
    if (gStatic) gStatic->PerformJavaCommand();  // a purchase may have just been confirmed
    director.EnterBackground();
    director.Shutdown();
    ShowDialogs(dialogs);
}

}  // namespace desktop
