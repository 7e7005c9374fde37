/*
 * Gives each picture file one OpenGL ES texture and uploads its pixels as late as it can. Loading
 * settles the size and stores a function that reads the file again. Asking for the handle runs
 * that function when there is no handle yet or when the renderer's context number has changed
 * since the upload. Textures that only the cache holds go at the end of a frame, and only if
 * someone asked for it.
 */
#include "render/Texture.h"

#include <GLES2/gl2.h>

#include "base/Log.h"
#include "platform/Files.h"
#include "render/Image.h"
#include "render/Png.h"
#include "render/Renderer.h"

namespace engine {
namespace {

std::optional<Image> LoadPicture(const std::string& name) {
    auto image = Image::Load(name);
    if (!image) ReportMissing("picture", name);
    return image;
}

}  // namespace

Texture::Texture(std::string name, Size size, Source source)
    : name_(std::move(name)), size_(size), pixelStep_(1 / size.width, 1 / size.height), source_(std::move(source)) {}

// A handle means nothing outside the context that made it. After a loss the same number may belong
// to another texture, so it is deleted only while the contexts match.
Texture::~Texture() {
    if (handle_ && context_ == Renderer::Get().getContext()) glDeleteTextures(1, &handle_);
}

unsigned Texture::getHandle() {
    if (!handle_ || context_ != Renderer::Get().getContext()) Upload(source_());
    return handle_;
}

void Texture::Upload(const Image& image) {
    const int width = static_cast<int>(size_.width);
    const int height = static_cast<int>(size_.height);
    // The empty image of a failed source ends up here. The replacement has exactly the expected
    // sides, so the call recurses only once.
    if (image.getWidth() != width || image.getHeight() != height) return Upload(Image(width, height));

    const int context = Renderer::Get().getContext();
    // A handle of the current context is reused, so a second upload replaces the pixels.
    if (!handle_ || context_ != context) glGenTextures(1, &handle_);
    context_ = context;
    glBindTexture(GL_TEXTURE_2D, handle_);
    // Only level 0 is uploaded, and the default minifying filter wants mipmaps, without which the
    // texture would be incomplete. OpenGL ES 2 also needs clamping when a side is not a power of
    // two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.getPixels().data());
}

TextureCache& TextureCache::Get() {
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::Load(const std::string& file) {
    const std::string name = files::ShortName(file);
    if (const auto found = textures_.find(name); found != textures_.end()) return found->second;

    // A PNG is only checked here and decoded when first drawn, so that loading the sheets of every screen is quick.
    std::optional<Size> size = CheckPng(files::Read(name).value_or(""));
    // Decoded at once only when the PNG check gives no size. The pixels are then uploaded below
    // rather than read twice.
    const std::optional<Image> image = size ? std::nullopt : LoadPicture(name);
    if (image) size = Size{image->getWidth(), image->getHeight()};
    if (!size) return nullptr;

    auto texture = CreateRetained<Texture>(name, *size, [name] { return LoadPicture(name).value_or(Image{}); });
    if (image) texture->Upload(*image);
    return textures_[name] = std::move(texture);
}

void TextureCache::EndFrame() {
    if (!std::exchange(dropWanted_, false)) return;
    // A count of one is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::RestoreAll() {
    // The handles are not needed here; asking for them uploads what the lost context took along.
    for (const auto& [name, texture] : textures_) texture->getHandle();
}

}  // namespace engine
