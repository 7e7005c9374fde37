#pragma once

#include <utility>

#include "Prelude.h"
#include "nodes/Layer.h"

/// The base of every screen and popup. It can scale the design size to the window, dim what lies behind it and swallow
/// the touches that its own buttons leave. Its creator places it by its centre.
///
///     Help* Help::New() { return Open(Create<Help>(), kHidePrevious); }
///     bool Help::Init() { BaseLayer::Init(kMask, kSwallowTouches, kWindowSized); ... }
class BaseLayer : public Layer {
public:
    static constexpr bool kKeepPrevious = false;
    static constexpr bool kHidePrevious = true;
    // The three choices of `Init`.
    static constexpr bool kMask = true;
    static constexpr bool kNoMask = false;
    static constexpr bool kSwallowTouches = true;
    static constexpr bool kPassTouches = false;
    static constexpr bool kDesignSized = true;
    static constexpr bool kWindowSized = false;

    /// Takes the next touch priority of the layer stack.
    BaseLayer();
    explicit BaseLayer(int touchProity) : touchProity_(touchProity) {}

    /// Always true. With `needScale` the layer has the design size and is scaled to the window's height.
    bool Init(bool withMask, bool consumeTouch, bool needScale);

    /// The back key; true when it was handled. Unless overridden it closes the screen.
    virtual bool ClickBack();
    /// Pops the screen and removes it from its parent. Also serves as a one-shot timer.
    void QuitCallback(float dt = 0);

    bool getNeedScale() const { return needScale_; }
    /// A screen's buttons take a slightly smaller number, so that they are served before it.
    int getTouchProity() const { return touchProity_; }
    bool getConsumeTouch() const { return consumeTouch_; }

    void onEnter() override;
    void onExit() override;
    bool TouchBegan(const Touch& /*touch*/) override { return true; }

protected:
    /// The body of a screen's `New`: runs `screen->Init(arguments...)` and pushes it. Null when `Init` fails.
    template <class Screen, class... Arguments>
    static Screen* Open(Screen* screen, bool hidePrevious, Arguments&&... arguments) {
        if (!screen->Init(std::forward<Arguments>(arguments)...)) return nullptr;
        Push(screen, hidePrevious);
        return screen;
    }

private:
    static void Push(BaseLayer* screen, bool hidePrevious);

    int touchProity_;
    bool needScale_ = false;
    bool consumeTouch_ = false;
};
