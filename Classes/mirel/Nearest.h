#pragma once

#include <cmath>
#include <limits>

namespace mirel {

/// The value of `T` that lies nearest, going towards zero; 0 for what is no number.
template <class T>
T Nearest(double number) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(Limits::lowest())) return Limits::lowest();
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(number);
}

}  // namespace mirel
