// The quad stream. RendererTarget.cpp has the render target and the window.
#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "render/Image.h"
#include "render/Program.h"
#include "render/Texture.h"

namespace engine {
namespace {

/// As many as 16-bit indices can reach.
constexpr int kMaxQuads = 16384;

constexpr char kUsualFragmentSource[] = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); })";

Image WhitePixel() {
    Image image(1, 1);
    image.At(0, 0) = kWhite;
    return image;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Renderer Renderer::instance_;

// The order matters: the context number goes up before the program records it, and the stream gets
// its final size before `MakeDeviceObjects` gives its address to GL. False when the usual program
// does not build or the frame cannot be drawn to.
bool Renderer::Start(Size size) {
    ++context_;
    usualProgram_ = Program::New(kUsualFragmentSource);
    if (!usualProgram_) return false;

    stream_.resize(std::size_t{kMaxQuads} * 4);
    next_ = stream_.data();
    end_ = next_ + stream_.size();
    white_ = CreateRetained<Texture>("", Size{1, 1}, WhitePixel);
    frame_ = CreateRetained<Texture>("", size, [] { return Image{}; });
    MakeDeviceObjects();
    return Aim(frame_);
}

void Renderer::Stop() {
    if (framebuffer_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    const int context = context_;
    *this = {};
    context_ = context + 1;  // whatever outlives the run must leave the device alone
}

// The usual program is the probe: once GL no longer knows its handle, the context counts as lost.
// The raised number makes other programs build again at their next `Use`.
void Renderer::CheckContext() {
    if (usualProgram_->isAlive()) return;
    ++context_;
    MakeDeviceObjects();
}

void Renderer::MakeDeviceObjects() {
    std::vector<GLushort> indices;
    // Two triangles share a diagonal of each quad; quad 1 gets 4, 5, 6 and 4, 6, 7. The last index
    // is 16383 * 4 + 3 = 65535, the largest that fits 16 bits.
    for (int quad = 0; quad < kMaxQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    // These are addresses inside `stream_`, not offsets into a vertex buffer, so the vector must
    // not reallocate while they are in use.
    const Vertex& first = stream_.front();
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);

    glDisable(GL_DITHER);
    glGenFramebuffers(1, &framebuffer_);
}

// The flush comes first because the quads already collected still need the old texture and
// program. It also makes room when the stream is full.
void Renderer::StartBatch(Texture* texture, Program* program) {
    Flush();
    texture_ = texture;
    program_ = program;
}

void Renderer::Flush() {
    const int quads = static_cast<int>(next_ - stream_.data()) / 4;
    if (quads == 0) return;
    // Rewinding does not disturb the vertices: `Submit` draws from the start of the stream by
    // count, and nothing is added until it returns.
    next_ = stream_.data();
    ++callsSoFar_;
    if (!discarding_) Submit(quads);
}

void Renderer::Submit(int quads) {
    (program_ ? program_ : usualProgram_)->Use(targetSize_);
    glBindTexture(GL_TEXTURE_2D, texture_->getHandle());

    Switch(GL_BLEND, blending_);
    // Only the colour factor follows the blend mode; alpha adds up in the same way in both.
    glBlendFuncSeparate(blend_ == Blend::kStraight ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_SCISSOR_TEST, scissor_.has_value());
    if (scissor_) {
        constexpr float kReach = 1e6f;
        // Converting a float that does not fit an int is undefined, so extreme boxes are clamped
        // first.
        const auto whole = [&](float value) { return static_cast<GLint>(std::clamp(value, -kReach, kReach)); };
        const GLint height = std::max(0, whole(scissor_->size.height));
        // Rows count from the top of the target, so y is turned over: a box at y = 10 with height
        // 20 on a target 100 high starts at row 70. Negative sizes, which GL refuses, become 0.
        glScissor(whole(scissor_->origin.x), whole(targetSize_.height) - whole(scissor_->origin.y) - height,
                  std::max(0, whole(scissor_->size.width)), height);
    }
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
}

// Fewer than three points draw nothing. Five points give the quads 0, 1, 2, 3 and 0, 3, 4, 4,
// where the repeated last point leaves the second triangle without area.
void Renderer::DrawSolidPolygon(std::span<const Point> points, Color color) {
    // A fan, two triangles to a quad.
    for (std::size_t i = 1; i + 1 < points.size(); i += 2) {
        Vertex* quad = AddQuad(white_);
        for (const std::size_t corner : {std::size_t{0}, i, i + 1, std::min(i + 2, points.size() - 1)}) {
            *quad++ = {transform_->Apply(points[corner]), {}, color};
        }
    }
}

void Renderer::DrawOutline(std::span<const Point> points, Color color) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point from = transform_->Apply(points[i]);
        const Point to = transform_->Apply(points[(i + 1) % points.size()]);
        // Coinciding points would make the distance below 0 and divide by it.
        if (from == to) continue;
        // Half a point long and square to the edge: from (0, 0) to (4, 0) it is (0, 4) / 8 = (0,
        // 0.5). The ends are already transformed, so the node's scale does not change the line's
        // width.
        const Point side = Point{from.y - to.y, to.x - from.x} / (2 * Distance(from, to));
        Vertex* quad = AddQuad(white_);
        for (const Point corner : {from - side, to - side, to + side, from + side}) *quad++ = {corner, {}, color};
    }
}

// Collected quads belong to the old setting and must go out before it changes; an equal value
// keeps the batch together. `setBlend` and `setScissor` follow the same rule.
void Renderer::setBlending(bool enabled) {
    if (enabled != blending_) Flush();
    blending_ = enabled;
}

void Renderer::setBlend(Blend blend) {
    if (blend != blend_) Flush();
    blend_ = blend;
}

void Renderer::setScissor(const std::optional<Rect>& box) {
    if (box != scissor_) Flush();
    scissor_ = box;
}

}  // namespace engine
