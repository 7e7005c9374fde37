#pragma once

#include "widgets/ClippingNode.h"

/// A counter whose digits roll to a new value: each place is a strip of the ten digits behind the node's window.
class NumNode : public ClippingNode {
public:
    NumNode(int digitCount, int value) : digitCount_(digitCount), value_(value) {}

    /// Null when the strip's picture is missing.
    static NumNode* New(Size size, int digitCount, int value);
    bool Init(Size size);

    /// A negative value shows 0. Of one that is too long the lowest places are shown, and the rest is logged.
    void UpdateValue(int value);

    int getBitCount() const { return digitCount_; }
    int getValue() const { return value_; }

private:
    int digitCount_;
    int value_;
    float stripHeight_ = 0;
};
