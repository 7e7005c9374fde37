#pragma once

#include <string>

#include "mirel/Selector.h"
#include "nodes/BitmapLabel.h"

/// The kind of label that a `WHLayer` ticks once a second. It does not count by itself, and no screen shows one.
class WHCountDownTimer : public BitmapLabel {
public:
    /// Always null.
    static WHCountDownTimer* countDownTimerWithDuration(unsigned /*seconds*/, const std::string& /*text*/,
                                                        Object* /*target*/, const Selector<Object>& /*callback*/) {
        return nullptr;
    }
    virtual bool initWithDuration(unsigned /*seconds*/, const std::string& /*text*/, Object* /*target*/,
                                  const Selector<Object>& /*callback*/) {
        return true;
    }
    virtual void tick() {}
};
