/*
 * Checks Vector3 against Unity's conventions: a left-handed cross product, approximate equality,
 * angles in degrees with a sign taken from an axis, and damping that carries its velocity between
 * calls. The tests are independent, and tables of cases drive the cross product and angle checks.
 * Degenerate input such as a zero vector gets its own cases, since those must give a defined
 * result and not a division by zero. Compile-time properties are held by static_assert, so
 * breaking one stops the build before a test can run.
 */
#include "engine/math/Vector3.h"

#include "MathTestHelpers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace bw {

namespace {

using mathtest::ExpectNear;

TEST(Vector3, ConstantsFollowUnitysAxes) {
    static_assert(Vector3::zero.x == 0.0F && Vector3::zero.y == 0.0F && Vector3::zero.z == 0.0F);
    constexpr Vector3 up = Vector3::up;  // usable in constant expressions
    static_assert(up.y == 1.0F);
    ExpectNear(Vector3::one, {1.0F, 1.0F, 1.0F});
    ExpectNear(Vector3::up, {0.0F, 1.0F, 0.0F});
    ExpectNear(Vector3::down, {0.0F, -1.0F, 0.0F});
    ExpectNear(Vector3::right, {1.0F, 0.0F, 0.0F});
    ExpectNear(Vector3::left, {-1.0F, 0.0F, 0.0F});
    ExpectNear(Vector3::forward, {0.0F, 0.0F, 1.0F});
    ExpectNear(Vector3::back, {0.0F, 0.0F, -1.0F});
}

struct CrossCase {
    Vector3 a;
    Vector3 b;
    Vector3 expected;
};

TEST(Vector3, CrossIsLeftHandedLikeUnity) {
    // Swapping the operands flips the sign, as right and up show in both orders, and parallel
    // vectors give zero. The last row works out as 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 =
    // -3.
    const CrossCase cases[] = {
        {Vector3::right, Vector3::up, Vector3::forward}, {Vector3::up, Vector3::forward, Vector3::right},
        {Vector3::forward, Vector3::right, Vector3::up}, {Vector3::up, Vector3::right, Vector3::back},
        {Vector3::right, Vector3::right, Vector3::zero}, {{1.0F, 2.0F, 3.0F}, {4.0F, 5.0F, 6.0F}, {-3.0F, 6.0F, -3.0F}},
    };
    for (const CrossCase& c : cases) {
        ExpectNear(Vector3::Cross(c.a, c.b), c.expected);
    }
}

TEST(Vector3, ArithmeticOperators) {
    Vector3 v{1.0F, 2.0F, 3.0F};
    ExpectNear(v + Vector3::one, {2.0F, 3.0F, 4.0F});
    ExpectNear(v - Vector3::one, {0.0F, 1.0F, 2.0F});
    ExpectNear(v * 2.0F, {2.0F, 4.0F, 6.0F});
    ExpectNear(2.0F * v, {2.0F, 4.0F, 6.0F});
    ExpectNear(v / 2.0F, {0.5F, 1.0F, 1.5F});
    ExpectNear(-v, {-1.0F, -2.0F, -3.0F});
    // The value goes through (2, 3, 4), (2, 2, 4) and (4, 4, 8) to (1, 1, 2).
    v += Vector3::one;
    v -= Vector3::up;
    v *= 2.0F;
    v /= 4.0F;
    ExpectNear(v, {1.0F, 1.0F, 2.0F});
    v[1] = 7.0F;
    EXPECT_EQ(v[0], 1.0F);
    EXPECT_EQ(v[1], 7.0F);
    EXPECT_EQ(v[2], 2.0F);
    // The two-argument constructor leaves z at 0.
    const Vector3 two_d{1.0F, 2.0F};
    EXPECT_EQ(two_d.z, 0.0F);
}

TEST(Vector3, EqualityIsApproximateLikeUnity) {
    const Vector3 a{1.0F, 2.0F, 3.0F};
    EXPECT_TRUE(a == Vector3(1.000001F, 2.0F, 3.0F));
    // Off by 9e-6 is still equal and off by 2e-5 on the next line is not, so the pair brackets the
    // cutoff from both sides.
    EXPECT_TRUE(a == Vector3(1.0F, 2.0F, 3.000009F));
    EXPECT_FALSE(a == Vector3(1.0F, 2.0F, 3.00002F));
    EXPECT_TRUE(a != Vector3(1.1F, 2.0F, 3.0F));
    EXPECT_FALSE(a != a);
}

TEST(Vector3, MagnitudeAndNormalization) {
    const Vector3 v{3.0F, 0.0F, 4.0F};
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0F);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0F);
    ExpectNear(v.normalized(), {0.6F, 0.0F, 0.8F});
    Vector3 w = v;
    // The member Normalize changes w in place, while the static one below returns its result and
    // leaves the const v alone.
    w.Normalize();
    ExpectNear(w, {0.6F, 0.0F, 0.8F});
    ExpectNear(Vector3::Normalize(v), {0.6F, 0.0F, 0.8F});
    // Too short to have a direction: zero, as in Unity.
    ExpectNear(Vector3(1e-6F, 0.0F, 0.0F).normalized(), Vector3::zero, 0.0F);
    ExpectNear(Vector3::zero.normalized(), Vector3::zero, 0.0F);
}

TEST(Vector3, DotDistanceLerp) {
    EXPECT_FLOAT_EQ(Vector3::Dot({1.0F, 2.0F, 3.0F}, {4.0F, -5.0F, 6.0F}), 12.0F);
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0F, 1.0F, 1.0F}, {1.0F, 4.0F, 5.0F}), 5.0F);
    ExpectNear(Vector3::Lerp(Vector3::zero, {10.0F, 20.0F, 30.0F}, 0.5F), {5.0F, 10.0F, 15.0F});
    // Lerp clamps the factor 2 to 1 and stops at the end point; LerpUnclamped on the next line
    // runs on to twice the distance.
    ExpectNear(Vector3::Lerp(Vector3::zero, {10.0F, 20.0F, 30.0F}, 2.0F), {10.0F, 20.0F, 30.0F});
    ExpectNear(Vector3::LerpUnclamped(Vector3::zero, {10.0F, 20.0F, 30.0F}, 2.0F), {20.0F, 40.0F, 60.0F});
}

TEST(Vector3, MoveTowardsCapsTheStep) {
    ExpectNear(Vector3::MoveTowards(Vector3::zero, {10.0F, 0.0F, 0.0F}, 3.0F), {3.0F, 0.0F, 0.0F});
    // The target is 5 away and the step may be 10, so the result lands on the target and does not
    // pass it. With a step of 2.5 it gets exactly halfway.
    ExpectNear(Vector3::MoveTowards(Vector3::zero, {3.0F, 4.0F, 0.0F}, 10.0F), {3.0F, 4.0F, 0.0F});
    ExpectNear(Vector3::MoveTowards(Vector3::zero, {3.0F, 4.0F, 0.0F}, 2.5F), {1.5F, 2.0F, 0.0F});
}

struct AngleCase {
    Vector3 from;
    Vector3 to;
    float expected;
};

TEST(Vector3, AngleIsUnsignedDegrees) {
    // The first two rows swap their arguments and still give 90, so no sign leaks in. Length has
    // no effect, and a zero vector gives 0 degrees where a plain division by its length would give
    // NaN.
    const AngleCase cases[] = {
        {Vector3::forward, Vector3::right, 90.0F}, {Vector3::right, Vector3::forward, 90.0F},
        {Vector3::forward, Vector3::back, 180.0F}, {Vector3::forward, {1.0F, 0.0F, 1.0F}, 45.0F},
        {Vector3::up, Vector3::up * 5.0F, 0.0F},   {Vector3::zero, Vector3::up, 0.0F},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-3F) << c.from << " -> " << c.to;
    }
}

TEST(Vector3, SignedAngleIsClockwiseAroundTheAxisSeenFromAbove) {
    // Seen from above (axis up), turning from forward to right is clockwise and positive in Unity.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0F, 1e-3F);
    // Forward cross right points up, so that turn is positive about up; turning the other way, or
    // flipping the axis as on the next line, makes it negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0F, 1e-3F);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0F, 1e-3F);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::forward, Vector3::up), 0.0F, 1e-3F);
}

TEST(Vector3, ProjectAndProjectOnPlane) {
    const Vector3 v{3.0F, 4.0F, 5.0F};
    // The axis has length 2 on purpose: the dot product 8 over the squared length 4 gives 2, and 2
    // times the axis is 4. Without that division the result would be too long.
    ExpectNear(Vector3::Project(v, Vector3::up * 2.0F), {0.0F, 4.0F, 0.0F});
    ExpectNear(Vector3::ProjectOnPlane(v, Vector3::up), {3.0F, 0.0F, 5.0F});
    // A zero axis has no direction, so the projection is zero and the plane version returns the
    // vector unchanged.
    ExpectNear(Vector3::Project(v, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    // The dot product is 7 and the squared length 2, hence 3.5 on both axes.
    ExpectNear(Vector3::Project(v, {1.0F, 1.0F, 0.0F}), {3.5F, 3.5F, 0.0F});
}

TEST(Vector3, ClampMagnitudeScaleMinMaxReflect) {
    ExpectNear(Vector3::ClampMagnitude({3.0F, 0.0F, 4.0F}, 2.5F), {1.5F, 0.0F, 2.0F});
    ExpectNear(Vector3::ClampMagnitude({3.0F, 0.0F, 4.0F}, 10.0F), {3.0F, 0.0F, 4.0F});
    ExpectNear(Vector3::Scale({1.0F, 2.0F, 3.0F}, {2.0F, 3.0F, 4.0F}), {2.0F, 6.0F, 12.0F});
    Vector3 s{1.0F, 2.0F, 3.0F};
    // The member Scale multiplies s in place, unlike the static Scale above.
    s.Scale({2.0F, 0.5F, -1.0F});
    ExpectNear(s, {2.0F, 1.0F, -3.0F});
    ExpectNear(Vector3::Min({1.0F, 5.0F, -2.0F}, {3.0F, 2.0F, -1.0F}), {1.0F, 2.0F, -2.0F});
    ExpectNear(Vector3::Max({1.0F, 5.0F, -2.0F}, {3.0F, 2.0F, -1.0F}), {3.0F, 5.0F, -1.0F});
    // The part along the normal is -1; taking it away twice turns y from -1 to 1.
    ExpectNear(Vector3::Reflect({1.0F, -1.0F, 0.0F}, Vector3::up), {1.0F, 1.0F, 0.0F});
}

TEST(Vector3, SmoothDampArrivesWithoutOvershoot) {
    Vector3 current = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    const Vector3 target{10.0F, -5.0F, 2.0F};
    // 300 steps of 1/60 s are 5 s, 20 smoothing times. The dot product below would turn negative
    // once the point went past the target, and -1e-4 leaves room for rounding.
    for (int frame = 0; frame < 300; ++frame) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.25F, 1.0F / 60.0F);
        // Never past the target along the way it came from.
        EXPECT_GE(Vector3::Dot(target - Vector3::zero, target - current), -1e-4F);
    }
    ExpectNear(current, target, 1e-3F);
}

TEST(Vector3, SmoothDampMatchesTheScalarVersionPerAxis) {
    Vector3 velocity = Vector3::zero;
    float scalarVelocity = 0.0F;
    Vector3 v = Vector3::zero;
    float s = 0.0F;
    // With motion along x alone, the vector version must reduce to the scalar one. Comparing both
    // position and velocity in each frame catches a drift that the end position could hide.
    for (int frame = 0; frame < 20; ++frame) {
        v = Vector3::SmoothDamp(v, {4.0F, 0.0F, 0.0F}, velocity, 0.5F, 0.05F);
        s = Mathf::SmoothDamp(s, 4.0F, scalarVelocity, 0.5F, 0.05F);
        EXPECT_NEAR(v.x, s, 1e-5F);
        EXPECT_NEAR(velocity.x, scalarVelocity, 1e-4F);
    }
}

TEST(Vector3, ConvertsToAndFromVector2) {
    const Vector3 fromTwo{Vector2{1.0F, 2.0F}};
    ExpectNear(fromTwo, {1.0F, 2.0F, 0.0F});
    const auto dropped = Vector2(Vector3{1.0F, 2.0F, 3.0F});
    ExpectNear(dropped, {1.0F, 2.0F});
    // is_convertible_v asks about implicit conversion, so these fail to compile if a constructor
    // loses its explicit and a z component could be dropped unnoticed.
    static_assert(!std::is_convertible_v<Vector2, Vector3>, "2D to 3D is explicit");
    static_assert(!std::is_convertible_v<Vector3, Vector2>, "3D to 2D is explicit");
}

TEST(Vector3, PrintsLikeUnity) {
    EXPECT_EQ(Vector3(1.0F, 2.5F, -3.0F).ToString(), "(1.00, 2.50, -3.00)");
    std::ostringstream os;
    // The stream operator uses the stream's own number format, so it prints 1 where ToString gives
    // 1.00.
    os << Vector3(1.0F, 2.0F, 3.0F);
    EXPECT_EQ(os.str(), "(1, 2, 3)");
}

}  // namespace

}  // namespace bw
