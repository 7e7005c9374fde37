#pragma once

#include <string>
#include <vector>

#include "core/Json.h"

namespace packer {

/// Which frame of its animation a picture is. A still picture is frame 0 of 1.
struct Frame {
    int index = 0, count = 1;
};

/// One picture to make, with everything it inherits and every `$n` filled in.
struct PictureOrder {
    std::string name;
    Json keys;
    Frame frame;
    bool pressed = false;
};

/// Flattens a manifest's nested entries and expands the braces in their names.
std::vector<PictureOrder> ListPictures(const Json& manifest);

}  // namespace packer
