#pragma once

#include <memory>
#include <string>

#include "base/Geometry.h"

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 2.0 context, for the hosts that do not bring their own.
class Window {
public:
    /// Null, after one log line, when there is no display or no context.
    static std::unique_ptr<Window> Open(const std::string& title, Size size);
    /// A real context that needs no display.
    static std::unique_ptr<Window> OpenOffscreen(Size size);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size of the drawable area in pixels.
    Size getPixelSize() const;
    SDL_Window* getHandle() const { return window_; }

    /// Shows the frame that was drawn.
    void Swap();
    /// Throws the context away and makes a new one, as a phone does to an application in the background.
    bool ReplaceContext();

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    static std::unique_ptr<Window> Make(const std::string& title, Size size, unsigned flags);

    SDL_Window* window_;
    void* context_ = nullptr;
};

}  // namespace engine
