#pragma once

#include "Prelude.h"
#include "nodes/Node.h"

/// Cuts its children off at its content box, as scaled by itself and its ancestors; rotation is not considered. Unlike
/// a `ClippingNode` it has no say in which of them can be touched.
class ScissorNode : public Node {
public:
    static ScissorNode* New(Size size);
    bool Init(Size size);

    /// In the world.
    Rect GetViewRect() const;
    bool IsTouchValidArea(Point world) const { return GetViewRect().Contains(world); }
    bool IsTouchValidArea(const Touch& touch) const;

    void beforeDraw();
    void afterDraw();
    void visit() override;
};
