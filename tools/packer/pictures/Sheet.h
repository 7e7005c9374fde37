#pragma once

#include "pictures/Picture.h"

namespace packer {

/// Packs the pictures into one texture, neither trimmed nor turned, and writes it with its list of frames.
void WriteSheet(Job& job, const std::string& sheet, const std::string& textureName,
                const std::vector<Picture>& pictures);

/// The pictures in rows on sea blue, each with its name and a hairline round its frame.
Image DrawContactSheet(const std::vector<Picture>& pictures, int zoom);

}  // namespace packer
