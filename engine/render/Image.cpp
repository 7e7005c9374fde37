/*
 * Turns encoded picture bytes into premultiplied RGBA pixels and back. Loading checks the chunks
 * of a PNG before decoding, brings the decoded surface to RGBA32 and multiplies alpha in row by
 * row. Saving works on a copy, with alpha divided out for a PNG but left multiplied in for a JPEG,
 * which looks like the picture laid over black. Encoding is finished before the output file is
 * opened, so a failure there leaves an existing file alone.
 */
#include "render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "platform/Files.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "render/Surface.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 90;

// A channel of 64 at alpha 128 gives 64 * 255 / 128 = 127. Alpha 0 would divide by zero, and the
// cap at 255 catches channels larger than their alpha.
Color Unmultiply(Color pixel) {
    if (pixel.a == 0) return pixel;
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / pixel.a)); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// Encodes into memory, because the encoders do not all notice a write that failed.
std::optional<std::string> Encode(SDL_Surface* surface, bool asJpeg) {
    constexpr std::size_t kHeaderRoom = 4096;
    // The memory stream cannot grow, so the room is set beforehand: a 10 x 10 RGBA surface gets
    // 400 * 2 + 4096 = 4896 bytes.
    std::string bytes(static_cast<std::size_t>(surface->pitch) * surface->h * 2 + kHeaderRoom, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const int status = asJpeg ? IMG_SaveJPG_RW(surface, stream, 0, kJpegQuality) : IMG_SavePNG_RW(surface, stream, 0);
    // The write position is the encoded length, and it must be read before the stream is closed.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return status == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {}

std::optional<Image> Image::Load(const std::string& name) {
    const auto bytes = files::Read(name);
    if (!bytes || bytes->empty()) return std::nullopt;
    if (bytes->starts_with(kPngSignature) && !CheckPng(*bytes)) return std::nullopt;  // the decoder would grumble aloud
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Surface rows may be padded, so they are stepped by the pitch; the image's own rows are
        // packed.
        const auto* row = static_cast<const Color*>(surface->pixels) + y * (surface->pitch / sizeof(Color));
        std::transform(row, row + surface->w, &image.At(0, y), [](Color pixel) {
            if (pixel.a == 0) return Color{0, 0, 0, 0};
            return pixel.a == 255 ? pixel : Premultiply(pixel, pixel.a);
        });
    }
    return image;
}

bool Image::Save(const std::string& path) const {
    if (pixels_.empty()) return false;
    const bool asJpeg = path.ends_with(".jpg");
    std::vector<Color> pixels = pixels_;
    if (!asJpeg) std::ranges::transform(pixels, pixels.begin(), Unmultiply);

    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32,
                                                             width_ * int{sizeof(Color)}, SDL_PIXELFORMAT_RGBA32));
    const auto bytes = surface ? Encode(surface.get(), asJpeg) : std::nullopt;
    if (!bytes) return false;

    std::ofstream file(path, std::ios::binary);
    file << *bytes;
    // Closing writes out what is still buffered, so a failure at that point shows in the result
    // too.
    file.close();
    return file.good();
}

}  // namespace engine
