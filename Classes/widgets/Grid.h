#pragma once

#include "Prelude.h"
#include "nodes/Node.h"

/// Measures on a picture in the units of the drawing that its layout was made for, so that the layout still fits when
/// the picture is delivered at another size.
class Grid {
public:
    Grid(const Node* picture, Size drawing)
        : height_(picture->getHeight()), unit_(picture->getWidth() / drawing.width, height_ / drawing.height) {}

    float X(float across) const { return across * unit_.x; }
    float Y(float up) const { return up * unit_.y; }
    Size Box(float width, float height) const { return {X(width), Y(height)}; }
    Point FromBottom(float across, float up) const { return {X(across), Y(up)}; }
    Point FromTop(float across, float down) const { return {X(across), height_ - Y(down)}; }

private:
    float height_;
    Point unit_;
};
