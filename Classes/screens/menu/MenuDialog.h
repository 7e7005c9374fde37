#pragma once

#include "core/BaseLayer.h"

/// What the menu's small dialogs share: a button closes them only after a moment, so that it is seen to spring back.
class MenuDialog : public BaseLayer {
protected:
    void CloseSoon() { ScheduleOnce(&BaseLayer::QuitCallback, kCloseDelay); }
    bool isClosing() const { return isScheduled(&BaseLayer::QuitCallback); }

private:
    static constexpr float kCloseDelay = 0.1f;
};
