/*
 * Places nodes by a keypad anchor code, and measures or outlines them using the same conventions.
 */
#include "mirel/Placement.h"

#include "mirel/MRDraw.h"
#include "nodes/Node.h"

namespace {

Point AnchorOf(int code) {
    // Counted from 0, the remainder by 3 is the column and the quotient the row: code 6 gives key
    // 5, column 2, row 1 and anchor (1, 0.5).
    const int key = (code >= kBottomLeft && code <= kTopRight ? code : kCentre) - kBottomLeft;
    return Point{key % 3, key / 3} / 2;
}

}  // namespace

bool gAddChild(Node* parent, Node* child, float x, float y, int anchorCode, int z, int tag) {
    if (!parent || !child) return false;
    child->setAnchor(AnchorOf(anchorCode));
    parent->AddChild(child, z, tag);
    child->setPosition(x, y);
    return true;
}

bool gAddChild(Node* parent, Node* child, Point position, int anchorCode, int z, int tag) {
    return gAddChild(parent, child, position.x, position.y, anchorCode, z, tag);
}

Size gGetScaleSize(const Node* node) {
    return {node->getWidth() * node->getScaleX(), node->getHeight() * node->getScaleY()};
}

void gDebugRect(Node* node, Color color) {
    // The anchor's offset inside the box; subtracting it from the position gives the bottom-left
    // corner.
    const Point anchor{node->getWidth() * node->getAnchor().x, node->getHeight() * node->getAnchor().y};
    gAddChild(node->getParent(), MRDraw::NewRect(node->getContentSize(), color, false), node->getPosition() - anchor,
              kBottomLeft);
}
