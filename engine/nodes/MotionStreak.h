#pragma once

#include <string>
#include <vector>

#include "nodes/Node.h"

namespace engine {

/// A fading ribbon through the positions that the node has had. The picture's vertical axis runs along it.
class MotionStreak : public Node {
public:
    /// A point lasts `fadeSeconds`, and a new one is laid once the node has moved `minSegment`. Null when the picture
    /// cannot be loaded.
    static MotionStreak* New(float fadeSeconds, float minSegment, float width, Color color, const std::string& file);

    /// Forgets the ribbon, so that the next position starts a new one.
    void Reset() { points_.clear(); }

    void onEnter() override;
    void update(float dt) override;
    void draw() override;

private:
    struct Mark {
        Point position;
        float strength;  ///< from 1 when laid to 0
    };

    Point EdgeOffset(std::size_t index) const;

    std::vector<Mark> points_;
    Retained<Texture> texture_;
    float fadeSeconds_ = 1;
    float minSegment_ = 1;
    float width_ = 1;
};

}  // namespace engine
