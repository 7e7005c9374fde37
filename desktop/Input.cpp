/*
 * Translates SDL events into the game's touches, typing, tilt commands and background changes.
 * Forward sorts events by type and hands them to the helpers above it. Mouse and finger positions
 * are first made shares of the window and then view points, so both reach TouchDispatcher in the
 * same coordinates, told apart by id.
 */
#include "Input.h"

#include "core/HSStatic.h"
#include "input/Keyboard.h"
#include "input/Touch.h"
#include "mirel/MRJson.h"
#include "platform/Director.h"
#include "render/Renderer.h"

namespace desktop {
namespace {

/// Fingers have ids from 0 up.
constexpr int kMouseTouch = -1;

/// `share` runs from 0 to 1 across the window and down it.
Point ShareToView(Point share, const Window& window) {
    const Size pixels = window.getPixelSize();
    return Renderer::Get().WindowToView({share.x * pixels.width, share.y * pixels.height}, pixels);
}

Point MouseToView(int x, int y, const Window& window) {
    // Starting from 1 keeps the divisions below defined if SDL does not fill the sizes in.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window.getHandle(), &width, &height);
    // Half is added to aim at the middle of the pixel: x = 0 in a window 100 wide gives a share of
    // 0.005.
    return ShareToView({(x + 0.5f) / width, (y + 0.5f) / height}, window);
}

/// Reports the acceleration that a phone would feel, held upright in landscape and leaning as the arrow keys say.
void SendTilt() {
    constexpr float kGravity = 9.8f;
    constexpr float kLean = ToRadians(45);
    // The state of the whole keyboard is read, not one event, so that arrows held together
    // combine.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // Right gives 1, left -1, and both or neither 0, for a lean of 45, -45 or 0 degrees.
    const int side = keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT];
    const Point pull = Direction(kLean * side) * kGravity;
    // Up reverses the downward part and Down doubles it; with both held, Up wins.
    const float downward = keys[SDL_SCANCODE_UP] ? -pull.x : keys[SDL_SCANCODE_DOWN] ? 2 * pull.x : pull.x;
    HSStatic::CallMainThread("SensorEventGravity", mirel::MRJson::NewArrayWithDouble(downward, pull.y)->ToString());
}

bool IsArrow(SDL_Keycode key) { return key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN; }

// Handles the keys that edit; ordinary characters arrive as SDL_TEXTINPUT and are typed by
// Forward. Repeats are let through, so holding Backspace goes on deleting.
void EditText(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) {
        Keyboard::Get().DeleteBackward();
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        Keyboard::Get().Type("\n");
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL hands over a copy of the clipboard, which has to be freed with SDL_free once it has
        // been typed.
        char* pasted = SDL_GetClipboardText();
        Keyboard::Get().Type(pasted);
        SDL_free(pasted);
    }
}

void ForwardKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // This comes before the test for a press because letting go of an arrow changes the tilt too.
    if (IsArrow(key) && !event.repeat) SendTilt();
    if (event.state != SDL_PRESSED) return;

    // Escape is tested before the focus, so it works as the back key even while text is being
    // edited.
    if (key == SDLK_ESCAPE) {
        if (!event.repeat) Keyboard::Get().PressBack();
    } else if (Keyboard::Get().getFocus()) {
        EditText(event.keysym);
    } else if (key == SDLK_i && !event.repeat) {
        HSStatic::CallMainThread("JumpPage", R"(["social"])");
    }
}

void ForwardMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point view = MouseToView(event.x, event.y, window);
    if (event.state == SDL_PRESSED) {
        TouchDispatcher::Get().Begin(kMouseTouch, view);
    } else {
        TouchDispatcher::Get().End(kMouseTouch, view);
    }
}

void ForwardFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad is a mouse
    const int id = static_cast<int>(event.fingerId);
    const Point view = ShareToView({event.x, event.y}, window);
    switch (event.type) {
        case SDL_FINGERDOWN: return TouchDispatcher::Get().Begin(id, view);
        case SDL_FINGERMOTION: return TouchDispatcher::Get().Move(id, view);
        // Only SDL_FINGERUP is left here, since Forward passes on no other type.
        default: return TouchDispatcher::Get().End(id, view);
    }
}

// EnterForeground can be called without a minimise before it, for instance when the window is
// first shown or is maximised.
void ForwardWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Director::Get().EnterBackground();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Director::Get().EnterForeground();
        default: return;
    }
}

}  // namespace

void Forward(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ForwardMouseButton(event.button, window);
        case SDL_MOUSEMOTION:
            return TouchDispatcher::Get().Move(kMouseTouch, MouseToView(event.motion.x, event.motion.y, window));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ForwardFinger(event.tfinger, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ForwardKey(event.key);
        case SDL_TEXTINPUT: return Keyboard::Get().Type(event.text.text);
        case SDL_WINDOWEVENT: return ForwardWindowChange(event.window);
        default: return;
    }
}

}  // namespace desktop
