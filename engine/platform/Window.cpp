/*
 * Opens an SDL window, visible or hidden, with an OpenGL ES 2.0 context. Both ways in start the
 * video subsystem and then share `Make`. From there the `Window` object owns the window, the
 * context and the hold on the subsystem, and its destructor gives them back in reverse order.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <string_view>

#include "base/Log.h"
#include "platform/QuietProbe.h"

namespace engine {
namespace {

bool StartVideo() {
    // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const QuietProbe quiet;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// With no display SDL falls back on a driver that shows nothing, which is of use only to somebody who asked for it.
bool FellBackToNoDisplay() {
    // The driver name is null until video has started, so this may be called only after
    // `StartVideo` has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Size size) {
    if (!StartVideo() || FellBackToNoDisplay()) {
        LogError("There is no display to open a window on.");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return Make(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::unique_ptr<Window> Window::OpenOffscreen(Size size) {
    // Override priority makes the hint win over the SDL_VIDEODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!StartVideo()) {
        LogError("Cannot draw off screen: %s", SDL_GetError());
        return nullptr;
    }
    return Make("", size, SDL_WINDOW_HIDDEN);
}

std::unique_ptr<Window> Window::Make(const std::string& title, Size size, unsigned flags) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    // Wrapped at once, so that a failure below still destroys what was made and releases the video
    // subsystem.
    std::unique_ptr<Window> window(new Window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL)));
    if (window->window_ && window->ReplaceContext()) return window;
    LogError("Cannot open a window with OpenGL ES 2.0: %s", SDL_GetError());
    return nullptr;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

// The new context becomes current but has none of the old one's textures or other objects. On
// failure `context_` is left null.
bool Window::ReplaceContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

}  // namespace engine
