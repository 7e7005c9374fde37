#pragma once

#include "Prelude.h"
#include "nodes/Node.h"

/// The rectangle between two opposite corners.
Rect mrRectMake(Point a, Point b);

/// Cuts its children off at its content box, and keeps buttons among them from being touched beyond it. Clipping does
/// not nest: an inner node's box replaces the outer one, and what is drawn after it is not clipped.
class ClippingNode : public Node {
public:
    static ClippingNode* New(Size size = {});

    /// In the world.
    Rect GetShowAreaInWindow() const;
    bool IsTouchValidArea(Point world) const { return GetShowAreaInWindow().Contains(world); }
    virtual const char* GetTypeName() const { return "ClippingNode"; }

    void visit() override;
};
