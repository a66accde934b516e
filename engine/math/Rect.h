// Axis-aligned 2D rectangle with Unity's Rect semantics: position (x, y) is the minimum corner,
// Contains includes the min edges and excludes the max edges. == is exact, as in Unity.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <string>

namespace bw {

struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    constexpr Rect() = default;
    constexpr Rect(float newX, float newY, float newWidth, float newHeight)
        : x(newX), y(newY), width(newWidth), height(newHeight) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0F, y + height / 2.0F}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Setting a min edge keeps the max edge where it is (the size changes), as in Unity.
    constexpr void SetXMin(float value) {
        const float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float value) {
        const float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetMin(Vector2 value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(Vector2 value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }
    constexpr void SetPosition(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    constexpr void SetSize(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    // Moves the rectangle so its centre is value; the size stays.
    constexpr void SetCenter(Vector2 value) {
        x = value.x - width / 2.0F;
        y = value.y - height / 2.0F;
    }

    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    constexpr bool Contains(Vector3 point) const { return Contains(Vector2{point.x, point.y}); }
    // allowInverse: a rectangle with negative width or height still contains its inside.
    constexpr bool Contains(Vector3 point, bool allowInverse) const {
        if (!allowInverse) {
            return Contains(point);
        }
        const bool inX = (width < 0.0F && point.x <= xMin() && point.x > xMax()) ||
                         (width >= 0.0F && point.x >= xMin() && point.x < xMax());
        const bool inY = (height < 0.0F && point.y <= yMin() && point.y > yMax()) ||
                         (height >= 0.0F && point.y >= yMin() && point.y < yMax());
        return inX && inY;
    }
    // True when the interiors intersect; touching edges do not overlap.
    constexpr bool Overlaps(Rect other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    constexpr bool Overlaps(Rect other, bool allowInverse) const {
        if (!allowInverse) {
            return Overlaps(other);
        }
        return OrderMinMax(*this).Overlaps(OrderMinMax(other));
    }

    // Point at normalised coordinates (0..1 on each axis, clamped) inside rectangle.
    static constexpr Vector2 NormalizedToPoint(Rect rectangle, Vector2 normalizedRectCoordinates) {
        return {Mathf::Lerp(rectangle.x, rectangle.xMax(), normalizedRectCoordinates.x),
                Mathf::Lerp(rectangle.y, rectangle.yMax(), normalizedRectCoordinates.y)};
    }
    static constexpr Vector2 PointToNormalized(Rect rectangle, Vector2 point) {
        return {Mathf::InverseLerp(rectangle.x, rectangle.xMax(), point.x),
                Mathf::InverseLerp(rectangle.y, rectangle.yMax(), point.y)};
    }

    friend constexpr bool operator==(Rect a, Rect b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(Rect a, Rect b) { return !(a == b); }

    // "(x:0.00, y:0.00, width:1.00, height:1.00)", as Unity prints it.
    std::string ToString() const;

private:
    static constexpr Rect OrderMinMax(Rect rect) {
        if (rect.width < 0.0F) {
            rect.x += rect.width;
            rect.width = -rect.width;
        }
        if (rect.height < 0.0F) {
            rect.y += rect.height;
            rect.height = -rect.height;
        }
        return rect;
    }
};

inline constexpr Rect Rect::zero{0.0F, 0.0F, 0.0F, 0.0F};

std::ostream& operator<<(std::ostream& os, const Rect& rect);

}  // namespace bw
