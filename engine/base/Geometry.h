#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }

/// A place or an offset in points; y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any kind of number, so that layout arithmetic needs no casts.
    template <class X, class Y>
    constexpr Point(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr bool operator==(const Point&) const = default;

    float getLength() const { return std::sqrt(x * x + y * y); }
};

inline float Distance(Point a, Point b) { return (a - b).getLength(); }

/// The unit vector at an angle counter-clockwise from the +x axis.
inline Point Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Point getCentre() const { return {width / 2, height / 2}; }
    /// The same size turned a quarter round.
    constexpr Size getTurned() const { return {height, width}; }
    /// The uniform scale at which this size covers `box` whole, reaching past it on one axis.
    constexpr float CoverScale(Size box) const { return std::max(box.width / width, box.height / height); }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr Point getCentre() const { return origin + size.getCentre(); }

    /// Edges included.
    constexpr bool Contains(Point point) const {
        return point.x >= origin.x && point.x <= getMaxX() && point.y >= origin.y && point.y <= getMaxY();
    }
};

/// An affine map: a point (x, y) goes to `xAxis * x + yAxis * y + origin`.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point Turn(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Point Apply(Point point) const { return Turn(point) + origin; }

    /// The map that applies `inner` first and this one second.
    constexpr Transform operator*(const Transform& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.origin)};
    }

    /// A map that squashes the plane flat has no inverse; its "inverse" sends every point far away.
    Transform Inverse() const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect Bound(const Rect& rect) const;
};

/// A colour whose alpha is not multiplied in. Where only a tint is meant, alpha is ignored.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kYellow{255, 255, 0};

}  // namespace engine
