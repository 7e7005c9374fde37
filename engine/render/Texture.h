#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "base/Forward.h"
#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

/// A picture on the graphics device. It keeps no pixels of its own, only a way to get them again, which it uses when
/// it is first drawn and after the context was lost.
class Texture : public Object {
public:
    /// Gives the pixels; an empty image stands for a transparent one.
    using Source = std::function<Image()>;

    Texture(std::string name, Size size, Source source);
    ~Texture() override;

    /// The file's name in the package; empty for a texture that the program made.
    const std::string& getName() const { return name_; }
    /// In pixels, which for a file are points.
    Size getSize() const { return size_; }
    /// The share of the texture's width and height that one pixel takes.
    Point getPixelStep() const { return pixelStep_; }

    /// The device's name for the texture, uploading it if need be.
    unsigned getHandle();
    void Upload(const Image& image);

private:
    std::string name_;
    Size size_;
    Point pixelStep_;
    Source source_;
    unsigned handle_ = 0;
    int context_ = 0;
};

/// The textures of image files, one per file.
class TextureCache {
public:
    static TextureCache& Get();

    /// `file` is a package resource or an absolute path. Null, with one log line, when it is missing or damaged.
    Texture* Load(const std::string& file);

    /// Asks for the textures that nothing else holds to be dropped. It only leaves a note for the end of the frame,
    /// so it may be called freely.
    void DropUnused() { dropWanted_ = true; }

    /// For the director.
    void EndFrame();
    void RestoreAll();
    void Clear() { textures_.clear(); }

private:
    std::unordered_map<std::string, Retained<Texture>> textures_;
    bool dropWanted_ = false;
};

}  // namespace engine
