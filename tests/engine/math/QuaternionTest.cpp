/*
 * Checks the rotation type: Euler angles both ways, look and from-to construction, axis-angle,
 * interpolation, stepping, products and inverses. Most tests run a table of inputs and compare
 * through ExpectSameRotation, which looks at where the three axes end up, because q and -q, or
 * different Euler triples, can describe one orientation. Where operator== is used instead, the
 * components must agree in sign as well. The conventions fixed by the early Euler tests (axis
 * directions and the Z, X, Y order) supply the expected values for many of the later ones.
 */
#include "engine/math/Quaternion.h"

#include "MathTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw {

namespace {

using mathtest::AngleDistance;
using mathtest::ExpectNear;
using mathtest::ExpectSameRotation;

// One rotation given as Euler degrees (x pitch, y yaw, z roll), a vector to turn, and where it
// must end up.
struct RotateCase {
    Vector3 euler;
    Vector3 vector;
    Vector3 expected;
};

TEST(Quaternion, EulerAxesFollowUnitysLeftHandedConvention) {
    // The rows with several angles can be traced one axis at a time. For (90, 90, 90) on right:
    // the roll turns right to up, the pitch turns up to forward, and the yaw turns forward back to
    // right. Any other order of axes would break some of these rows.
    const RotateCase cases[] = {
        // Yaw: positive turns forward towards right (clockwise seen from above).
        {{0.0F, 90.0F, 0.0F}, Vector3::forward, Vector3::right},
        {{0.0F, -90.0F, 0.0F}, Vector3::forward, Vector3::left},
        {{0.0F, 180.0F, 0.0F}, Vector3::forward, Vector3::back},
        {{0.0F, 90.0F, 0.0F}, Vector3::right, Vector3::back},
        // Pitch: positive tips forward down.
        {{90.0F, 0.0F, 0.0F}, Vector3::forward, Vector3::down},
        {{-90.0F, 0.0F, 0.0F}, Vector3::forward, Vector3::up},
        {{90.0F, 0.0F, 0.0F}, Vector3::up, Vector3::forward},
        // Roll: positive turns right towards up (counter-clockwise seen from behind).
        {{0.0F, 0.0F, 90.0F}, Vector3::right, Vector3::up},
        {{0.0F, 0.0F, 90.0F}, Vector3::up, Vector3::left},
        // Combined: Z first, then X, then Y.
        {{90.0F, 90.0F, 0.0F}, Vector3::forward, Vector3::down},
        {{90.0F, 90.0F, 0.0F}, Vector3::up, Vector3::right},
        {{0.0F, 90.0F, 90.0F}, Vector3::right, Vector3::up},
        {{90.0F, 0.0F, 90.0F}, Vector3::right, Vector3::forward},
        {{90.0F, 90.0F, 90.0F}, Vector3::right, Vector3::right},
        {{0.0F, 0.0F, 0.0F}, {1.0F, 2.0F, 3.0F}, {1.0F, 2.0F, 3.0F}},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.euler << " * " << c.vector);
        ExpectNear(Quaternion::Euler(c.euler) * c.vector, c.expected);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 angles[] = {
        {10.0F, 20.0F, 30.0F},   {90.0F, 45.0F, 30.0F},   {-45.0F, 170.0F, 80.0F},
        {30.0F, -60.0F, 200.0F}, {270.0F, 15.0F, -15.0F}, {0.0F, 0.0F, 0.0F},
    };
    for (const Vector3& e : angles) {
        SCOPED_TRACE(testing::Message() << "Euler" << e);
        // In a product the rightmost factor acts first, so Y * X * Z means roll, then pitch, then
        // yaw.
        const Quaternion composed = Quaternion::Euler(0.0F, e.y, 0.0F) * Quaternion::Euler(e.x, 0.0F, 0.0F) *
                                    Quaternion::Euler(0.0F, 0.0F, e.z);
        // This also fixes the overall sign, since == would reject the negated quaternion although
        // it turns vectors the same way.
        EXPECT_TRUE(Quaternion::Euler(e) == composed);
        ExpectSameRotation(Quaternion::Euler(e.x, e.y, e.z), composed);
        // Rotating a vector by Z first, then X, then Y.
        const Vector3 v{0.3F, -0.5F, 0.8F};
        // Turns the vector one axis at a time without multiplying quaternions together, so a
        // mistake in the product operator cannot hide here.
        ExpectNear(Quaternion::Euler(e) * v,
                   Quaternion::AngleAxis(e.y, Vector3::up) * (Quaternion::AngleAxis(e.x, Vector3::right) *
                                                              (Quaternion::AngleAxis(e.z, Vector3::forward) * v)));
    }
}

TEST(Quaternion, EulerAnglesRoundTripsThroughEuler) {
    // Includes both poles and values close to them (89.99, 90, -90), pitches past 90 and angles of
    // more than one turn, where the triple read back may differ from the one put in.
    const Vector3 angles[] = {
        {0.0F, 0.0F, 0.0F},    {10.0F, 20.0F, 30.0F},  {-10.0F, -20.0F, -30.0F}, {45.0F, 135.0F, 225.0F},
        {89.0F, 10.0F, 20.0F}, {89.99F, 10.0F, 20.0F}, {90.0F, 30.0F, 20.0F},    {-90.0F, 30.0F, 20.0F},
        {270.0F, 0.0F, 0.0F},  {180.0F, 0.0F, 0.0F},   {120.0F, 40.0F, -70.0F},  {360.0F, 720.0F, -360.0F},
        {0.0F, -0.001F, 0.0F}, {-89.5F, 300.0F, 5.0F}, {33.0F, 400.0F, 1000.0F},
    };
    for (const Vector3& e : angles) {
        SCOPED_TRACE(testing::Message() << "Euler" << e);
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // The angles must lie in [0, 360). The -0.001 row is the delicate one: adding 360 to a
            // tiny negative angle can round to exactly 360, which the upper check refuses.
            EXPECT_GE(back[axis], 0.0F) << back;
            EXPECT_LT(back[axis], 360.0F) << back;
        }
        // Angles alias (x beyond +-90, gimbal lock): compare what the rotations do.
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
}

TEST(Quaternion, EulerAnglesGiveBackCanonicalAnglesExactly) {
    // x within (-90, 90): the triple is unique, so the numbers themselves come back (mod 360).
    const Vector3 angles[] = {
        {10.0F, 20.0F, 30.0F},   {-30.0F, 0.0F, 0.0F},   {0.0F, -90.0F, 0.0F},
        {45.0F, 135.0F, 225.0F}, {-60.0F, 359.0F, 1.0F}, {85.0F, 200.0F, 100.0F},
        {0.0F, 180.0F, 0.0F},    {0.0F, 0.0F, 180.0F},   {5.0F, 5.0F, 5.0F},
    };
    for (const Vector3& e : angles) {
        SCOPED_TRACE(testing::Message() << "Euler" << e);
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // The input may be negative while the output is not: -30 comes back as 330, and
            // AngleDistance counts those as equal.
            EXPECT_LT(AngleDistance(back[axis], e[axis]), 1e-3F) << back;
        }
    }
}

// An Euler triple to build from, and the triple that must be read back from the resulting
// rotation.
struct EulerAnglesCase {
    Vector3 euler;
    Vector3 expected;
};

TEST(Quaternion, EulerAnglesReadLikeUnitysInspector) {
    // The pitch read back stays within 90 degrees of level, so a pitch of 180 is expressed as yaw
    // 180 and roll 180. In the gimbal lock rows yaw and roll turn about the same line: at +90 the
    // yaw is 30 - 20 = 10, at -90 it is 30 + 20 = 50, with -90 itself shown as 270.
    const EulerAnglesCase cases[] = {
        {{0.0F, -90.0F, 0.0F}, {0.0F, 270.0F, 0.0F}},
        {{-30.0F, 0.0F, 0.0F}, {330.0F, 0.0F, 0.0F}},
        {{180.0F, 0.0F, 0.0F}, {0.0F, 180.0F, 180.0F}},
        {{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}},
        {{0.0F, 360.0F, 0.0F}, {0.0F, 0.0F, 0.0F}},
        // Gimbal lock: z is 0 and y carries the turn (y - z at +90, y + z at -90).
        {{90.0F, 30.0F, 20.0F}, {90.0F, 10.0F, 0.0F}},
        {{-90.0F, 30.0F, 20.0F}, {270.0F, 50.0F, 0.0F}},
    };
    for (const EulerAnglesCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.euler);
        const Vector3 back = Quaternion::Euler(c.euler).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // Compared around the circle, so an angle that rounds to 359.9999 still matches an
            // expected 0.
            EXPECT_LT(AngleDistance(back[axis], c.expected[axis]), 1e-3F) << back;
        }
    }
}

// A direction to face and an up hint. Neither has to be of unit length, nor do they have to be at
// right angles.
struct LookCase {
    Vector3 forward;
    Vector3 up;
};

TEST(Quaternion, LookRotationFacesForwardWithUpAsCloseAsItCan) {
    const LookCase cases[] = {
        {Vector3::forward, Vector3::up},
        {Vector3::right, Vector3::up},
        {Vector3::back, Vector3::up},
        {{1.0F, 1.0F, 1.0F}, Vector3::up},
        {{-3.0F, 0.5F, 2.0F}, Vector3::up},
        {{0.0F, -1.0F, 0.2F}, Vector3::up},
        {Vector3::forward, Vector3::right},
        {{2.0F, 0.0F, -2.0F}, {0.0F, 1.0F, 1.0F}},
        {{0.1F, 0.2F, -0.9F}, {0.3F, 0.9F, 0.1F}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "LookRotation" << c.forward << ", " << c.up);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // The square root of the dot product with itself is the quaternion's length. It must be 1,
        // or rotating a vector would also scale it.
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0F, 1e-5F);
        ExpectNear(q * Vector3::forward, c.forward.normalized());
        const Vector3 rotatedUp = q * Vector3::up;
        // Up must be at right angles to forward even when the hint was not, as with forward (1, 1,
        // 1) and world up.
        EXPECT_NEAR(Vector3::Dot(rotatedUp, c.forward.normalized()), 0.0F, 1e-4F);
        // The rotated up is the given up made perpendicular to forward.
        ExpectNear(rotatedUp, Vector3::ProjectOnPlane(c.up, c.forward).normalized());
        // And it is a rotation, not a mirror: right stays up x forward.
        ExpectNear(q * Vector3::right, Vector3::Cross(rotatedUp, q * Vector3::forward));
    }
}

TEST(Quaternion, LookRotationKnownValues) {
    // With no second argument, world up is the hint.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0.0F, 90.0F, 0.0F));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0.0F, 180.0F, 0.0F));
    // Looking straight down needs another hint, as world up would be parallel to the view. A pitch
    // of 90 takes forward to down and up to forward, which is what the two arguments ask for.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::down, Vector3::forward), Quaternion::Euler(90.0F, 0.0F, 0.0F));
    // An up hint that points down leaves the facing alone and rolls by half a turn.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::down),
                       Quaternion::Euler(0.0F, 0.0F, 180.0F));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::forward) == Quaternion::identity);
}

TEST(Quaternion, LookRotationEdgeCases) {
    // A zero forward gives the identity, as in Unity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
    // A zero forward wins over the hint: the result is the identity even with up given as right,
    // not a roll towards it.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero, Vector3::right) == Quaternion::identity);
    // Forward along up: the shortest turn from Z to forward.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    // With forward parallel to up the hint says nothing about roll, so the roll is fixed by
    // requiring the same result as FromToRotation.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::up),
                       Quaternion::FromToRotation(Vector3::forward, Vector3::up));
    // The factor of 3 shows that the length of forward does not matter.
    ExpectNear(Quaternion::LookRotation(Vector3::down * 3.0F) * Vector3::forward, Vector3::down);
    // A zero up gives no roll to aim for, so the test checks the facing alone.
    ExpectNear(Quaternion::LookRotation(Vector3::right, Vector3::zero) * Vector3::forward, Vector3::right);
}

TEST(Quaternion, LookRotationRebuildsARotationFromItsAxes) {
    const Vector3 angles[] = {{10.0F, 20.0F, 30.0F},
                              {-70.0F, 200.0F, 45.0F},
                              {89.0F, 0.0F, 0.0F},
                              {0.0F, 0.0F, 179.0F},
                              {135.0F, 60.0F, -20.0F}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(testing::Message() << "Euler" << e);
        const Quaternion q = Quaternion::Euler(e);
        // Two axes are enough to fix a rotation, because the third is their cross product. No
        // Euler angles are read back on the way, so the pitch of 135 needs no special handling.
        ExpectSameRotation(Quaternion::LookRotation(q * Vector3::forward, q * Vector3::up), q);
    }
}

// The direction to start from and the one to reach; their lengths may differ.
struct FromToCase {
    Vector3 from;
    Vector3 to;
};

TEST(Quaternion, FromToRotationTurnsFromOntoTo) {
    // For opposite vectors the cross product is zero and gives no axis, and for nearly opposite
    // ones it is tiny and loses precision. Those rows check that a usable axis is still found.
    const FromToCase cases[] = {
        {Vector3::forward, Vector3::right},
        {Vector3::up, {1.0F, 1.0F, 0.0F}},
        {{1.0F, 2.0F, 3.0F}, {-3.0F, 0.5F, 1.0F}},
        {Vector3::up, Vector3::up},
        // Opposite directions: any half turn that works.
        {Vector3::forward, Vector3::back},
        {Vector3::up, Vector3::down * 2.0F},
        {{1.0F, 1.0F, 0.0F}, {-1.0F, -1.0F, 0.0F}},
        // Nearly opposite, where float precision is hardest to keep.
        {{0.26F, 0.68F, 0.86F}, {-0.258F, -0.681F, -0.86F}},
        {{-0.71F, 0.93F, 0.81F}, {0.7105F, -0.9299F, -0.81F}},
    };
    for (const FromToCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "FromToRotation" << c.from << ", " << c.to);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0F, 1e-5F);
        // Both sides are normalised because the rotation matches directions and leaves length
        // alone: up must land on down * 2 as a direction.
        ExpectNear(q * c.from.normalized(), c.to.normalized());
        // Equal angles show that this is the shortest turn, with no extra twist about the target
        // direction.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 1e-2F);
    }
    // A zero vector has no direction to turn from, so the answer is the identity.
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero, Vector3::up) == Quaternion::identity);
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::up, Vector3::up) == Quaternion::identity);
}

TEST(Quaternion, AngleAxisAndBack) {
    EXPECT_TRUE(Quaternion::AngleAxis(90.0F, Vector3::up) == Quaternion::Euler(0.0F, 90.0F, 0.0F));
    // The axis is normalised inside, so its length of 5 has no effect on the angle.
    EXPECT_TRUE(Quaternion::AngleAxis(90.0F, Vector3::up * 5.0F) == Quaternion::Euler(0.0F, 90.0F, 0.0F));
    EXPECT_TRUE(Quaternion::AngleAxis(-45.0F, Vector3::right) == Quaternion::Euler(-45.0F, 0.0F, 0.0F));
    // No axis can be made from a zero vector; the identity is returned whatever the angle.
    EXPECT_TRUE(Quaternion::AngleAxis(30.0F, Vector3::zero) == Quaternion::identity);

    // (1, 2, -2) has length 3, so the axis is (1/3, 2/3, -2/3). It is normalised here because the
    // axis read back is of unit length.
    const Vector3 axis = Vector3(1.0F, 2.0F, -2.0F).normalized();
    float angle = 0.0F;
    Vector3 gotAxis;
    Quaternion::AngleAxis(70.0F, axis).ToAngleAxis(angle, gotAxis);
    EXPECT_NEAR(angle, 70.0F, 1e-3F);
    ExpectNear(gotAxis, axis);

    // Angles over 180 survive the round trip: the answer is 300 about up, not the equivalent 60
    // about down.
    Quaternion::AngleAxis(300.0F, Vector3::up).ToAngleAxis(angle, gotAxis);
    EXPECT_NEAR(angle, 300.0F, 1e-3F);
    ExpectNear(gotAxis, Vector3::up);

    // With no turn any axis would do; the fixed choice is angle 0 about right, so callers still
    // get a unit vector.
    Quaternion::identity.ToAngleAxis(angle, gotAxis);
    EXPECT_EQ(angle, 0.0F);
    ExpectNear(gotAxis, Vector3::right);
}

TEST(Quaternion, SlerpHalfwayIsTheMiddleRotation) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0.0F, 90.0F, 0.0F);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5F), Quaternion::Euler(0.0F, 45.0F, 0.0F));
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.25F), Quaternion::Euler(0.0F, 22.5F, 0.0F));
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.0F), a);
    ExpectSameRotation(Quaternion::Slerp(a, b, 1.0F), b);
    // Clamped, unlike SlerpUnclamped.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0F), b);
    // At t = 2 the turn carries on past the end: twice 90 is 180 degrees.
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0F), Quaternion::Euler(0.0F, 180.0F, 0.0F));
    // The short way round: 10 -> 350 degrees passes through 0, not 180.
    ExpectSameRotation(
        Quaternion::Slerp(Quaternion::Euler(0.0F, 10.0F, 0.0F), Quaternion::Euler(0.0F, 350.0F, 0.0F), 0.5F),
        Quaternion::identity);
    // Even when one end is given as -q.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // Blending straight towards -b would go the long way, 270 degrees backwards, and be at -135
    // halfway. The end has to be flipped to the nearer sign first to reach 45.
    ExpectSameRotation(Quaternion::Slerp(a, negated, 0.5F), Quaternion::Euler(0.0F, 45.0F, 0.0F));
    // Close rotations.
    ExpectSameRotation(Quaternion::Slerp(a, Quaternion::Euler(0.0F, 1.0F, 0.0F), 0.5F),
                       Quaternion::Euler(0.0F, 0.5F, 0.0F));
    // A general pair: halfway is equally far from both ends.
    const Quaternion c = Quaternion::Euler(30.0F, -70.0F, 110.0F);
    // These ends differ in all three axes, so the midpoint has no simple Euler form and is judged
    // by its angles instead.
    const Quaternion mid = Quaternion::Slerp(b, c, 0.5F);
    EXPECT_NEAR(Quaternion::Angle(b, mid), Quaternion::Angle(mid, c), 1e-2F);
    // Equal distance alone could also hold for a rotation off to the side. Twice the half angle
    // matching the whole shows that the midpoint lies on the direct path.
    EXPECT_NEAR(Quaternion::Angle(b, mid) * 2.0F, Quaternion::Angle(b, c), 1e-2F);
}

TEST(Quaternion, LerpIsNormalisedAndClamped) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0.0F, 90.0F, 0.0F);
    const Quaternion half = Quaternion::Lerp(a, b, 0.5F);
    // The plain average of these two quaternions has length cos(22.5 degrees), about 0.924, so the
    // result has to be scaled back to 1.
    EXPECT_NEAR(Quaternion::Dot(half, half), 1.0F, 1e-5F);
    // Halfway, symmetry makes Lerp and Slerp agree, so 45 degrees is exact here; at other values
    // of t the two may differ.
    ExpectSameRotation(half, Quaternion::Euler(0.0F, 45.0F, 0.0F));
    ExpectSameRotation(Quaternion::Lerp(a, b, 3.0F), b);
    ExpectSameRotation(
        Quaternion::Lerp(Quaternion::Euler(0.0F, 10.0F, 0.0F), Quaternion::Euler(0.0F, 350.0F, 0.0F), 0.5F),
        Quaternion::identity);
}

TEST(Quaternion, RotateTowardsCapsTheTurn) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0.0F, 90.0F, 0.0F);
    // The step is in degrees: 30 of the 90 available.
    const Quaternion step = Quaternion::RotateTowards(from, to, 30.0F);
    ExpectSameRotation(step, Quaternion::Euler(0.0F, 30.0F, 0.0F));
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0F, 1e-2F);
    // A large enough step lands exactly on the target.
    const Quaternion arrived = Quaternion::RotateTowards(from, to, 120.0F);
    ExpectSameRotation(arrived, to);
    // A negative step turns away.
    ExpectSameRotation(Quaternion::RotateTowards(from, to, -30.0F), Quaternion::Euler(0.0F, -30.0F, 0.0F));
    // Already there.
    EXPECT_TRUE(Quaternion::RotateTowards(to, to, 5.0F) == to);
    // Repeated steps arrive in ceil(angle / step) calls.
    Quaternion q = Quaternion::Euler(10.0F, 20.0F, 30.0F);
    const Quaternion target = Quaternion::Euler(-40.0F, 170.0F, 0.0F);
    // Measured before the loop, since q is overwritten on each pass and the expected count needs
    // the starting angle.
    const float total = Quaternion::Angle(q, target);
    int steps = 0;
    // The loop ends when Angle reports exactly 0, so arriving has to give the target and not
    // something close to it. The limit of 100 keeps a failure from hanging the test.
    while (Quaternion::Angle(q, target) > 0.0F && steps < 100) {
        const float before = Quaternion::Angle(q, target);
        q = Quaternion::RotateTowards(q, target, 10.0F);
        // Each pass closes 10 degrees, and the last one closes what is left.
        EXPECT_NEAR(before - Quaternion::Angle(q, target), std::fmin(10.0F, before), 0.05F);
        ++steps;
    }
    // A total of 95 degrees, for example, would take nine full steps and one of 5, ten in all.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(total / 10.0F)));
}

TEST(Quaternion, AngleBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0.0F, 90.0F, 0.0F)), 90.0F, 1e-3F);
    // Yaws of 10 and 350 are 20 apart through 0; the long way of 340 is never reported.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0.0F, 10.0F, 0.0F), Quaternion::Euler(0.0F, 350.0F, 0.0F)), 20.0F,
                1e-3F);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(180.0F, 0.0F, 0.0F)), 180.0F, 1e-2F);
    const Quaternion q = Quaternion::Euler(20.0F, 30.0F, 40.0F);
    // Negating all four components leaves the rotation unchanged, so the angle must be exactly 0
    // even though the dot product is negative.
    EXPECT_EQ(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0F);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion rotations[] = {Quaternion::Euler(0.0F, 90.0F, 0.0F), Quaternion::Euler(10.0F, -20.0F, 130.0F),
                                    Quaternion::AngleAxis(77.0F, {1.0F, 1.0F, 0.0F})};
    const Vector3 v{0.5F, -2.0F, 3.0F};
    for (const Quaternion& q : rotations) {
        SCOPED_TRACE(testing::Message() << "q " << q);
        // Checked on both sides and with ==, so the product must come out as (0, 0, 0, 1) and not
        // its negative.
        EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity);
        EXPECT_TRUE(Quaternion::Inverse(q) * q == Quaternion::identity);
        ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    }
    // Undoing a yaw is the same yaw the other way, and here the components match too.
    EXPECT_TRUE(Quaternion::Inverse(Quaternion::Euler(0.0F, 90.0F, 0.0F)) == Quaternion::Euler(0.0F, -90.0F, 0.0F));
}

TEST(Quaternion, ProductAppliesTheRightHandSideFirst) {
    const Quaternion a = Quaternion::Euler(0.0F, 90.0F, 0.0F);
    const Quaternion b = Quaternion::Euler(90.0F, 0.0F, 0.0F);
    const Vector3 v{1.0F, 2.0F, 3.0F};
    // This is the rule that lets a chain of rotations be folded into one: the product acts like b
    // first, then a.
    ExpectNear((a * b) * v, a * (b * v));
    // b tips forward down, then a's yaw leaves down alone.
    ExpectNear((a * b) * Vector3::forward, Vector3::down);
    // a turns forward to right, then b's pitch about X leaves right alone.
    ExpectNear((b * a) * Vector3::forward, Vector3::right);
    Quaternion c = a;
    // The in-place form multiplies on the right, c = c * b, so b acts before the rotation c
    // already held.
    c *= b;
    EXPECT_TRUE(c == a * b);
}

TEST(Quaternion, NormalizeAndEquality) {
    EXPECT_TRUE(Quaternion::Normalize({0.0F, 0.0F, 0.0F, 2.0F}) == Quaternion::identity);
    // A zero quaternion cannot be scaled to length 1, so it becomes the identity instead of
    // dividing by zero.
    EXPECT_TRUE(Quaternion::Normalize({0.0F, 0.0F, 0.0F, 0.0F}) == Quaternion::identity);
    Quaternion q{1.0F, 2.0F, 3.0F, 4.0F};
    // Changes q itself. The length is the square root of 1 + 4 + 9 + 16 = 30, about 5.48, so w
    // becomes about 0.73.
    q.Normalize();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0F, 1e-6F);
    // Normalising a second time must leave a unit quaternion as it is.
    EXPECT_NEAR(q.normalized().w, q.w, 1e-6F);

    EXPECT_TRUE(Quaternion() == Quaternion::identity);  // default is the identity
    const Quaternion r = Quaternion::Euler(10.0F, 20.0F, 30.0F);
    // A ten-thousandth of a degree moves the components by about a millionth at most, which is
    // within the tolerance of ==; a whole degree on the next line is not.
    EXPECT_TRUE(r == Quaternion::Euler(10.0F, 20.0F, 30.0001F));
    EXPECT_TRUE(r != Quaternion::Euler(10.0F, 20.0F, 31.0F));
    // As in Unity, == compares the numbers: -q is the same rotation but not equal.
    EXPECT_TRUE(r != Quaternion(-r.x, -r.y, -r.z, -r.w));
    // The index order is x, y, z, w, so the scalar part is last.
    EXPECT_EQ(r[3], r.w);
}

TEST(Quaternion, PrintsLikeUnity) {
    // Printed as x, y, z, w with five decimals.
    EXPECT_EQ(Quaternion::identity.ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace

}  // namespace bw
