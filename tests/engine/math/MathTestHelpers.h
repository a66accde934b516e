// Tolerance comparisons for the math tests: the types' own == is Unity's fixed 1e-5 rule.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw {

namespace mathtest {

inline constexpr float kTolerance = 1e-4F;

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "actual " << actual << ", expected " << expected;
}

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
}

inline void ExpectNear(Color actual, Color expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << "actual " << actual << ", expected " << expected;
}

// Same rotation: q and -q both count, and so do different Euler triples for one orientation.
// Compared through what the rotations do to the three axes.
inline void ExpectSameRotation(Quaternion actual, Quaternion expected, float tolerance = kTolerance) {
    ExpectNear(actual * Vector3::right, expected * Vector3::right, tolerance);
    ExpectNear(actual * Vector3::up, expected * Vector3::up, tolerance);
    ExpectNear(actual * Vector3::forward, expected * Vector3::forward, tolerance);
}

// Difference of two angles in degrees, ignoring whole turns: 359.99 and 0 are 0.01 apart.
inline float AngleDistance(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0F);
    return d > 180.0F ? 360.0F - d : d;
}

}  // namespace mathtest

}  // namespace bw
