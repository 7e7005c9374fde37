#pragma once

#include <string>
#include <vector>

#include "Prelude.h"

/// How a doll, a collect item or a torpedo tumbles behind the menu. Lengths are pixels of its picture.
struct JarOutline {
    float sizeFactor;            ///< 2 shows it at about its picture's size
    std::vector<Point> corners;  ///< convex, from the picture's centre; empty for a disc
    float radius = 0;
};

/// The outline of the frame `name` (without ".png"); a general one when it has none of its own.
const JarOutline& gJarOutline(const std::string& name);
