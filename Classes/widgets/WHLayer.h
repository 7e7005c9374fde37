#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "mirel/ObjectArray.h"
#include "nodes/Layer.h"

class WHCountDownTimer;

/// A layer with a touch priority of its own, which can tell whether a touch falls on it. The base of the buttons.
class WHLayer : public Layer {
public:
    ~WHLayer() override;

    /// Whether the touch is within the touch rectangle, edges included, and that spot is neither hidden nor clipped.
    bool isTouchInside(const Touch& touch) const;

    /// In the layer's own space. The all-zero rectangle stands for the content box.
    Rect getTouchRect() const { return touchRect_; }
    void setTouchRect(const Rect& rect) { touchRect_ = rect; }
    int getTouchPriority() const { return touchPriority_; }

    /// Takes a touch in progress away from whoever holds it.
    void claimTouch(const Touch& touch);
    void unclaimTouch(const Touch& touch);

    /// Registered timers are ticked once a second.
    void registerCountDownTimer(WHCountDownTimer* timer);
    void unregisterCountDownTimer(WHCountDownTimer* timer);
    void onCountDownTick(float dt);

    /// Loads a sheet. Its frames stay cached even without `keep`, as other layers may be showing them.
    void loadPlist(const std::string& name, bool keep);

protected:
    /// Sizes the layer, places it by its anchor and switches its touches on. The priority must be positive.
    void InitTouchArea(Size size, int priority, bool swallows);
    void RegisterForTouches() override;

private:
    int touchPriority_ = 0;
    bool swallows_ = false;
    Rect touchRect_;
    Retained<ObjectArray<WHCountDownTimer*>> countDownTimers_;  ///< null until the first is registered
    std::vector<std::string> loadedSheets_;
};
