/*
 * Draws flat polygons as part of the scene. A node keeps its shapes in the order in which they
 * were appended, so later ones cover earlier ones. On each draw it gives every shape its current
 * opacity and lets it draw itself through the shared renderer, then restores the blending switch
 * as it was.
 */
#include "mirel/MRDraw.h"

#include "render/Renderer.h"

namespace mirel {

// Copies the points, so the caller's array need not outlive the call.
MRDrawPolygon::MRDrawPolygon(const Point* points, unsigned count, Color color, bool filled)
    : points_(points, points + count), filled_(filled), color_(color) {}

std::unique_ptr<MRDrawPolygon> MRDrawPolygon::NewRect(const Rect& rect, Color color, bool filled) {
    // The corners run around the rectangle in order; another order would make the outline cross
    // itself.
    const Point corners[] = {rect.origin,
                             {rect.getMaxX(), rect.origin.y},
                             {rect.getMaxX(), rect.getMaxY()},
                             {rect.origin.x, rect.getMaxY()}};
    return std::make_unique<MRDrawPolygon>(corners, std::size(corners), color, filled);
}

void MRDrawPolygon::draw() {
    Renderer& renderer = Renderer::Get();
    renderer.setBlend(Blend::kStraight);
    if (filled_) {
        renderer.DrawSolidPolygon(points_, color_);
    } else {
        renderer.DrawOutline(points_, color_);
    }
    // Goes back to premultiplied blending whatever was set before, so straight blending stays
    // limited to this polygon.
    renderer.setBlend(Blend::kPremultiplied);
}

MRDraw* MRDraw::New(Size size) {
    auto* node = Create<MRDraw>();
    node->Init(size);
    return node;
}

MRDraw* MRDraw::NewRect(Size size, Color color, bool filled) {
    MRDraw* node = New(size);
    // Drawing replaces each shape's alpha with the node's opacity, so the colour's alpha has to be
    // moved to the node: an alpha of 128 would otherwise be lost.
    node->setOpacity(color.a);
    node->AppendRect({{}, size}, color, filled);
    return node;
}

bool MRDraw::Init(Size size) {
    setContentSize(size);
    return true;
}

void MRDraw::AppendRect(const Rect& rect, Color color, bool filled) {
    shapes_.push_back(MRDrawPolygon::NewRect(rect, color, filled));
}

void MRDraw::AppendPolygon(const Point* points, unsigned count, Color color, bool filled) {
    shapes_.push_back(std::make_unique<MRDrawPolygon>(points, count, color, filled));
}

void MRDraw::setColor(Color color) {
    Node::setColor(color);
    for (Node* child : getChildren()) child->setColor(color);
}

void MRDraw::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
}

void MRDraw::draw() {
    Renderer& renderer = Renderer::Get();
    const bool wasBlending = renderer.isBlending();
    renderer.setBlending(true);
    for (const auto& shape : shapes_) {
        shape->SetOpacity(getOpacity());
        shape->draw();
    }
    renderer.setBlending(wasBlending);
}

}  // namespace mirel
