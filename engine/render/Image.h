#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {

/// Pixels in memory, top row first. Unlike every other `Color`, theirs have the alpha multiplied in.
class Image {
public:
    Image() = default;
    /// A transparent image.
    Image(int width, int height);

    /// Decodes a package resource or an absolute path by its content. Nothing when it is missing or damaged.
    static std::optional<Image> Load(const std::string& name);
    /// Writes a JPEG (without alpha) when the path ends in ".jpg", else a PNG.
    bool Save(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    std::span<Color> getPixels() { return pixels_; }
    std::span<const Color> getPixels() const { return pixels_; }
    /// `y` counts from the top.
    Color& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Color At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
