// Where the renderer draws: the frame's target, a capture, and the window.
#include <GLES2/gl2.h>

#include <algorithm>

#include "base/Log.h"
#include "render/Image.h"
#include "render/Program.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace engine {
namespace {

// The scissor test would limit the clear as well. `Submit` sets it again for each batch.
void Clear(float alpha) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetViewport(const Rect& area) {
    glViewport(static_cast<GLint>(area.origin.x), static_cast<GLint>(area.origin.y),
               static_cast<GLsizei>(area.size.width), static_cast<GLsizei>(area.size.height));
}

}  // namespace

// Pending quads are flushed while the old target is still bound, since they belong to it. The
// framebuffer is shared, and only the texture attached to it changes.
bool Renderer::Aim(Texture* target) {
    Flush();
    target_ = target;
    targetSize_ = target->getSize();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->getHandle(), 0);
    SetViewport({{}, targetSize_});
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    LogError("Cannot draw to a target of %g x %g pixels.", targetSize_.width, targetSize_.height);
    return false;
}

void Renderer::BeginFrame() {
    callsSoFar_ = 0;
    scissor_.reset();
    // While discarding, the frame's texture is neither bound nor cleared, so `ReadFrame` still
    // finds the earlier picture.
    if (discarding_) return;
    Aim(frame_);
    Clear(1);
}

void Renderer::EndFrame() {
    // This also flushes the last batch, so it has to come before the count is taken.
    StartBatch(nullptr, nullptr);  // lets go of the last texture
    drawCalls_ = callsSoFar_;
}

Image Renderer::ReadTarget() {
    Flush();
    Image image(static_cast<int>(targetSize_.width), static_cast<int>(targetSize_.height));
    // The first row of the target is its top one, which is the order an `Image` keeps, so nothing
    // is turned over.
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.getPixels().data());
    return image;
}

Image Renderer::ReadFrame() {
    Aim(frame_);
    return ReadTarget();
}

Image Renderer::PaintInto(Texture* texture, const std::function<void()>& paint) {
    // The target is null after `Present`; the frame is then made the target afterwards.
    Texture* outerTarget = target_ ? target_ : frame_.get();
    Image image;
    if (Aim(texture)) {
        // `Aim` has just emptied the stream, so state can be exchanged without a flush.
        // `ReadTarget` empties it again before the outer state returns, so quads from `paint` are
        // drawn with the inner one.
        const bool wasDiscarding = std::exchange(discarding_, false);
        const auto outerScissor = std::exchange(scissor_, std::nullopt);
        const Transform* outerTransform = ExchangeTransform(&kIdentity);
        Clear(0);
        paint();
        image = ReadTarget();
        ExchangeTransform(outerTransform);
        scissor_ = outerScissor;
        discarding_ = wasDiscarding;
    }
    Aim(outerTarget);
    return image;
}

Rect Renderer::Letterbox(Size window) const {
    const Size frame = frame_->getSize();
    // The smaller ratio fits the whole frame: 800 x 600 in a window of 1920 x 1080 takes 1.8,
    // giving 1440 x 1080 at x = 240. The minimum of one pixel keeps `WindowToView` from dividing
    // by zero.
    const float scale = std::min(window.width / frame.width, window.height / frame.height);
    const Size shown{std::max(1.f, std::round(frame.width * scale)), std::max(1.f, std::round(frame.height * scale))};
    return {{std::floor((window.width - shown.width) / 2), std::floor((window.height - shown.height) / 2)}, shown};
}

Point Renderer::WindowToView(Point pixel, Size window) const {
    const Rect shown = Letterbox(window);
    const Size frame = frame_->getSize();
    // The box counts y from the bottom of the window and the pixel from its top, so the bar above
    // is subtracted. In the same window, pixel (960, 540) gives (400, 300); pixels on the bars
    // fall outside the frame.
    return {(pixel.x - shown.origin.x) * frame.width / shown.size.width,
            (pixel.y - (window.height - shown.getMaxY())) * frame.height / shown.size.height};
}

void Renderer::Present(Size window) {
    Flush();
    target_ = nullptr;
    // The quad is laid out in the frame's size, and the viewport does the scaling to the window.
    targetSize_ = frame_->getSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(1);
    SetViewport(Letterbox(window));

    // The window's first row is its bottom one, so the frame goes in turned over.
    setBlending(false);
    // The source starts at the lower edge with a negative height, which swaps the upper and lower
    // texture coordinates.
    DrawRect(frame_, {0, targetSize_.height, targetSize_.width, -targetSize_.height}, {{}, targetSize_}, kWhite);
    // The change flushes the quad, so it is drawn at this point, with blending still off.
    setBlending(true);
}

}  // namespace engine
