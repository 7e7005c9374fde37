#pragma once

#include <cstdlib>

/// A draw from 0 to `bound` - 1; 0, without a draw, when that range is empty.
inline int gDrawBelow(long bound) { return bound > 0 ? static_cast<int>(lrand48() % bound) : 0; }
