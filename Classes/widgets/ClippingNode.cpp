/*
 * Limits drawing to a node's world rectangle by setting the renderer's scissor around the visit of
 * its children.
 */
#include "widgets/ClippingNode.h"

#include <algorithm>

#include "render/Renderer.h"

Rect mrRectMake(Point a, Point b) {
    // The corners may come in either order: (5, 8) and (2, 3) give origin (2, 3) and size 3 x 5.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

ClippingNode* ClippingNode::New(Size size) {
    auto* node = Create<ClippingNode>();
    node->setContentSize(size);
    return node;
}

Rect ClippingNode::GetShowAreaInWindow() const { return mrRectMake(ToWorld({}), ToWorld({getWidth(), getHeight()})); }

void ClippingNode::visit() {
    if (!isVisible()) return;
    Renderer::Get().setScissor(GetShowAreaInWindow());
    Node::visit();
    Renderer::Get().setScissor(std::nullopt);
}
