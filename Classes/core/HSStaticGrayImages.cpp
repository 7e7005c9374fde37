// Grey copies of the dolls and collect items, kept as files in the writable folder.

#include "core/HSStatic.h"
#include "data/GlobalData.h"
#include "data/ItemIds.h"
#include "mirel/FileStore.h"
#include "mirel/Pictures.h"
#include "mirel/Strings.h"
#include "nodes/Sprite.h"
#include "render/Image.h"
#include "render/Texture.h"

namespace {

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is returned.
// "a/b.png" gives "b.png".
std::string BaseName(const std::string& name) { return name.substr(name.rfind('/') + 1); }

/// A file of the package, or else a frame of a loaded sheet.
std::optional<Image> LoadPicture(const std::string& name) {
    if (auto file = Image::Load(name)) return file;
    Sprite* frame = Sprite::NewWithFrameName(name);
    return frame ? std::optional(gSpriteToImage(frame)) : std::nullopt;
}

void MakeGray(Image& image) {
    for (Color& pixel : image.getPixels()) {
        // The weights add up to 100, so white stays 255 and the result fits a byte. Pure red gives
        // 30 * 255 / 100 = 76. Alpha is left alone.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((30 * pixel.r + 59 * pixel.g + 11 * pixel.b) / 100);
    }
}

}  // namespace

void HSStatic::AddGrayImage(const std::string& name, const Image* image) {
    const std::string path = folders_.grayImage + BaseName(name);
    // A file made earlier is kept as it is. Only the base name counts, so pictures of the same
    // name from different folders share one grey file.
    if (gIsExistFile(path)) return;

    auto copy = image ? *image : LoadPicture(name);
    if (!copy) return;
    MakeGray(*copy);
    copy->Save(path);
}

Texture* HSStatic::GetGrayImage(const std::string& name) {
    // The dictionary spares the file access within a run. A texture that fails to load is not
    // entered, so the next call tries again.
    if (Texture* known = grayImageDict_.getObjectForKey(name)) return known;

    AddGrayImage(name, nullptr);
    Texture* texture = TextureCache::Get().Load(folders_.grayImage + BaseName(name));
    if (texture) grayImageDict_.setObject(texture, name);
    return texture;
}

void HSStatic::LoadGrayImage() {
    const auto prepare = [this](const char* kind, int id) { AddGrayImage(mrFormat("%s_%d.png", kind, id), nullptr); };
    for (int doll = kFirstDoll; doll <= kLastDoll; ++doll) prepare("doll", doll);
    for (int item = kFirstDollItem; item <= kLastDollItem; ++item) prepare("collect", item);
    // An item that was prepared above costs only the check for its file.
    for (const auto& [item, recipe] : globalData_->getExchangeDict()) prepare("collect", mrToInt(item));
    prepare("collect", kCannonItem);
}
