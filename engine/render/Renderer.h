#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Forward.h"
#include "base/Geometry.h"
#include "base/Object.h"
#include "render/Texture.h"

namespace engine {

/// A corner of a quad, in points of the render target. Its colour has the alpha multiplied in, so a colour with an
/// alpha of 0 adds light instead of covering.
struct Vertex {
    Point position;
    Point texCoord;
    Color color;
};

/// `color` with its own alpha replaced by `opacity` and multiplied in.
constexpr Color Premultiply(Color color, std::uint8_t opacity) {
    if (opacity == 255) return {color.r, color.g, color.b};
    const auto scale = [opacity](int channel) { return static_cast<std::uint8_t>((channel * opacity + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

enum class Blend {
    kPremultiplied,  ///< one, one minus source alpha: the usual function
    kStraight,       ///< source alpha, one minus source alpha
};

/// Collects quads into one stream and submits it whenever texture, program, blend, scissor or target changes.
class Renderer {
public:
    static Renderer& Get() { return instance_; }

    // Drawing, inside a node's `visit` or `draw`.

    /// Maps the space of the node being drawn to the target.
    const Transform& getTransform() const { return *transform_; }

    /// Room for one quad, whose corners go round it in order. A null program is the usual one.
    Vertex* AddQuad(Texture* texture, Program* program = nullptr) {
        if (texture != texture_ || program != program_ || next_ == end_) StartBatch(texture, program);
        return std::exchange(next_, next_ + 4);
    }
    /// Draws `source` (pixels from the texture's top-left corner) over `place` (in the current node's space).
    void DrawRect(Texture* texture, const Rect& source, const Rect& place, Color premultiplied,
                  Program* program = nullptr);
    /// The same in the target's space: a parallelogram from `corner` along `across` and `up`, showing the texture
    /// coordinates from `low` (top-left) to `high` (bottom-right).
    void DrawQuad(Texture* texture, Program* program, Point corner, Point across, Point up, Point low, Point high,
                  Color premultiplied);

    /// A convex polygon, and a closed outline one point wide. `color` reaches the blend function as it stands.
    void DrawSolidPolygon(std::span<const Point> points, Color color);
    void DrawOutline(std::span<const Point> points, Color color);

    bool isBlending() const { return blending_; }
    void setBlending(bool enabled);
    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend);
    /// Limits drawing to a rectangle of the target, cut to whole points; nothing switches the limit off.
    void setScissor(const std::optional<Rect>& box);

    // Hosts and tools.

    /// While discarding, every draw pass runs and is counted but nothing is submitted for the window.
    bool isDiscarding() const { return discarding_; }
    void setDiscarding(bool discarding) { discarding_ = discarding; }
    /// Draw calls of the last frame.
    int getDrawCalls() const { return drawCalls_; }
    /// The last frame that was really drawn.
    Image ReadFrame();
    /// Scales the last frame into a window of this many pixels, with bars where the shapes differ.
    void Present(Size window);
    /// Maps a pixel of such a window (y down) to a view location on the target (y down).
    Point WindowToView(Point pixel, Size window) const;

    // The engine's own.

    bool Start(Size size);
    void Stop();
    void BeginFrame();
    void EndFrame();
    void Flush();
    /// Counts up each time the context is a new one; device objects of an earlier one are gone.
    int getContext() const { return context_; }
    /// Finds out whether the context was lost, and if so starts again in the current one.
    void CheckContext();
    /// Sets what `getTransform` gives, which must outlive its use, and returns the previous one.
    const Transform* ExchangeTransform(const Transform* transform) { return std::exchange(transform_, transform); }
    /// Runs `paint` with a cleared `texture` as the target, for real even while discarding, and returns the pixels.
    Image PaintInto(Texture* texture, const std::function<void()>& paint);

private:
    void StartBatch(Texture* texture, Program* program);
    void MakeDeviceObjects();
    bool Aim(Texture* target);
    Image ReadTarget();
    Rect Letterbox(Size window) const;
    void Submit(int quads);

    static Renderer instance_;
    static constexpr Transform kIdentity{};

    Vertex* next_ = nullptr;
    Vertex* end_ = nullptr;
    const Transform* transform_ = &kIdentity;
    Retained<Texture> texture_;
    Retained<Program> program_;
    std::vector<Vertex> stream_;

    Retained<Program> usualProgram_;
    Retained<Texture> white_;
    Retained<Texture> frame_;
    Texture* target_ = nullptr;  ///< null while drawing to the window
    Size targetSize_;
    unsigned framebuffer_ = 0;
    unsigned indexBuffer_ = 0;

    std::optional<Rect> scissor_;
    Blend blend_ = Blend::kPremultiplied;
    bool blending_ = true;
    bool discarding_ = false;
    int context_ = 0;
    int drawCalls_ = 0;
    int callsSoFar_ = 0;
};

inline void Renderer::DrawRect(Texture* texture, const Rect& source, const Rect& place, Color premultiplied,
                               Program* program) {
    const Point step = texture->getPixelStep();
    const float left = source.origin.x * step.x;
    const float right = source.getMaxX() * step.x;
    const float top = source.origin.y * step.y;
    const float bottom = source.getMaxY() * step.y;

    DrawQuad(texture, program, transform_->Apply(place.origin), transform_->xAxis * place.size.width,
             transform_->yAxis * place.size.height, {left, top}, {right, bottom}, premultiplied);
}

inline void Renderer::DrawQuad(Texture* texture, Program* program, Point corner, Point across, Point up, Point low,
                               Point high, Color premultiplied) {
    Vertex* quad = AddQuad(texture, program);
    quad[0] = {corner, {low.x, high.y}, premultiplied};
    quad[1] = {corner + across, high, premultiplied};
    quad[2] = {corner + across + up, {high.x, low.y}, premultiplied};
    quad[3] = {corner + up, low, premultiplied};
}

}  // namespace engine
