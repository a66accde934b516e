/*
 * Checks the scalar math helpers for rounding, comparison, wrapping, angles, interpolation,
 * smoothing and powers of two. Larger input sets sit in tables of small case structs that a loop
 * feeds through one function, and the failure message prints the inputs because the line number is
 * the same for each row. Exact results use EXPECT_EQ, float results use a tolerance, and a few
 * static_asserts check types and compile-time evaluation during the build. The tests share no
 * state; the smoothing tests carry value and velocity from frame to frame in locals.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

namespace bw {

namespace {

struct RoundCase {
    float value;
    float rounded;
};

TEST(Mathf, RoundIsBankersRoundingHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 0.49999997F is the float just
    // below one half: a version that adds 0.5 and takes the floor would get 1, because that sum
    // rounds up to 1.0F. The -0.5 row accepts either sign of zero, since -0.0F == 0.0F.
    const RoundCase cases[] = {
        {0.5F, 0.0F},   {1.5F, 2.0F},   {2.5F, 2.0F},   {3.5F, 4.0F}, {4.5F, 4.0F},        {-0.5F, 0.0F},
        {-1.5F, -2.0F}, {-2.5F, -2.0F}, {-3.5F, -4.0F}, {2.4F, 2.0F}, {2.6F, 3.0F},        {-2.4F, -2.0F},
        {-2.6F, -3.0F}, {0.0F, 0.0F},   {7.0F, 7.0F},   {1e7F, 1e7F}, {0.49999997F, 0.0F},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << "Round(" << c.value << ")";
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << "RoundToInt(" << c.value << ")";
    }
}

TEST(Mathf, FloorAndCeilToInt) {
    EXPECT_EQ(Mathf::FloorToInt(2.7F), 2);
    // Floor goes towards negative infinity, so -2.1 gives -3; a plain cast to int would cut it to
    // -2.
    EXPECT_EQ(Mathf::FloorToInt(-2.1F), -3);
    EXPECT_EQ(Mathf::CeilToInt(2.1F), 3);
    EXPECT_EQ(Mathf::CeilToInt(-2.7F), -2);
    EXPECT_EQ(Mathf::Floor(-0.5F), -1.0F);
    EXPECT_EQ(Mathf::Ceil(0.2F), 1.0F);
}

TEST(Mathf, ApproximatelyUsesARelativeMillionth) {
    EXPECT_TRUE(Mathf::Approximately(1.0F, 1.0F));
    EXPECT_TRUE(Mathf::Approximately(1.0F, 1.0000005F));
    EXPECT_FALSE(Mathf::Approximately(1.0F, 1.00001F));
    // The tolerance grows with the operands: at one million a millionth is 1, so a gap of 0.5
    // passes and the gap of 2 below fails.
    EXPECT_TRUE(Mathf::Approximately(1000000.0F, 1000000.5F));
    EXPECT_FALSE(Mathf::Approximately(1000000.0F, 1000002.0F));
    EXPECT_TRUE(Mathf::Approximately(0.0F, 0.0F));
    // Near zero only a few denormals of slack remain.
    EXPECT_FALSE(Mathf::Approximately(0.0F, 1e-30F));
    EXPECT_TRUE(Mathf::Approximately(0.0F, Mathf::Epsilon));
    EXPECT_TRUE(Mathf::Approximately(0.1F + 0.2F, 0.3F));
}

TEST(Mathf, Constants) {
    EXPECT_FLOAT_EQ(Mathf::PI, 3.14159265F);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0F, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0F);
    // Epsilon is the smallest positive denormal, not the gap between 1 and the next float, so
    // adding it to an ordinary value changes nothing.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Infinity, std::numeric_limits<float>::max());
}

struct RepeatCase {
    float t;
    float length;
    float expected;
};

TEST(Mathf, RepeatWrapsNegativesIntoRange) {
    // The result lies in [0, length). A value equal to length wraps to 0, and negatives are lifted
    // by whole lengths: -4 with length 3 becomes -4 + 2 * 3 = 2, where std::fmod would give -1.
    const RepeatCase cases[] = {
        {0.0F, 3.0F, 0.0F},      {1.0F, 3.0F, 1.0F},       {3.0F, 3.0F, 0.0F},        {4.5F, 3.0F, 1.5F},
        {-1.0F, 3.0F, 2.0F},     {-3.0F, 3.0F, 0.0F},      {-4.0F, 3.0F, 2.0F},       {-0.5F, 1.0F, 0.5F},
        {370.0F, 360.0F, 10.0F}, {-10.0F, 360.0F, 350.0F}, {-370.0F, 360.0F, 350.0F},
    };
    for (const RepeatCase& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.expected, 1e-4F) << "Repeat(" << c.t << ", " << c.length << ")";
    }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    EXPECT_NEAR(Mathf::PingPong(0.0F, 2.0F), 0.0F, 1e-5F);
    EXPECT_NEAR(Mathf::PingPong(1.5F, 2.0F), 1.5F, 1e-5F);
    // The wave has a period of twice the length. At 2.5 it is 0.5 past the turn at 2, so it has
    // come back to 1.5; at -0.5 it mirrors to 0.5.
    EXPECT_NEAR(Mathf::PingPong(2.5F, 2.0F), 1.5F, 1e-5F);
    EXPECT_NEAR(Mathf::PingPong(4.0F, 2.0F), 0.0F, 1e-5F);
    EXPECT_NEAR(Mathf::PingPong(-0.5F, 2.0F), 0.5F, 1e-5F);
}

struct DeltaAngleCase {
    float current;
    float target;
    float expected;
};

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    // Results lie in (-180, 180], so a half turn is +180 in both directions (0 to 180 and 180 to
    // 0). Whole turns drop out: 0 to 190 is 190 - 360 = -170, and 1080 to 90 is -990 + 1080 = 90.
    const DeltaAngleCase cases[] = {
        {0.0F, 90.0F, 90.0F},    {90.0F, 0.0F, -90.0F},   {10.0F, 350.0F, -20.0F}, {350.0F, 10.0F, 20.0F},
        {0.0F, 180.0F, 180.0F},  {180.0F, 0.0F, 180.0F},  {0.0F, 190.0F, -170.0F}, {1080.0F, 90.0F, 90.0F},
        {-90.0F, 90.0F, 180.0F}, {-720.0F, 45.0F, 45.0F}, {0.0F, -181.0F, 179.0F},
    };
    for (const DeltaAngleCase& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-3F)
            << "DeltaAngle(" << c.current << ", " << c.target << ")";
    }
}

TEST(Mathf, LerpAngleAndMoveTowardsAngleGoTheShortWay) {
    // The result is not wrapped: the short way from 350 to 10 is +20, and half of it gives 360
    // rather than 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0F, 10.0F, 0.5F), 360.0F, 1e-3F);
    EXPECT_NEAR(Mathf::LerpAngle(10.0F, 350.0F, 0.5F), 0.0F, 1e-3F);
    EXPECT_NEAR(Mathf::LerpAngle(0.0F, 90.0F, 2.0F), 90.0F, 1e-3F);  // clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0F, 10.0F, 5.0F), 355.0F, 1e-3F);
    // A step of 50 covers the remaining 20 degrees, so the target comes back as it was passed in,
    // 10 and not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0F, 10.0F, 50.0F), 10.0F, 1e-3F);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10.0F, 350.0F, 5.0F), 5.0F, 1e-3F);
}

TEST(Mathf, LerpClampsButLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0F, 10.0F, 0.25F), 2.5F);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0F, 10.0F, 1.5F), 10.0F);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0F, 10.0F, -1.0F), 0.0F);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0F, 10.0F, 1.5F), 15.0F);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0F, 10.0F, -1.0F), -10.0F);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0F, 20.0F, 15.0F), 0.5F);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0F, 20.0F, 30.0F), 1.0F);
    // The bounds may run downwards: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0F, 10.0F, 12.0F), 0.8F);
    // Equal bounds would divide by zero; the defined answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0F, 5.0F, 5.0F), 0.0F);
}

TEST(Mathf, ClampHasFloatAndIntOverloads) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp(2, 0, 3), 2);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
    // A float value with int bounds is the float overload, as in C#.
    const float value = 1.5F;
    static_assert(std::is_same_v<decltype(Mathf::Clamp(value, 0, 1)), float>);
    EXPECT_FLOAT_EQ(Mathf::Clamp(value, 0, 1), 1.0F);
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.25F, 0.0F, 1.0F), 0.25F);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5F), 0.0F);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5F), 1.0F);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(0.5F), 0.5F);
}

TEST(Mathf, MinMaxAbsSign) {
    EXPECT_EQ(Mathf::Min(3, 4), 3);
    EXPECT_EQ(Mathf::Max(3, 4), 4);
    // Mixing float and int must pick the float overload; the int one would cut 3.5 to 3.
    EXPECT_FLOAT_EQ(Mathf::Min(3.5F, 4), 3.5F);
    EXPECT_FLOAT_EQ(Mathf::Max({1.0F, 7.0F, -2.0F}), 7.0F);
    EXPECT_FLOAT_EQ(Mathf::Min({1.0F, 7.0F, -2.0F}), -2.0F);
    EXPECT_FLOAT_EQ(Mathf::Abs(-2.5F), 2.5F);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0F), 1.0F);  // Unity: Sign(0) is 1
    // Negative zero does not compare less than zero, so its sign bit must not turn the result into
    // -1.
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.0F), 1.0F);
    EXPECT_FLOAT_EQ(Mathf::Sign(-3.0F), -1.0F);
    EXPECT_FLOAT_EQ(Mathf::Sign(2.0F), 1.0F);
}

TEST(Mathf, TrigonometryAndPowers) {
    EXPECT_NEAR(Mathf::Sin(Mathf::PI / 2.0F), 1.0F, 1e-6F);
    EXPECT_NEAR(Mathf::Cos(Mathf::PI), -1.0F, 1e-6F);
    EXPECT_NEAR(Mathf::Atan2(1.0F, 1.0F) * Mathf::Rad2Deg, 45.0F, 1e-4F);
    // The arguments are y, then x. Taking the arctangent of y / x alone would give -45 here, as it
    // loses the quadrant.
    EXPECT_NEAR(Mathf::Atan2(1.0F, -1.0F) * Mathf::Rad2Deg, 135.0F, 1e-4F);
    EXPECT_FLOAT_EQ(Mathf::Sqrt(16.0F), 4.0F);
    EXPECT_FLOAT_EQ(Mathf::Pow(2.0F, 10.0F), 1024.0F);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0F, 10.0F, 3.0F), 3.0F);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0F, 10.0F, 30.0F), 10.0F);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10.0F, 0.0F, 3.0F), 7.0F);
    // Start equal to target with a zero step must return the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0F, 5.0F, 0.0F), 5.0F);
}

TEST(Mathf, SmoothStepEasesInAndOut) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 0.0F), 0.0F);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 0.5F), 5.0F);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 1.0F), 10.0F);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 0.25F), 1.5625F);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 2.0F), 10.0F);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0F;
    float velocity = 0.0F;
    float previous = value;
    for (int frame = 0; frame < 300; ++frame) {
        // Velocity is passed by reference and carries the motion between calls, so it must outlive
        // the loop body. 300 frames of 1/60 second make 5 seconds, many times the 0.3 second
        // smooth time, which is why the value must have settled.
        value = Mathf::SmoothDamp(value, 10.0F, velocity, 0.3F, 1.0F / 60.0F);
        EXPECT_LE(value, 10.0F);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0F, 1e-3F);
    EXPECT_NEAR(velocity, 0.0F, 1e-2F);
}

TEST(Mathf, SmoothDampFirstStepMatchesUnitysFormula) {
    // Worked by hand from Unity's formula: smoothTime 1, dt 0.1, from 0 to 1.
    float velocity = 0.0F;
    const float value = Mathf::SmoothDamp(0.0F, 1.0F, velocity, 1.0F, 0.1F);
    // x is 2 / smoothTime * dt = 0.2. That makes exp about 0.819 and temp -0.2, so the velocity
    // comes to about 0.328 and the value to about 0.017.
    const float x = 0.2F;
    const float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    const float temp = (0.0F + 2.0F * -1.0F) * 0.1F;
    EXPECT_NEAR(velocity, (0.0F - 2.0F * temp) * exp, 1e-6F);
    EXPECT_NEAR(value, 1.0F + (-1.0F + temp) * exp, 1e-6F);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
    float velocity = 0.0F;
    float value = 0.0F;
    for (int frame = 0; frame < 10; ++frame) {
        // Delta time is the fifth argument and the speed cap the sixth. Ten steps of 0.1 second at
        // a cap of 1 cover about one unit of the 100.
        value = Mathf::SmoothDamp(value, 100.0F, velocity, 0.1F, 0.1F, 1.0F);
    }
    EXPECT_LT(value, 1.5F);  // at most about 1 unit per second for 1 second
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(2));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(3));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(1000));
    EXPECT_EQ(Mathf::NextPowerOfTwo(7), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(139), 256);
    EXPECT_EQ(Mathf::NextPowerOfTwo(256), 256);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
    // 19 is 3 away from 16 and 13 away from 32.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(19), 16);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(6), 8);  // ties go up
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(64), 64);
}

TEST(Mathf, ArithmeticHelpersAreConstexpr) {
    // These are evaluated by the compiler, so a helper that stops being constexpr breaks the build
    // instead of failing at run time.
    static_assert(Mathf::Lerp(0.0F, 4.0F, 0.5F) == 2.0F);
    static_assert(Mathf::Clamp(7, 0, 5) == 5);
    static_assert(Mathf::Sign(0.0F) == 1.0F);
    static_assert(Mathf::NextPowerOfTwo(100) == 128);
    SUCCEED();
}

}  // namespace

}  // namespace bw
