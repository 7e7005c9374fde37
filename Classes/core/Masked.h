#pragma once

#include <cstdlib>

/// An amount that never stands in memory as itself, so that a memory scanner cannot find it: every store adds a fresh
/// random mask.
class Masked {
public:
    explicit Masked(float amount = 0) { set(amount); }

    float get() const { return held_ - static_cast<float>(mask_); }
    void set(float amount) {
        mask_ = static_cast<int>(lrand48() % kMasks);
        held_ = amount + static_cast<float>(mask_);
    }

    float getHeld() const { return held_; }
    int getMask() const { return mask_; }

private:
    static constexpr int kMasks = 10000;

    float held_ = 0;
    int mask_ = 0;
};
