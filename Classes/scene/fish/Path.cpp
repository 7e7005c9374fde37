#include "scene/fish/Path.h"

#include <algorithm>

#include "data/PathBase.h"

namespace {

bool CanFollow(const PathItem& segment) {
    switch (segment.getType()) {
        case PathItem::kLine: return segment.getOffset() != Point{};
        case PathItem::kClockwiseArc:
        case PathItem::kCounterClockwiseArc: return segment.getRadius() != 0;
        default: return true;  // a pause of its length
    }
}

/// A point that is well off the circle goes to the place of the same height, on its own side.
float AngleOnCircle(Point spoke, float radius) {
    // Near the top of a wide circle the height says too little about the angle: a slow fish would stall there.
    constexpr float kOnCircle = 3;
    if (std::abs(spoke.getLength() - radius) < kOnCircle) return std::atan2(spoke.y, spoke.x);

    const float angle = std::asin(std::clamp(spoke.y / radius, -1.0f, 1.0f));
    return spoke.x < 0 ? (spoke.y >= 0 ? kPi : -kPi) - angle : angle;
}

}  // namespace

Path::Path(Point offset) : offset_(offset) {}

Path* Path::New(PathBase* base, Point offset) {
    auto* path = Create<Path>(offset);
    return path->Init(base) ? path : nullptr;
}

bool Path::Init(PathBase* base) {
    if (!base) return false;
    base_ = base;
    Reset();
    return true;
}

void Path::Reset() {
    curPos_ = base_->getStartPos() + offset_;
    EnterSegment(0);
}

void Path::EnterSegment(int index) {
    usingPath_ = index;
    curLength_ = 0;
    const auto& segments = base_->getPathItems();
    finished_ = segments.empty() || !CanFollow(*segments.getObjectAtIndex(index));
}

bool Path::RunLogic(float distance) {
    const auto& segments = base_->getPathItems();
    do {
        if (finished_) return true;

        const PathItem& segment = *segments.getObjectAtIndex(usingPath_);
        const auto length = static_cast<float>(segment.getLength());
        const bool ends = curLength_ + distance >= length;
        const float rest = ends ? curLength_ + distance - length : 0;
        const float used = distance - rest;
        curLength_ = ends ? length : curLength_ + used;

        switch (segment.getType()) {
            case PathItem::kLine: StepStraight(segment, used); break;
            case PathItem::kClockwiseArc: StepAround(segment, used, -1); break;
            case PathItem::kCounterClockwiseArc: StepAround(segment, used, 1); break;
            default: break;
        }

        if (ends && segments.lastObject() == &segment) {
            finished_ = true;
        } else if (ends) {
            EnterSegment(usingPath_ + 1);
        }
        distance = rest;
    } while (distance > 0);
    return false;
}

void Path::StepStraight(const PathItem& line, float distance) {
    const Point direction = line.getOffset();
    float angle = std::atan2(direction.y, direction.x);
    if (direction.x < 0 && angle < 0) angle += 2 * kPi;
    curPos_ += Direction(angle) * distance;
    rotate_ = ToDegrees(angle);
}

/// The angle is taken afresh at each step, so a cursor that arrives beside the circle is put on it.
void Path::StepAround(const PathItem& arc, float distance, float turn) {
    const auto radius = static_cast<float>(arc.getRadius());
    const Point centre = arc.getOffset() + offset_;
    const float angle = AngleOnCircle(curPos_ - centre, radius) + turn * distance / radius;

    rotate_ = ToDegrees(angle) + turn * 90;
    curPos_ = centre + Direction(angle) * radius;
}
