/*
 * Changes finished pictures pixel by pixel. Gild, MakeGrey and Darken work in place and supply
 * only a colour function; Recolor runs it over the pixels and takes care of the premultiplied
 * alpha. Mirrored, Squeezed and TurnedClockwise leave their input alone and build a new image by
 * computing, for each new pixel, where it comes from in the old one.
 */
#include "pictures/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace packer {
namespace {

/// Red, green and blue from 0 to 255, not premultiplied.
using Color = std::array<double, 3>;

// From dark to light, spread evenly over the lightness range; Gild relies on that order.
constexpr std::array<Color, 7> kGoldShades{
    {{58, 26, 0}, {128, 66, 4}, {222, 138, 12}, {255, 190, 36}, {255, 220, 72}, {255, 240, 150}, {255, 254, 232}}};
constexpr double kPressedBrightness = 0.78;

template <typename Change>
void Recolor(Image& image, const Change& change) {
    for (Pixel& pixel : image.getPixels()) {
        // Skipping clear pixels also avoids a division by zero below.
        if (pixel.alpha == 0) continue;
        const double cover = pixel.alpha / 255.0;
        // Undoes the premultiplying: red 64 under alpha 128 is a true red of 127.5.
        const Color color = change(Color{pixel.red / cover, pixel.green / cover, pixel.blue / cover});
        const auto store = [&](double value) { return static_cast<uint8_t>(std::min(value, 255.0) * cover); };
        // A Pixel lists blue first and a Color red first, hence the reversed indexes.
        pixel = {store(color[2]), store(color[1]), store(color[0]), pixel.alpha};
    }
}

double Lightness(const Color& color) { return std::min(255.0, 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2]); }

Color Mix(const Color& from, const Color& to, double share) {
    return {std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share), std::lerp(from[2], to[2], share)};
}

}  // namespace

void Gild(Image& image) {
    Recolor(image, [](const Color& color) {
        const double place = Lightness(color) / 255 * (kGoldShades.size() - 1);
        // White has place 6, and the limit makes it shade 5 with a share of 1, so `shade + 1`
        // stays inside the table. A lightness of 100 has place 2.35 and lies 35% of the way from
        // shade 2 to shade 3.
        const size_t shade = std::min(static_cast<size_t>(place), kGoldShades.size() - 2);
        return Mix(kGoldShades[shade], kGoldShades[shade + 1], place - static_cast<double>(shade));
    });
}

void MakeGrey(Image& image) {
    Recolor(image, [](const Color& color) {
        const double lightness = Lightness(color);
        return Color{lightness, lightness, lightness};
    });
}

void Darken(Image& image) {
    // Mixing from black scales each channel, so 200 becomes 156.
    Recolor(image, [](const Color& color) { return Mix({}, color, kPressedBrightness); });
}

Image Mirrored(const Image& image, bool leftToRight) {
    const int width = image.getWidth(), height = image.getHeight();
    return Image::Generate(width, height, [&](int x, int y) {
        return leftToRight ? image.At(width - 1 - x, y) : image.At(x, height - 1 - y);
    });
}

Image Squeezed(const Image& image, int width, int height) {
    if (width == image.getWidth() && height == image.getHeight()) return image;
    const double across = 1.0 * image.getWidth() / width, down = 1.0 * image.getHeight() / height;
    // The length of a source cell that lies within a span. Going from 3 columns to 2, the second
    // new pixel spans 1.5 to 3 and takes half of column 1 and all of column 2.
    const auto overlap = [](int cell, double from, double length) {
        return std::min(cell + 1.0, from + length) - std::max(cell + 0.0, from);
    };
    return Image::Generate(width, height, [&](int x, int y) {
        const double left = x * across, top = y * down;
        Pixel mean;
        // Averaging premultiplied channels weights each colour by its alpha, so clear pixels do
        // not tint the edges.
        for (const auto channel : {&Pixel::blue, &Pixel::green, &Pixel::red, &Pixel::alpha}) {
            double sum = 0;
            // The test against the image's height guards against `top + down` being rounded to
            // just past the last row.
            for (int row = static_cast<int>(top); row < top + down && row < image.getHeight(); ++row) {
                for (int column = static_cast<int>(left); column < left + across && column < image.getWidth();
                     ++column) {
                    sum += image.At(column, row).*channel * overlap(column, left, across) * overlap(row, top, down);
                }
            }
            mean.*channel = static_cast<uint8_t>(std::lround(sum / (across * down)));
        }
        return mean;
    });
}

Image TurnedClockwise(const Image& image) {
    return Image::Generate(image.getHeight(), image.getWidth(),
                           [&](int x, int y) { return image.At(y, image.getHeight() - 1 - x); });
}

}  // namespace packer
