/*
 * Holds pictures as premultiplied pixels and links them to the graphics libraries. FromSvg lets
 * librsvg draw through cairo straight into the pixel array, Draw and FindInk work on that array,
 * and Encode converts it for gdk-pixbuf to write as a file. The two Measure functions ask librsvg
 * for extents without drawing anything. Errors that the libraries report through GError are turned
 * into exceptions by ThrowIfSet.
 */
#include "pictures/Image.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

#include "core/Error.h"
#include "core/Text.h"

namespace packer {
namespace {

template <typename Type>
using Owned = std::unique_ptr<Type, decltype(&g_object_unref)>;

// Alpha below this counts as empty, so the faint outer fringe of a blur does not widen the ink
// box.
constexpr int kFaintestInk = 6;

void ThrowIfSet(GError* error) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw Error(message);
}

Owned<RsvgHandle> OpenSvg(const std::string& svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    ThrowIfSet(error);
    return {handle, g_object_unref};
}

}  // namespace

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
    if (width < 1 || height < 1) throw Error(Join("a picture cannot be ", width, " x ", height));
    // The cast comes before the multiplication, which is thus done in size_t and not in int.
    pixels_.assign(static_cast<size_t>(width) * height, fill);
}

Image Image::FromSvg(const std::string& svg, int width, int height) {
    const auto handle = OpenSvg(svg);
    Image image(width, height);
    // cairo writes into the image's own memory. This works because a Pixel is four bytes and rows
    // follow each other without padding, so the stride is width * 4.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(image.pixels_.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Context and surface are released before the error is looked at, so a throw leaks neither,
    // and drawing has ended before the image is returned.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);
    return image;
}

void Image::Draw(const Image& other, int left, int top) {
    // Whatever reaches past the right or bottom edge is cut off. `left` and `top` must not be
    // negative, as nothing is cut there.
    for (int y = 0; y < std::min(other.height_, height_ - top); ++y) {
        for (int x = 0; x < std::min(other.width_, width_ - left); ++x) {
            const Pixel over = other.At(x, y);
            Pixel& under = At(left + x, top + y);
            for (const auto channel : {&Pixel::blue, &Pixel::green, &Pixel::red, &Pixel::alpha}) {
                // With premultiplied pixels the upper one is added as it is, and the lower one
                // shows through by what is left: 128 at alpha 128 over 255 gives 128 + 127 = 255.
                under.*channel = over.*channel + under.*channel * (255 - over.alpha) / 255;
            }
        }
    }
}

Box Image::FindInk() const {
    // The edges start inside out so that the first inked pixel sets them all. Right and bottom are
    // exclusive: a lone pixel at (3, 5) gives a box at 3, 5 with sides of 1.
    double left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).alpha < kFaintestInk) continue;
            left = std::min<double>(left, x);
            top = std::min<double>(top, y);
            right = std::max<double>(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > 0 ? Box{left, top, right - left, bottom - top} : Box{};
}

std::string Image::Encode(const std::string& name) const {
    const bool isJpeg = name.ends_with(".jpg");
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const Pixel& pixel : pixels_) {
        // JPEG has no alpha, so its channels keep their premultiplied values, which amounts to a
        // black background. For PNG the alpha is divided out again; clear pixels use 255 to avoid
        // dividing by zero.
        const int alpha = isJpeg || pixel.alpha == 0 ? 255 : pixel.alpha;
        for (const int channel : {pixel.red, pixel.green, pixel.blue}) {
            // Half the divisor is added to round to nearest: 64 at alpha 128 gives 16384 / 128 =
            // 128.
            bytes.push_back(std::min(255, (channel * 255 + alpha / 2) / alpha));
        }
        if (!isJpeg) bytes.push_back(pixel.alpha);
    }
    // The pixbuf uses `bytes` without copying or owning it, so the vector has to outlive it.
    const Owned<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, !isJpeg, 8, width_,
                                                           height_, width_ * (isJpeg ? 3 : 4), nullptr, nullptr),
                                  g_object_unref);
    gchar* buffer = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &length, isJpeg ? "jpeg" : "png", &error,
                              isJpeg ? "quality" : "compression", isJpeg ? "93" : "3", nullptr);
    ThrowIfSet(error);
    std::string file(buffer, length);
    g_free(buffer);
    return file;
}

Box MeasureElement(const std::string& svg, const std::string& id) {
    RsvgRectangle ink{};
    GError* error = nullptr;
    // The temporary handle lives until the end of this statement, which is long enough for the
    // call.
    rsvg_handle_get_geometry_for_element(OpenSvg(svg).get(), ("#" + id).c_str(), &ink, nullptr, &error);
    ThrowIfSet(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Box MeasureDocument(const std::string& svg) {
    const auto handle = OpenSvg(svg);
    RsvgRectangle viewport{}, ink{};
    // Taking the document's own size as the viewport keeps the extents in its pixel units, without
    // scaling.
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height);
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace packer
