#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace packer {

/// The value at `position`, 0 to 1, on straight lines through evenly spread values.
inline double Interpolate(const std::vector<double>& values, double position) {
    const double place = std::clamp(position, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

}  // namespace packer
