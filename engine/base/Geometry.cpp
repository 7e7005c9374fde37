/*
 * Works out the inverse of an affine map and the upright box around a mapped rectangle.
 */
#include "base/Geometry.h"

#include <algorithm>

namespace engine {

Transform Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kFarAway = -1e9f;
        return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    }
    Transform inverse{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse must bring `origin` back to zero, so its own offset is the turned origin,
    // negated.
    inverse.origin = -inverse.Turn(origin);
    return inverse;
}

// The image is a parallelogram spanned by `across` and `up`; their negative parts shift the corner
// and their absolute parts add up to the size. From corner (5, 5), across (-2, 0) and up (0, 3)
// give origin (3, 5) and size 2 by 3.
Rect Transform::Bound(const Rect& rect) const {
    const Point corner = Apply(rect.origin);
    const Point across = xAxis * rect.size.width;
    const Point up = yAxis * rect.size.height;
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

}  // namespace engine
