#pragma once

#include <utility>

#include "core/BaseLayer.h"
#include "mirel/Placement.h"
#include "widgets/Factories.h"

/// What the menu's small dialogs share: a button closes them only after a moment, so that it is seen to spring back.
class MenuDialog : public BaseLayer {
protected:
    void AddBackButton(ButtonSelector action) {
        Button* back = gNewShopBack(this, std::move(action), getTouchProity() - 1, kUnguarded);
        Put(this, back, {getWidth(), 0}, kBottomRight);
    }

    void CloseSoon() { ScheduleOnce(&BaseLayer::QuitCallback, kCloseDelay); }
    bool isClosing() const { return isScheduled(&BaseLayer::QuitCallback); }

private:
    static constexpr float kCloseDelay = 0.1f;
};
