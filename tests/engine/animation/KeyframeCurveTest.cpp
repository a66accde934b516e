/*
 * Checks how a keyframe curve stores its keys and works out the values between them, for floats,
 * vectors and quaternions. Each test builds a small curve and samples it with Evaluate in linear
 * or cubic mode. The expected numbers follow from the keys by hand, so a change to the easing, the
 * slopes or the key order shows up as a wrong value. Rotations are compared by angle, because a
 * quaternion and its negation stand for the same turn.
 */
#include "engine/animation/KeyframeCurve.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(KeyframeCurve, LinearGoesStraightFromKeyToKeyAndHoldsOutsideThem) {
    // The gaps of 1 and 2 seconds make the fraction depend on the gap's own length: 2.5 lies 1.5 /
    // 2 = 0.75 of the way from 10 to -10, which gives -5.
    KeyframeCurve<float> curve{{0.0f, 0.0f}, {1.0f, 10.0f}, {3.0f, -10.0f}};
    struct Case {
        float time;
        float expected;
    };
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},  {0.25f, 2.5f},  {1.0f, 10.0f},
                          {2.0f, 0.0f},  {2.5f, -5.0f}, {3.0f, -10.0f}, {7.0f, -10.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time, Interpolation::Linear), c.expected, 1e-5f) << "at " << c.time;
    }
}

TEST(KeyframeCurve, KeysStaySortedAndAKeyAtTheSameTimeReplacesTheOldOne) {
    KeyframeCurve<Vector3> curve;
    curve.AddKey(2.0f, {2, 0, 0});
    curve.AddKey(0.0f, {0, 0, 0});
    curve.AddKey(1.0f, {5, 0, 0});
    // Takes the place of the value 5 at the same time. If the old key still counted, the sample at
    // 0.5 would be 2.5 instead of 0.5.
    curve.AddKey(1.0f, {1, 0, 0});
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve.keys()[1].time, 1.0f);
    EXPECT_FLOAT_EQ(curve.keys()[2].time, 2.0f);
    EXPECT_FLOAT_EQ(curve.duration(), 2.0f);
    EXPECT_EQ(curve.Evaluate(0.5f, Interpolation::Linear), Vector3(0.5f, 0, 0));
    EXPECT_EQ(curve.Evaluate(1.5f, Interpolation::Linear), Vector3(1.5f, 0, 0));
}

TEST(KeyframeCurve, CubicPassesThroughEveryKeyWithAContinuousSlope) {
    KeyframeCurve<float> curve{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 3.0f}};
    for (const auto& k : curve.keys()) EXPECT_NEAR(curve.Evaluate(k.time, Interpolation::Cubic), k.value, 1e-5f);

    // Flat at the first key, so the start eases in below the straight line.
    EXPECT_NEAR(curve.Evaluate(0.5f, Interpolation::Cubic), 0.3125f, 1e-5f);
    // Halfway, the cubic gives half the end value less an eighth of the end slope: 0.5 * 1 - 0.125
    // * 1.5 = 0.3125, against 0.5 on the straight line.
    EXPECT_GT(curve.Evaluate(0.5f, Interpolation::Linear), curve.Evaluate(0.5f, Interpolation::Cubic));

    // The slope through the middle key is the same from both sides: (3 - 0) / 2.
    const float h = 1e-3f;
    const float left =
        (curve.Evaluate(1.0f, Interpolation::Cubic) - curve.Evaluate(1.0f - h, Interpolation::Cubic)) / h;
    const float right =
        (curve.Evaluate(1.0f + h, Interpolation::Cubic) - curve.Evaluate(1.0f, Interpolation::Cubic)) / h;
    EXPECT_NEAR(left, 1.5f, 0.01f);
    EXPECT_NEAR(right, 1.5f, 0.01f);
}

TEST(KeyframeCurve, RotationsTurnTheShorterWayEvenWhenAKeyIsTheNegatedQuaternion) {
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    // The same rotation with w below zero. Blending from identity without flipping the sign would
    // turn 270 degrees and be at -135 halfway, not at 45.
    const Quaternion negatedQuarter{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    for (Interpolation mode : {Interpolation::Linear, Interpolation::Cubic}) {
        for (Quaternion end : {quarter, negatedQuarter}) {
            KeyframeCurve<Quaternion> curve{{0.0f, Quaternion::identity}, {1.0f, end}};
            const Quaternion half = curve.Evaluate(0.5f, mode);
            EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0.0f, 0.1f);
        }
        // Going to -90 degrees turns through -45, not the long way through +135.
        KeyframeCurve<Quaternion> back{{0.0f, Quaternion::identity}, {1.0f, Quaternion::Euler(0, 270, 0)}};
        EXPECT_NEAR(Quaternion::Angle(back.Evaluate(0.5f, mode), Quaternion::Euler(0, -45, 0)), 0.0f, 0.1f);
    }
}

TEST(KeyframeCurve, CubicRotationsThroughSeveralKeysStayUnitLength) {
    KeyframeCurve<Quaternion> curve{{0.0f, Quaternion::identity},
                                    {0.5f, Quaternion::Euler(30, 60, 0)},
                                    {1.0f, Quaternion::Euler(0, 170, 20)},
                                    {1.5f, Quaternion::Euler(-40, 250, 0)}};
    for (float t = 0.0f; t <= 1.5f; t += 0.05f) {
        const Quaternion q = curve.Evaluate(t, Interpolation::Cubic);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-4f) << "at " << t;
    }
    // Steps of 0.05 added up in floats need not land exactly on 1.0, so the key itself is sampled
    // on its own.
    EXPECT_NEAR(Quaternion::Angle(curve.Evaluate(1.0f, Interpolation::Cubic), Quaternion::Euler(0, 170, 20)), 0.0f,
                0.1f);
}

TEST(KeyframeCurve, AnEmptyCurveGivesTheDefaultValue) {
    KeyframeCurve<Vector3> curve;
    EXPECT_TRUE(curve.empty());
    EXPECT_EQ(curve.Evaluate(1.0f, Interpolation::Cubic), Vector3::zero);
    EXPECT_FLOAT_EQ(curve.duration(), 0.0f);
}

}  // namespace
}  // namespace bw
