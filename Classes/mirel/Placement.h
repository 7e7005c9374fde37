#pragma once

#include "Prelude.h"

/// The point of a child that lands on its position, numbered like a keypad.
enum AnchorCode {
    kBottomLeft = 1,
    kBottomCentre,
    kBottomRight,
    kMiddleLeft,
    kCentre,
    kMiddleRight,
    kTopLeft,
    kTopCentre,
    kTopRight,
};

/// Anchors `child` by the code (an unknown one is the centre), adds it to `parent` and places it. False, with nothing
/// done, when either is null.
bool gAddChild(Node* parent, Node* child, float x, float y, int anchorCode, int z = 0, int tag = 0);
bool gAddChild(Node* parent, Node* child, Point position, int anchorCode = kCentre, int z = 0, int tag = 0);

/// `gAddChild` that gives the child back: `title_ = Put(panel, Frame("title.png"), {200, 310});`
template <class T>
T* Put(Node* parent, T* child, Point position, int anchorCode = kCentre, int z = 0, int tag = 0) {
    gAddChild(parent, child, position, anchorCode, z, tag);
    return child;
}

/// The content size times the node's own scale.
Size gGetScaleSize(const Node* node);

/// Outlines the node's unscaled content box, in its parent.
void gDebugRect(Node* node, Color color);
