#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packer {

/// Premultiplied, in the byte order of a cairo surface on a little-endian machine.
struct Pixel {
    uint8_t blue = 0, green = 0, red = 0, alpha = 0;
};

/// In a drawing's units or in pixels; y grows downwards.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// Rows of pixels from the top-left corner.
class Image {
public:
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Pixel fill = {});
    /// Draws an SVG document whose units are pixels.
    static Image FromSvg(const std::string& svg, int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }
    std::vector<Pixel>& getPixels() { return pixels_; }

    /// Blends `other` over this image with its top-left corner at (left, top).
    void Draw(const Image& other, int left, int top);
    /// The smallest box round everything visible; without width if there is nothing.
    Box FindInk() const;

    /// A new image whose pixel (x, y) is `pixelAt(x, y)`.
    template <typename Source>
    static Image Generate(int width, int height, const Source& pixelAt) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.At(x, y) = pixelAt(x, y);
        }
        return image;
    }

    /// A JPEG file if the name ends in ".jpg", otherwise a PNG file.
    std::string Encode(const std::string& name) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

/// The extent of an SVG document's element, stroke included, without the transforms round it.
Box MeasureElement(const std::string& svg, const std::string& id);
/// The extent of a whole SVG document's shapes; filters and clipping are not taken into account.
Box MeasureDocument(const std::string& svg);

}  // namespace packer
