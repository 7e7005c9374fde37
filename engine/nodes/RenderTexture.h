#pragma once

#include <memory>

#include "base/Forward.h"
#include "base/Object.h"

namespace engine {

/// An off-screen picture of a node. The picture survives the loss of the drawing context.
class RenderTexture : public Object {
public:
    /// Null when the size is not one that the device can draw to.
    static RenderTexture* New(int width, int height);

    /// Clears the picture and visits `node` once, placed as in a parent whose origin is the picture's bottom-left
    /// corner.
    void Capture(Node* node);

    /// Shows the picture, upright.
    Sprite* getSprite() const { return sprite_; }
    const Image& getImage() const { return *image_; }

private:
    std::shared_ptr<Image> image_;
    Retained<Texture> texture_;
    Retained<Sprite> sprite_;
};

}  // namespace engine
