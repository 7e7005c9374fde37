/*
 * Lays marks along the node's path and draws a ribbon through them that narrows and pales with
 * age. The update scheduled in onEnter weakens the marks, drops the spent ones and adds a mark
 * once the node has moved far enough; draw joins each neighbouring pair with a quad. Marks run
 * from oldest to newest, in the parent's coordinates.
 */
#include "nodes/MotionStreak.h"

#include <algorithm>

#include "render/Renderer.h"
#include "render/Texture.h"

namespace engine {

MotionStreak* MotionStreak::New(float fadeSeconds, float minSegment, float width, Color color,
                                const std::string& file) {
    Texture* texture = TextureCache::Get().Load(file);
    if (!texture) return nullptr;

    auto* streak = Create<MotionStreak>();
    streak->texture_ = texture;
    streak->fadeSeconds_ = fadeSeconds;
    // With a minimum of 0, a node at rest would lay a mark on the same spot at every update.
    streak->minSegment_ = std::max(minSegment, 1.f);
    streak->width_ = width;
    streak->setColor(color);
    return streak;
}

void MotionStreak::onEnter() {
    Node::onEnter();
    ScheduleUpdate();
}

void MotionStreak::update(float dt) {
    for (Mark& mark : points_) mark.strength -= dt / fadeSeconds_;
    std::erase_if(points_, [](const Mark& mark) { return mark.strength <= 0; });

    // The origin is where a streak stands before it is first placed, not a point of any stroke.
    const Point here = getPosition();
    if (here == Point{}) return;
    if (points_.empty() || Distance(points_.back().position, here) >= minSegment_) points_.push_back({here, 1});
}

/// From a point of the ribbon to its left edge. The ribbon narrows as it fades.
Point MotionStreak::EdgeOffset(std::size_t index) const {
    // The course runs from the previous mark to the next, or from the mark itself at either end,
    // so two adjoining quads share the same edge.
    const Point course =
        points_[std::min(index + 1, points_.size() - 1)].position - points_[index > 0 ? index - 1 : 0].position;
    const float length = course.getLength();
    if (length == 0) return {};
    // The course turned a quarter to the left, at half the faded width: a width of 8 at strength
    // 0.25 gives an offset of 2.
    return Point{-course.y, course.x} * (width_ / 2 * std::sqrt(points_[index].strength) / length);
}

void MotionStreak::draw() {
    Renderer& renderer = Renderer::Get();
    const auto vertex = [&](std::size_t index, float side) {
        const Mark& mark = points_[index];
        // The renderer's transform already contains the node's position, so it is taken off the
        // mark.
        return Vertex{renderer.getTransform().Apply(mark.position - getPosition() + EdgeOffset(index) * side),
                      {(side + 1) / 2, static_cast<float>(index) / static_cast<float>(points_.size() - 1)},
                      Premultiply(getColor(), static_cast<std::uint8_t>(getOpacity() * mark.strength))};
    };
    // Written as i + 1 because size() - 1 would wrap on an empty list. With fewer than two marks
    // nothing is drawn, and the division in vertex is not reached.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        Vertex* quad = renderer.AddQuad(texture_);
        quad[0] = vertex(i, -1);
        quad[1] = vertex(i, 1);
        quad[2] = vertex(i + 1, 1);
        quad[3] = vertex(i + 1, -1);
    }
}

}  // namespace engine
