/*
 * Paints a node into a texture and keeps the pixels in an image that the texture's own function
 * copies from, with a sprite made to show the result.
 */
#include "nodes/RenderTexture.h"

#include "nodes/Sprite.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace engine {

RenderTexture* RenderTexture::New(int width, int height) {
    constexpr int kLargestSide = 8192;
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return nullptr;

    auto* target = Create<RenderTexture>();
    target->image_ = std::make_shared<Image>(width, height);
    const Size size{width, height};
    target->texture_ = Create<Texture>("", size, [image = target->image_] { return *image; });
    target->sprite_ = Sprite::NewWithTexture(target->texture_, {{}, size});
    return target;
}

void RenderTexture::Capture(Node* node) {
    // Keeps the node alive until the visit is over.
    const Retained<Node> subject = node;
    *image_ = Renderer::Get().PaintInto(texture_, [&] { subject->visit(); });
}

}  // namespace engine
