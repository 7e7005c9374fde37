/*
 * Draws the node's subtree inside a scissor rectangle, which `visit` sets beforehand and lifts
 * afterwards. The rectangle is worked out anew on each visit, so it follows when the node or an
 * ancestor moves or changes scale.
 */
#include "widgets/ScissorNode.h"

#include "input/Touch.h"
#include "render/Renderer.h"
#include "widgets/ClippingNode.h"

ScissorNode* ScissorNode::New(Size size) {
    auto* node = Create<ScissorNode>();
    node->Init(size);
    return node;
}

bool ScissorNode::Init(Size size) {
    setContentSize(size);
    return true;
}

Rect ScissorNode::GetViewRect() const {
    Point extent{getWidth(), getHeight()};
    for (const Node* node = this; node; node = node->getParent()) {
        // The walk starts at the node itself: a box 100 wide at scale 0.5 under a parent at scale
        // 2 is 100 wide in the world.
        extent = {extent.x * node->getScaleX(), extent.y * node->getScaleY()};
    }
    const Point origin = ToWorld({});
    return mrRectMake(origin, origin + extent);
}

bool ScissorNode::IsTouchValidArea(const Touch& touch) const { return IsTouchValidArea(touch.location); }

void ScissorNode::beforeDraw() { Renderer::Get().setScissor(GetViewRect()); }

void ScissorNode::afterDraw() { Renderer::Get().setScissor(std::nullopt); }

void ScissorNode::visit() {
    if (!isVisible()) return;
    beforeDraw();
    Node::visit();
    afterDraw();
}
