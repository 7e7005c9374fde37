#pragma once

#include "nodes/Node.h"

namespace engine {

/// Shows a share of a picture: from twelve o'clock, clockwise about its centre, 3.6 degrees for each percent. Its
/// children are not cut.
class RadialTimer : public Node {
public:
    /// As large as the frame, anchored at its centre, at 0 percent. Null for a null frame.
    static RadialTimer* New(SpriteFrame* frame);

    float getPercentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

    void draw() override;

private:
    Retained<SpriteFrame> frame_;
    float percentage_ = 0;
};

}  // namespace engine
