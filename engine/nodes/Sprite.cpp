/*
 * Shows a rectangle of a texture as one quad. The sprite factories that take a picture end in
 * setFrame or setTextureRect, which fix the content size and the texture coordinates, and draw
 * then only combines these with the renderer's transform. A batch merely loads and holds a
 * texture.
 */
#include "nodes/Sprite.h"

#include "base/Log.h"
#include "render/Program.h"
#include "render/Renderer.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite* Sprite::NewWithFile(const std::string& file) {
    Texture* texture = TextureCache::Get().Load(file);
    return texture ? NewWithTexture(texture, {{}, texture->getSize()}) : nullptr;
}

Sprite* Sprite::NewWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = New();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::NewWithFrameName(const std::string& name) {
    SpriteFrame* frame = FrameCache::Get().Find(name);
    if (!frame) ReportMissing("frame", name);
    return NewWithFrame(frame);
}

Sprite* Sprite::NewWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = New();
    sprite->texture_ = texture;
    // The texture must be in place first, since the coordinates are worked out from its pixel
    // step.
    sprite->setTextureRect(rect);
    return sprite;
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
    frame_ = frame;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
    // The texture coordinates depend on the rectangle and the texture alone, so they are found here and not per draw.
    const Point step = texture_ ? texture_->getPixelStep() : Point{};
    // With a step of 1/256, a rectangle 64 wide from x = 32 runs from 0.125 to 0.375.
    texLow_ = {rect.origin.x * step.x, rect.origin.y * step.y};
    texHigh_ = {rect.getMaxX() * step.x, rect.getMaxY() * step.y};
}

void Sprite::setProgram(Program* program) { program_ = program; }

const std::string& Sprite::getPictureName() const {
    // Static, because a reference to it is returned.
    static const std::string kNone;
    if (frame_) return frame_->getName();
    return texture_ ? texture_->getName() : kNone;
}

void Sprite::draw() {
    // A program of the game's own may take no notice of the opacity.
    if (!texture_ || (getOpacity() == 0 && !program_)) return;
    Renderer& renderer = Renderer::Get();
    const Transform& toTarget = renderer.getTransform();
    Point corner = toTarget.origin;
    Point across = toTarget.xAxis * rect_.size.width;
    const Point up = toTarget.yAxis * rect_.size.height;
    if (flipX_) {
        // Starts from the right edge and runs left, so the quad covers the same box: a corner at
        // 100 and a width of 40 become 140 and -40.
        corner += across;
        across = -across;
    }
    renderer.DrawQuad(texture_, program_, corner, across, up, texLow_, texHigh_, getPremultipliedColor());
}

SpriteBatch* SpriteBatch::New(const std::string& file) {
    auto* batch = Create<SpriteBatch>();
    return batch->InitWithFile(file) ? batch : nullptr;
}

bool SpriteBatch::InitWithFile(const std::string& file) {
    texture_ = TextureCache::Get().Load(file);
    return texture_ != nullptr;
}

}  // namespace engine
