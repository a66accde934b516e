/*
 * Pins down the arithmetic of Rect, built from a corner and a size: its derived edges, its
 * setters, containment, overlap and normalized coordinates. The tests build their own rectangles
 * and share no state, so their order does not matter. Negative sizes get separate checks, because
 * the plain queries reject them unless a flag is passed.
 */
#include "engine/math/Rect.h"

#include "MathTestHelpers.h"

#include <gtest/gtest.h>

namespace bw {

namespace {

using mathtest::ExpectNear;

TEST(Rect, EdgesCentreAndSize) {
    const Rect r{10.0F, 20.0F, 30.0F, 40.0F};
    EXPECT_EQ(r.xMin(), 10.0F);
    EXPECT_EQ(r.xMax(), 40.0F);
    EXPECT_EQ(r.yMin(), 20.0F);
    EXPECT_EQ(r.yMax(), 60.0F);
    ExpectNear(r.center(), {25.0F, 40.0F});
    ExpectNear(r.size(), {30.0F, 40.0F});
    ExpectNear(r.position(), {10.0F, 20.0F});
    ExpectNear(r.min(), {10.0F, 20.0F});
    ExpectNear(r.max(), {40.0F, 60.0F});
    EXPECT_TRUE(Rect(Vector2{10.0F, 20.0F}, Vector2{30.0F, 40.0F}) == r);
}

TEST(Rect, MinMaxRect) { EXPECT_TRUE(Rect::MinMaxRect(1.0F, 2.0F, 4.0F, 7.0F) == Rect(1.0F, 2.0F, 3.0F, 5.0F)); }

TEST(Rect, SettingAMinEdgeKeepsTheMaxEdge) {
    Rect r{0.0F, 0.0F, 10.0F, 10.0F};
    // The right edge stays at 10, so moving the left edge to 2 cuts the width to 8. SetCenter
    // later keeps the 8 by 5 size and puts the corner half of it back, at -4, -2.5.
    r.SetXMin(2.0F);
    EXPECT_TRUE(r == Rect(2.0F, 0.0F, 8.0F, 10.0F));
    r.SetYMax(5.0F);
    EXPECT_TRUE(r == Rect(2.0F, 0.0F, 8.0F, 5.0F));
    r.SetCenter({0.0F, 0.0F});
    EXPECT_TRUE(r == Rect(-4.0F, -2.5F, 8.0F, 5.0F));
}

struct ContainsCase {
    Vector2 point;
    bool inside;
};

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    const Rect r{0.0F, 0.0F, 10.0F, 5.0F};
    // Half-open edges mean that a point on the border of two adjoining rectangles belongs to one
    // of them, not both.
    const ContainsCase cases[] = {
        {{5.0F, 2.0F}, true},   {{0.0F, 0.0F}, true},     {{10.0F, 2.0F}, false}, {{5.0F, 5.0F}, false},
        {{-0.1F, 2.0F}, false}, {{9.999F, 4.999F}, true}, {{5.0F, -1.0F}, false},
    };
    for (const ContainsCase& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
    }
    const Rect inverted{10.0F, 5.0F, -10.0F, -5.0F};
    EXPECT_FALSE(inverted.Contains(Vector2{5.0F, 2.0F}));
    EXPECT_TRUE(inverted.Contains(Vector3{5.0F, 2.0F, 0.0F}, true));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect r{0.0F, 0.0F, 10.0F, 10.0F};
    EXPECT_TRUE(r.Overlaps({5.0F, 5.0F, 10.0F, 10.0F}));
    EXPECT_TRUE(r.Overlaps({2.0F, 2.0F, 1.0F, 1.0F}));
    EXPECT_FALSE(r.Overlaps({10.0F, 0.0F, 5.0F, 5.0F}));  // touching edges only
    EXPECT_FALSE(r.Overlaps({20.0F, 20.0F, 5.0F, 5.0F}));
    // This one spans 5 to 15 on both axes, yet its negative size counts as no overlap until the
    // flag is passed.
    EXPECT_FALSE(r.Overlaps({15.0F, 15.0F, -10.0F, -10.0F}));
    EXPECT_TRUE(r.Overlaps({15.0F, 15.0F, -10.0F, -10.0F}, true));
}

TEST(Rect, NormalizedCoordinates) {
    const Rect r{10.0F, 20.0F, 100.0F, 50.0F};
    // 10 + 0.5 * 100 is 60 and 20 + 0.5 * 50 is 45.
    ExpectNear(Rect::NormalizedToPoint(r, {0.5F, 0.5F}), {60.0F, 45.0F});
    ExpectNear(Rect::PointToNormalized(r, {35.0F, 30.0F}), {0.25F, 0.2F});
}

TEST(Rect, PrintsLikeUnity) {
    EXPECT_EQ(Rect(0.0F, 1.0F, 2.5F, 3.0F).ToString(), "(x:0.00, y:1.00, width:2.50, height:3.00)");
}

}  // namespace

}  // namespace bw
