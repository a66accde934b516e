/*
 * Checks Vector2's constants, operators, geometry helpers, damping and text form against values
 * worked out by hand. The tests are independent of one another. Results of arithmetic go through
 * ExpectNear, while operator== is tested on its own because it is itself approximate.
 */
#include "engine/math/Vector2.h"

#include "MathTestHelpers.h"

#include <gtest/gtest.h>

namespace bw {

namespace {

using mathtest::ExpectNear;

TEST(Vector2, ConstantsAndArithmetic) {
    static_assert(Vector2::up.y == 1.0F && Vector2::right.x == 1.0F);
    ExpectNear(Vector2::left, {-1.0F, 0.0F});
    ExpectNear(Vector2::down, {0.0F, -1.0F});
    ExpectNear(Vector2::one + Vector2::up, {1.0F, 2.0F});
    ExpectNear(Vector2(2.0F, 3.0F) * Vector2(4.0F, 5.0F), {8.0F, 15.0F});
    ExpectNear(Vector2(8.0F, 15.0F) / Vector2(4.0F, 5.0F), {2.0F, 3.0F});
    ExpectNear(-Vector2(1.0F, -2.0F) * 2.0F, {-2.0F, 4.0F});
    Vector2 v{1.0F, 1.0F};
    // The steps run (2, 2), (6, 6), (5, 6) and end at (1, 1.2), so a wrong operator shows up in
    // the final value.
    v += Vector2::one;
    v *= 3.0F;
    v -= Vector2::right;
    v /= 5.0F;
    ExpectNear(v, {1.0F, 1.2F});
    EXPECT_EQ(v[0], v.x);
    // A difference of about 1e-6 still counts as equal, one of 1e-4 does not.
    EXPECT_TRUE(Vector2(1.0F, 1.0F) == Vector2(1.000001F, 1.0F));
    EXPECT_TRUE(Vector2(1.0F, 1.0F) != Vector2(1.0001F, 1.0F));
}

TEST(Vector2, MagnitudeAngleAndMoves) {
    EXPECT_FLOAT_EQ(Vector2(3.0F, 4.0F).magnitude(), 5.0F);
    ExpectNear(Vector2(3.0F, 4.0F).normalized(), {0.6F, 0.8F});
    // A length of 1e-6 is too short to give a direction; the zero tolerance demands exactly zero.
    ExpectNear(Vector2(0.0F, 1e-6F).normalized(), Vector2::zero, 0.0F);
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90.0F, 1e-3F);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0F, 1e-3F);
    // Counterclockwise turns are positive in 2D, so swapping the arguments flips the sign.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0F, 1e-3F);
    ExpectNear(Vector2::MoveTowards(Vector2::zero, {0.0F, 10.0F}, 4.0F), {0.0F, 4.0F});
    ExpectNear(Vector2::ClampMagnitude({6.0F, 8.0F}, 5.0F), {3.0F, 4.0F});
    ExpectNear(Vector2::Lerp({0.0F, 0.0F}, {2.0F, 4.0F}, 0.5F), {1.0F, 2.0F});
    ExpectNear(Vector2::Reflect({1.0F, -1.0F}, Vector2::up), {1.0F, 1.0F});
    ExpectNear(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_FLOAT_EQ(Vector2::Distance({1.0F, 1.0F}, {4.0F, 5.0F}), 5.0F);
}

TEST(Vector2, SmoothDampConverges) {
    Vector2 v = Vector2::zero;
    Vector2 velocity = Vector2::zero;
    // The velocity must be carried from call to call. 300 frames of 1/60 s make 5 s, 25 times the
    // smoothing time.
    for (int frame = 0; frame < 300; ++frame) {
        v = Vector2::SmoothDamp(v, {3.0F, -4.0F}, velocity, 0.2F, 1.0F / 60.0F);
    }
    ExpectNear(v, {3.0F, -4.0F}, 1e-3F);
}

TEST(Vector2, PrintsLikeUnity) { EXPECT_EQ(Vector2(0.5F, -1.0F).ToString(), "(0.50, -1.00)"); }

}  // namespace

}  // namespace bw
