// The collision outlines of fish, nets and bullets: convex, counter-clockwise, around the sprite's own origin.

#include <box2d/b2_polygon_shape.h>

#include <initializer_list>
#include <string_view>

#include "core/HSStatic.h"

namespace {

using Vertices = std::initializer_list<Point>;

// Ties one or two sprite names to a polygon. The vertices are a view of an array that lives as
// long as the table, so handing them out by value copies no points and leaves nothing dangling.
struct Outline {
    // An entry with a single name leaves the second one empty, which FindOutline has to allow for.
    std::string_view names[2];  ///< a kind's gold-fish look shares the outline of its normal one
    // At least three points, and no more than b2_maxPolygonVertices, because SetPolyShape copies
    // them into a buffer of that size.
    Vertices vertices;
};

// clang-format off
const Outline kOutlines[] = {
    {{"fish_10101"}, {{26.8, 7.7}, {8.2, 16}, {-23.3, 16.2}, {8.8, -3.5}}},
    {{"fish_10201"}, {{38.3, 15.6}, {7.4, 21.8}, {-12.5, 15.2}, {12, -3.4}}},
    {{"fish_10301"}, {{30.5, 20.1}, {-27, 22.3}, {-26.4, 2.2}, {30.4, 0.3}}},
    {{"fish_10401"}, {{37.3, 28.5}, {-36.5, 27.8}, {-37, 3.4}, {36.5, 1.7}}},
    {{"fish_10501", "fish_10502"}, {{48.2, 13.2}, {21.5, 33}, {-23, 15.2}, {21.5, -16.2}}},
    {{"fish_10601", "fish_10602"}, {{-17, 27}, {-1.7, -13.7}, {45, -6.2}, {40.5, 34.2}, {15, 39}}},
    {{"fish_10701", "fish_10702"}, {{-28, 51.5}, {-29, -38.5}, {35, 17.5}, {37, 51.5}, {3, 69.5}}},
    {{"fish_10801", "fish_10802"}, {{29.7, 34}, {-18.4, 62.1}, {-59.6, 24.3}, {-23.3, -13.9}, {30.2, -4.5}}},
    {{"fish_10901", "fish_10902"}, {{80, 17.5}, {45, 89.5}, {-28, 12.5}, {51, -56.5}}},
    {{"fish_11001", "fish_11002"}, {{83, 23}, {-8, 69}, {-72, 24}, {-7, -27}}},
    {{"fish_11101", "fish_11102"}, {{250.5, 1}, {208.5, 84}, {48.5, 90}, {-237.5, 16}, {51.5, -66}, {213.5, -68}}},
    {{"fish_11201"}, {{-5, 22}, {-80, 0}, {29.5, -13.5}, {77, 14}}},
    {{"fish_11301"}, {{34.7, 26.9}, {-31.4, 26.7}, {-29.1, 3.2}, {35, 0.2}}},
    {{"net_0"}, {{-8.5, 174}, {-143.5, 94}, {-172.5, -32}, {-86.5, -146},
                 {-2.5, -183}, {140.5, -133}, {173.5, 9}, {121.5, 133}}},
    {{"net_1"}, {{-1.4, 31.5}, {-25.1, 21.2}, {-34.8, -2.5}, {-25.3, -26.2},
                 {-1.2, -35.4}, {23, -25.6}, {32.2, -2.5}, {22.3, 20.9}}},
    {{"net_2"}, {{0.7, 44.5}, {-29, 32}, {-40.5, 2.7}, {-28.2, -26.2},
                 {0.7, -39.2}, {30.2, -26.2}, {42, 3.5}, {30, 33}}},
    {{"net_3"}, {{-1.9, 51.6}, {-36.2, 37.5}, {-49.7, 3.9}, {-35.9, -30.8},
                 {-1.6, -45.6}, {32.7, -31.1}, {46.5, 3.2}, {32.7, 37.5}}},
    {{"net_4"}, {{-3.4, 53.4}, {-42.2, 37.8}, {-58.5, -1.4}, {-42.6, -41},
                 {-3, -56.9}, {36.2, -41}, {51.4, -1.1}, {34.8, 37.8}}},
    {{"net_5"}, {{-1.9, 59}, {-44.7, 41}, {-62.4, -1.1}, {-44.4, -44.5},
                 {-0.9, -61.2}, {40.8, -43.8}, {59.2, -1.4}, {41.5, 41}}},
    {{"net_6"}, {{-5.7, 71.4}, {-54.4, 51.3}, {-75, 2.1}, {-54.4, -48.1},
                 {-5.3, -67.2}, {43.5, -46.3}, {65.1, 2.1}, {43.1, 51.3}}},
    {{"net_7"}, {{-0.5, 79.5}, {-55.5, 57}, {-76.5, 2.5}, {-54, -53},
                 {0.5, -75}, {54, -52.5}, {77.5, 1.5}, {54.5, 56.5}}},
    {{"net_8"}, {{87, 42}, {33, 90}, {-43, 88}, {-93, 33}, {-92, -42}, {-39, -95}, {40, -89}, {92, -33}}},
    {{"hook_1"}, {{10.9, 12.4}, {-11, 12}, {-10.7, -11.9}, {10.6, -11.9}}},
    {{"hook_2"}, {{11.1, 13.3}, {-11.4, 13.3}, {-11, -13.1}, {11.6, -13.3}}},
    {{"hook_3"}, {{12.1, 14.4}, {-12.3, 14.4}, {-11.9, -14.2}, {12.1, -14.3}}},
    {{"hook_4"}, {{13, 15}, {-13.2, 15.1}, {-13.2, -15.1}, {13.2, -15.2}}},
    {{"hook_5"}, {{13.3, 15.6}, {-13.5, 15.5}, {-13.8, -15.5}, {13.8, -15.8}}},
    {{"hook_6"}, {{13.7, 15.9}, {-14.4, 16.2}, {-14.2, -16.2}, {13.9, -16.4}}},
    {{"hook_7"}, {{14.3, 17.4}, {-14.7, 17.6}, {-14.7, -17.7}, {14.4, -17.5}}},
    {{"hook_8"}, {{13.4, 20.5}, {-13, 20.3}, {-13.7, -20.9}, {13.4, -20.8}}},
};
// clang-format on

const Vertices kUnknownOutline = {{4.5, -17.7}, {20.5, 7.2}, {22.8, 29.5}, {-24.7, 31}, {-20.2, 4.7}, {-11.7, -17.5}};

// Matches the whole name, so a sprite that is not in the table gets kUnknownOutline instead of the
// outline of a similar one.
Vertices FindOutline(std::string_view name) {
    // Must come before the loop: an empty name would equal the empty second name of the first
    // entry and get the outline of "fish_10101".
    if (name.empty()) return kUnknownOutline;
    for (const Outline& outline : kOutlines) {
        if (name == outline.names[0] || name == outline.names[1]) return outline.vertices;
    }
    return kUnknownOutline;
}

/// Nets have their full size in a window this wide. In a narrower one they shrink as if drawn for `kNarrowNetWidth`.
constexpr float kWideWindow = 1024;
// A window 800 wide scales nets by 800 / 1280 = 0.625. The scale jumps at kWideWindow, from about
// 0.8 at 1023 to 1 at 1024, and grows evenly from there, to 2 at 2048.
constexpr float kNarrowNetWidth = 1280;

/// Outlines grow with the window exactly as their pictures do.
float OutlineScale(const std::string& name) {
    // Read on each call, so a shape gets the scale of the window as it is when the shape is set.
    const float width = gStatic->getScreenW();
    // The prefix may stand anywhere in the name. A fish that is not in the table is therefore
    // still scaled as a fish, though it gets the unknown outline.
    if (name.find("fish_") != std::string::npos) return width / kDesignSize.width;
    if (name.find("net_") != std::string::npos) return width / (width < kWideWindow ? kNarrowNetWidth : kWideWindow);
    // Bullets and names of other sorts keep their size in any window.
    return 1;
}

}  // namespace

// Finds the outline by name, scales it to the window and gives it to Box2D. Scaling about the
// origin keeps the outline in place relative to its sprite.
void HSStatic::SetPolyShape(b2PolygonShape* shape, const std::string& name) {
    const float scale = OutlineScale(name);
    // The loop below does not check this bound, so a new outline must respect it. The nets already
    // have eight points, which is Box2D's usual limit.
    b2Vec2 scaled[b2_maxPolygonVertices];
    int count = 0;
    // Both coordinates take the same positive factor, so the polygon stays convex and
    // counter-clockwise. At scale 0.5 the point (80, 17.5) becomes (40, 8.75).
    for (Point vertex : FindOutline(name)) scaled[count++].Set(scale * vertex.x, scale * vertex.y);
    // Box2D copies the points into the shape, so the local buffer may go out of scope afterwards.
    shape->Set(scaled, count);
}
