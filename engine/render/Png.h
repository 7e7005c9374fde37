#pragma once

#include <optional>
#include <string_view>

#include "base/Geometry.h"

namespace engine {

inline constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// The size of the picture, when `file` is a whole PNG whose checksums are all right. Far quicker than decoding it.
std::optional<Size> CheckPng(std::string_view file);

}  // namespace engine
