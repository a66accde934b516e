/*
 * Rasterises small pictures on the CPU from shapes given as inside/outside tests. An element is
 * first turned into a list of coloured layers, back to front; each layer is sampled into per-pixel
 * coverage and blended over the ones below it. A dark rim goes down before them all and is grown
 * from the first layer alone, so that layer has to hold the whole silhouette: a later layer
 * reaching outside it would have no rim there. An element without layers gives no picture.
 */
#include "content/ui/ElementIcons.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CTools.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace bw::ui {

namespace {

// A shape in the icon's own square, x and y from -1 to 1 with y up.
using Shape = std::function<bool(float x, float y)>;

struct Layer {
    Shape inside;
    Color colour;
};

// Four by four gives 16 samples a pixel, so coverage moves in steps of 1/16.
constexpr int kSamples = 4;      // per pixel along each side, for smooth edges
constexpr int kRimPixels = 2;    // the dark rim round the whole picture
const Color kRim(0.07f, 0.05f, 0.05f, 1.0f);

// A drop standing on a circle at (cx, cy) of radius r, narrowing to a point at height `tip`.
Shape Drop(float cx, float cy, float r, float tip) {
    // The circle is tested first, so below cy it alone decides. Above cy the half-width shrinks
    // from r at t = 0 to nothing at the tip; the exponent above 1 bends the flanks inwards. With r
    // = 0.55, halfway up it is 0.55 * 0.5^1.3, about 0.22. The tip must lie above cy.
    return [=](float x, float y) {
        const float dx = x - cx;
        const float dy = y - cy;
        if (dx * dx + dy * dy <= r * r) return true;
        if (y < cy || y > tip) return false;
        const float t = (y - cy) / (tip - cy);
        return std::abs(dx) <= r * std::pow(1.0f - t, 1.3f);
    };
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float u = (x - cx) / rx;
        const float v = (y - cy) / ry;
        return u * u + v * v <= 1.0f;
    };
}

// A stroke of width `width` between two points, with round ends.
Shape Capsule(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        const float vx = bx - ax;
        const float vy = by - ay;
        // Nearest point of the segment: clamping t to the two ends is what rounds them. The end
        // points must differ, or this divides by zero.
        const float t = Mathf::Clamp01(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy));
        const float dx = x - (ax + t * vx);
        const float dy = y - (ay + t * vy);
        return dx * dx + dy * dy <= 0.25f * width * width;
    };
}

// Part of a ring round (cx, cy): radius r, width `width`, from angle `from` to `to` (degrees,
// counter-clockwise from the right).
Shape Arc(float cx, float cy, float r, float width, float from, float to) {
    return [=](float x, float y) {
        const float dx = x - cx;
        const float dy = y - cy;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (std::abs(d - r) > 0.5f * width) return false;
        // atan2 answers from -180 to 180, so the angle is raised by whole turns until it is at
        // least `from`. For an arc from -90 to 150, a point at -170 becomes 190 and falls outside.
        // Angles are never lowered, so `from` should be -180 or more.
        float angle = std::atan2(dy, dx) * Mathf::Rad2Deg;
        while (angle < from) angle += 360.0f;
        return angle <= to;
    };
}

// A convex polygon, corners counter-clockwise.
Shape Polygon(std::vector<Vector2> corners) {
    return [corners = std::move(corners)](float x, float y) {
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vector2 a = corners[i];
            const Vector2 b = corners[(i + 1) % corners.size()];
            // The cross product is negative when the point lies to the right of the edge a to b.
            // With counter-clockwise corners the inside is on the left of each edge, so one
            // negative result rules the point out; clockwise corners would turn the test round.
            if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0.0f) return false;
        }
        return true;
    };
}

// Parts joined here count as one shape, so where they overlap a pixel is covered once and no seam
// shows at the joints.
Shape Union(std::vector<Shape> parts) {
    return [parts = std::move(parts)](float x, float y) {
        return std::any_of(parts.begin(), parts.end(), [&](const Shape& part) { return part(x, y); });
    };
}

// Layers come back to front, and the first one also shapes the rim.
std::vector<Layer> LayersOf(MaterialType element) {
    switch (element) {
        case MaterialType::fire:
            return {{Union({Drop(0.0f, -0.35f, 0.55f, 0.95f), Drop(-0.45f, -0.45f, 0.32f, 0.3f),
                            Drop(0.45f, -0.45f, 0.32f, 0.4f)}),
                     Color(0.93f, 0.3f, 0.12f)},
                    {Drop(0.0f, -0.48f, 0.32f, 0.35f), Color(1.0f, 0.82f, 0.25f)}};
        case MaterialType::water:
            return {{Drop(0.0f, -0.32f, 0.6f, 0.95f), Color(0.22f, 0.58f, 0.95f)},
                    {Ellipse(-0.26f, -0.36f, 0.11f, 0.2f), Color(0.85f, 0.95f, 1.0f)}};
        case MaterialType::air: {
            // Three gusts, each curling up at its right end.
            constexpr float w = 0.16f;
            // Each arc starts or ends exactly where its stroke stops: the first is centred 0.2
            // above (0.3, 0.45) with radius 0.2, so its -90 degree point is the stroke's end. The
            // lowest gust curls downwards, so its arc meets the stroke at 90 degrees instead.
            return {{Union({Capsule(-0.85f, 0.45f, 0.3f, 0.45f, w), Arc(0.3f, 0.65f, 0.2f, w, -90.0f, 150.0f),
                            Capsule(-0.6f, 0.0f, 0.55f, 0.0f, w), Arc(0.55f, 0.2f, 0.2f, w, -90.0f, 150.0f),
                            Capsule(-0.85f, -0.45f, 0.15f, -0.45f, w), Arc(0.15f, -0.65f, 0.2f, w, -150.0f, 90.0f)}),
                     Color(0.78f, 0.95f, 1.0f)}};
        }
        case MaterialType::rock:
            return {{Polygon({{-0.8f, -0.62f}, {0.72f, -0.62f}, {0.85f, 0.02f}, {0.35f, 0.58f}, {-0.2f, 0.66f},
                              {-0.66f, 0.2f}}),
                     Color(0.55f, 0.47f, 0.42f)},
                    {Polygon({{-0.5f, -0.05f}, {0.05f, 0.12f}, {0.35f, 0.58f}, {-0.2f, 0.66f}, {-0.66f, 0.2f}}),
                     Color(0.72f, 0.65f, 0.6f)},
                    {Capsule(0.05f, 0.12f, 0.22f, -0.55f, 0.07f), kRim}};
        default:
            return {};
    }
}

// How much of pixel (px, py) the shape covers, 0 to 1.
float Coverage(const Shape& shape, int px, int py) {
    int hits = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel, evenly spread about its centre.
            // Row 0 is the bottom of the shape, as y runs up.
            const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / kElementIconPixels;
            const float y = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / kElementIconPixels;
            // The picture keeps the rim's width clear at every edge.
            constexpr float scale = 1.0f + 2.0f * (kRimPixels + 1) / static_cast<float>(kElementIconPixels);
            // The scale is 1 + 6/64, about 1.094, so a shape reaching 1 ends about 29.3 pixels
            // from the centre and leaves some 2.7 of the 32 for the rim.
            if (shape((x * 2.0f - 1.0f) * scale, (y * 2.0f - 1.0f) * scale)) ++hits;
        }
    return static_cast<float>(hits) / (kSamples * kSamples);
}

// Blends with colours not premultiplied by alpha, hence the division by the resulting alpha. Alpha
// 0.5 over alpha 0.5 gives 0.75, with the top colour weighing two thirds. The early return avoids
// dividing by zero when both are clear.
Color Over(Color top, float alpha, Color below) {
    const float a = alpha + below.a * (1.0f - alpha);
    if (a <= 0.0f) return Color::clear;
    const auto mix = [&](float t, float b) { return (t * alpha + b * below.a * (1.0f - alpha)) / a; };
    return Color(mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a);
}

}  // namespace

std::shared_ptr<const Sprite> MakeElementIcon(MaterialType element) {
    const std::vector<Layer> layers = LayersOf(element);
    if (layers.empty()) return nullptr;
    constexpr int n = kElementIconPixels;
    // The first layer's coverage is kept because the rim reads it around each pixel and the
    // blending below uses it again.
    std::vector<float> base(n * n);
    std::vector<Color> pixels(n * n, Color::clear);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) base[y * n + x] = Coverage(layers.front().inside, x, y);
    // The rim: the first layer's outline grown by a few pixels.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float rim = 0.0f;
            for (int dy = -kRimPixels; dy <= kRimPixels; ++dy)
                for (int dx = -kRimPixels; dx <= kRimPixels; ++dx) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    // The limit is 5 rather than 4, so offsets such as (2, 1) count while the
                    // corners (2, 2) do not, which gives a rounder brush. Neighbours outside the
                    // picture are skipped.
                    if (dx * dx + dy * dy > kRimPixels * kRimPixels + 1 || sx < 0 || sy < 0 || sx >= n || sy >= n) continue;
                    // Taking the largest coverage carries the outline's soft edge over to the rim.
                    // The rim also fills the area under the body, so the body's own soft edge
                    // blends into dark instead of into nothing.
                    rim = std::max(rim, base[sy * n + sx]);
                }
            pixels[y * n + x] = Color(kRim.r, kRim.g, kRim.b, rim);
        }
    for (size_t i = 0; i < layers.size(); ++i)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float alpha = i == 0 ? base[y * n + x] : Coverage(layers[i].inside, x, y);
                if (alpha > 0.0f) pixels[y * n + x] = Over(layers[i].colour, alpha, pixels[y * n + x]);
            }
    auto texture = std::make_shared<Texture2D>(n, n);
    const std::string name = "element icon " + std::to_string(static_cast<int>(element));
    texture->name = name;
    texture->SetPixels(pixels);
    texture->Apply();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->rect = Rect(0.0f, 0.0f, static_cast<float>(n), static_cast<float>(n));
    sprite->texture = std::move(texture);
    return sprite;
}

// Every call draws four new pictures; none are kept here for reuse.
void ConfigureElementIcons(CTools& controller) {
    controller.weak_fire = MakeElementIcon(MaterialType::fire);
    controller.weak_water = MakeElementIcon(MaterialType::water);
    controller.weak_air = MakeElementIcon(MaterialType::air);
    controller.weak_rock = MakeElementIcon(MaterialType::rock);
}

}  // namespace bw::ui
