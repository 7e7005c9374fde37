#pragma once

#include <string>
#include <vector>

#include "core/Job.h"
#include "pictures/Image.h"
#include "pictures/Manifest.h"

namespace packer {

struct Picture {
    std::string name;
    Image image;
};

/// Draws the pictures of the manifest that is the job's source.
std::vector<Picture> DrawPictures(Job& job, const std::vector<PictureOrder>& orders);

/// Turns a manifest into a sheet or into loose files.
void MakePictures(Job& job);

}  // namespace packer
