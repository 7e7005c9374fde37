#include "nodes/RadialTimer.h"

#include <algorithm>

#include "render/Renderer.h"
#include "render/SpriteFrame.h"

namespace engine {
namespace {

/// Where the ray from the centre of a box, at an angle clockwise from twelve o'clock, meets its edge.
Point RimAt(float radians, Size size) {
    const Point half = size.getCentre();
    const Point ray{std::sin(radians), std::cos(radians)};
    return half + ray / std::max(std::abs(ray.x) / half.x, std::abs(ray.y) / half.y);
}

}  // namespace

RadialTimer* RadialTimer::New(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* timer = Create<RadialTimer>();
    timer->frame_ = frame;
    timer->setContentSize(frame->getSize());
    timer->setAnchor({0.5f, 0.5f});
    return timer;
}

void RadialTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0; }

void RadialTimer::draw() {
    Renderer& renderer = Renderer::Get();
    const Rect& source = frame_->getRect();
    const Point step = frame_->getTexture()->getPixelStep();
    const auto vertex = [&](Point point) {
        return Vertex{renderer.getTransform().Apply(point),
                      {(source.origin.x + point.x) * step.x, (source.getMaxY() - point.y) * step.y},
                      Premultiply(getColor(), getOpacity())};
    };

    // One quad for each quarter begun: the centre, the quarter's first ray, its corner if passed, and its last ray.
    constexpr float kQuarter = kPi / 2;
    const float sweep = percentage_ / 100 * 2 * kPi;
    const float diagonal = std::atan2(source.size.width, source.size.height);
    for (int quarter = 0; quarter < 4 && quarter * kQuarter < sweep; ++quarter) {
        const float from = quarter * kQuarter;
        const float to = std::min(sweep, from + kQuarter);
        const float corner = from + (quarter % 2 == 0 ? diagonal : kQuarter - diagonal);
        Vertex* quad = renderer.AddQuad(frame_->getTexture());
        *quad++ = vertex(source.size.getCentre());
        for (const float angle : {from, std::min(corner, to), to}) *quad++ = vertex(RimAt(angle, source.size));
    }
}

}  // namespace engine
