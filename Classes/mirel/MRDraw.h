#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Prelude.h"
#include "nodes/Node.h"

namespace mirel {

class MRDrawShape {
public:
    virtual ~MRDrawShape() = default;

    /// In the space of the node that is being drawn.
    virtual void draw() = 0;
    virtual void SetOpacity(std::uint8_t opacity) = 0;
};

/// A convex polygon, filled or outlined.
class MRDrawPolygon : public MRDrawShape {
public:
    MRDrawPolygon(const Point* points, unsigned count, Color color, bool filled);

    static std::unique_ptr<MRDrawPolygon> NewRect(const Rect& rect, Color color, bool filled);

    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = color; }

    void draw() override;
    void SetOpacity(std::uint8_t opacity) override { color_.a = opacity; }

private:
    std::vector<Point> points_;
    bool filled_;
    Color color_;
};

/// A node that draws shapes, each in its own colour and all with the node's opacity. Unlike other nodes it passes its
/// colour and opacity on to its children.
class MRDraw : public Node {
public:
    static MRDraw* New(Size size);
    /// One rectangle that covers the node. The colour's alpha becomes the opacity.
    static MRDraw* NewRect(Size size, Color color, bool filled);
    bool Init(Size size);

    void AppendRect(const Rect& rect, Color color, bool filled);
    void AppendPolygon(const Point* points, unsigned count, Color color, bool filled);

    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setOpacityModifyRGB(bool /*modify*/) {}
    bool isOpacityModifyRGB() const { return false; }
    virtual const char* GetTypeName() const { return "MRDraw"; }

    void draw() override;

private:
    std::vector<std::unique_ptr<MRDrawShape>> shapes_;
};

}  // namespace mirel
