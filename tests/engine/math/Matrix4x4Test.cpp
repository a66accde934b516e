/*
 * Checks the 4x4 transform matrix against quaternion and vector arithmetic worked out separately.
 * One table of translation, rotation and scale triples feeds the tests for point transforms,
 * inverses and decomposition, so a row added there is exercised by all three. The remaining tests
 * pin down storage order, multiplication order and the two projection matrices. Matrices are
 * compared element by element, rotations by what they do to the axes.
 */
#include "engine/math/Matrix4x4.h"

#include "MathTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw {

namespace {

using mathtest::ExpectNear;
using mathtest::ExpectSameRotation;

// Sits in the same scope as the using-declaration for mathtest::ExpectNear, so the vector and
// matrix versions overload each other. The flat index in the message is column-major: element 12
// is row 0, column 3.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4F) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i << "\n" << actual;
    }
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The rows go from the identity to uneven scales, a 90-degree pitch and angles beyond a half turn.
// The last row has a negative x scale, which mirrors space and needs special care when the matrix
// is taken apart. No scale may be 0 here, because the inverse test divides by each component.
const TrsCase kTrsCases[] = {
    {{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}, {1.0F, 1.0F, 1.0F}},
    {{1.0F, 2.0F, 3.0F}, {0.0F, 90.0F, 0.0F}, {1.0F, 1.0F, 1.0F}},
    {{-5.0F, 0.5F, 10.0F}, {30.0F, -45.0F, 60.0F}, {2.0F, 3.0F, 0.5F}},
    {{0.0F, -2.0F, 0.0F}, {90.0F, 10.0F, 0.0F}, {1.0F, 1.0F, 1.0F}},
    {{7.0F, 7.0F, 7.0F}, {-120.0F, 200.0F, 15.0F}, {0.25F, 4.0F, 1.0F}},
    {{3.0F, 0.0F, -1.0F}, {0.0F, 0.0F, 45.0F}, {-1.0F, 1.0F, 1.0F}},
};

TEST(Matrix4x4, IdentityAndLayoutAreColumnMajor) {
    ExpectNear(Matrix4x4::identity.MultiplyPoint({1.0F, 2.0F, 3.0F}), {1.0F, 2.0F, 3.0F});
    EXPECT_TRUE(Matrix4x4() == Matrix4x4::identity);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    const Matrix4x4 t = Matrix4x4::TRS({4.0F, 5.0F, 6.0F}, Quaternion::identity, Vector3::one);
    // Translation lives in the last column: elements 12, 13, 14 and (row, 3).
    EXPECT_EQ(t[12], 4.0F);
    EXPECT_EQ(t[13], 5.0F);
    EXPECT_EQ(t[14], 6.0F);
    EXPECT_EQ(t(0, 3), 4.0F);
    EXPECT_EQ(t(2, 3), 6.0F);
    EXPECT_EQ(t(3, 3), 1.0F);
    // The raw pointer must show the same column-major order as operator[], as code that hands the
    // 16 floats on depends on it.
    EXPECT_EQ(t.data()[12], 4.0F);
    ExpectNear(t.GetPosition(), {4.0F, 5.0F, 6.0F});
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Matrix4x4::zero[i], 0.0F);
    }
}

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenTranslate) {
    const Vector3 points[] = {{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, {0.3F, -2.0F, 5.0F}};
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE(testing::Message() << "TRS " << c.position << c.euler << c.scale);
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        for (const Vector3& p : points) {
            // The expected point is built without matrices: scale per axis, then rotate, then add
            // the position.
            const Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
            ExpectNear(m.MultiplyPoint3x4(p), expected);
            // For a TRS the bottom row is 0, 0, 0, 1, so w stays 1 and the full multiply agrees
            // with the 3x4 one.
            ExpectNear(m.MultiplyPoint(p), expected);
            // Directions ignore translation, hence no position in the expected value.
            ExpectNear(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p));
        }
        ExpectNear(Matrix4x4::Rotate(q).MultiplyVector(Vector3::forward), q * Vector3::forward);
    }
}

TEST(Matrix4x4, InverseRoundTrips) {
    const Vector3 p{0.7F, -1.5F, 2.25F};
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE(testing::Message() << "TRS " << c.position << c.euler << c.scale);
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        const Matrix4x4 inv = m.inverse();
        // Both orders are checked, as matrix multiplication does not commute.
        ExpectNear(inv * m, Matrix4x4::identity);
        ExpectNear(m * inv, Matrix4x4::identity);
        ExpectNear(inv.MultiplyPoint(m.MultiplyPoint(p)), p);
        // The inverse of a TRS is the TRS of the inverses, applied the other way round.
        const Vector3 invScale{1.0F / c.scale.x, 1.0F / c.scale.y, 1.0F / c.scale.z};
        ExpectNear(inv.MultiplyPoint(p), Vector3::Scale(invScale, Quaternion::Inverse(q) * (p - c.position)));
    }
    // Singular: the zero matrix.
    EXPECT_TRUE(Matrix4x4::Scale({1.0F, 0.0F, 1.0F}).inverse() == Matrix4x4::zero);
}

TEST(Matrix4x4, ProductAppliesTheRightHandSideFirst) {
    const Matrix4x4 parent =
        Matrix4x4::TRS({10.0F, 0.0F, 0.0F}, Quaternion::Euler(0.0F, 90.0F, 0.0F), Vector3::one * 2.0F);
    const Matrix4x4 child = Matrix4x4::TRS({0.0F, 0.0F, 1.0F}, Quaternion::Euler(30.0F, 0.0F, 0.0F), Vector3::one);
    const Vector3 p{1.0F, 2.0F, 3.0F};
    // For the child's origin the steps are: (0, 0, 1) scaled by 2 is (0, 0, 2), the 90-degree yaw
    // turns it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
    ExpectNear((parent * child).MultiplyPoint(p), parent.MultiplyPoint(child.MultiplyPoint(p)));
    // The child's origin: one unit forward in the parent, which faces right and is scaled by 2.
    ExpectNear((parent * child).MultiplyPoint(Vector3::zero), {12.0F, 0.0F, 0.0F});
    ExpectNear(Matrix4x4::Translate({1.0F, 2.0F, 3.0F}) * Matrix4x4::Scale({2.0F, 2.0F, 2.0F}),
               Matrix4x4::TRS({1.0F, 2.0F, 3.0F}, Quaternion::identity, {2.0F, 2.0F, 2.0F}));
}

TEST(Matrix4x4, RotationScaleAndDeterminantOfATrs) {
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE(testing::Message() << "TRS " << c.position << c.euler << c.scale);
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        // A rotation has determinant 1 and translation adds nothing, which leaves the product of
        // the scales: 2 * 3 * 0.5 = 3 for the third row, -1 for the mirrored one.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3F);
        // The scale is read back as magnitudes, so the mirrored row gives 1 for its x scale of -1.
        ExpectNear(m.lossyScale(), {Mathf::Abs(c.scale.x), Mathf::Abs(c.scale.y), Mathf::Abs(c.scale.z)});
        // A mirrored matrix is not a pure rotation once the positive scales are divided out, so
        // its rotation is not compared with q.
        if (c.scale.x > 0.0F && c.scale.y > 0.0F && c.scale.z > 0.0F) {
            ExpectSameRotation(m.rotation(), q);
        }
    }
    ExpectNear(Matrix4x4::TRS(Vector3::zero, Quaternion::identity, {1.0F, 2.0F, 3.0F}).transpose(),
               Matrix4x4::Scale({1.0F, 2.0F, 3.0F}));
}

TEST(Matrix4x4, PerspectiveIsOpenGlClipSpaceLikeUnity) {
    const float zNear = 0.3F;
    const float zFar = 1000.0F;
    const Matrix4x4 p = Matrix4x4::Perspective(90.0F, 1.0F, zNear, zFar);
    EXPECT_NEAR(p(0, 0), 1.0F, 1e-5F);
    EXPECT_NEAR(p(1, 1), 1.0F, 1e-5F);
    EXPECT_NEAR(p(2, 2), (zFar + zNear) / (zNear - zFar), 1e-5F);
    EXPECT_NEAR(p(2, 3), 2.0F * zFar * zNear / (zNear - zFar), 1e-5F);
    // This row makes w equal to -z, the distance in front of the camera, and MultiplyPoint divides
    // by it. At z = -2 the point (2, -2) is divided by 2 and lands on the corner (1, -1).
    EXPECT_EQ(p(3, 2), -1.0F);
    EXPECT_EQ(p(3, 3), 0.0F);
    // The camera looks down -Z; depth maps near -> -1, far -> +1.
    EXPECT_NEAR(p.MultiplyPoint({0.0F, 0.0F, -zNear}).z, -1.0F, 1e-4F);
    EXPECT_NEAR(p.MultiplyPoint({0.0F, 0.0F, -zFar}).z, 1.0F, 1e-3F);
    // A 90-degree field of view puts the frustum's edge at 45 degrees.
    ExpectNear(p.MultiplyPoint({2.0F, -2.0F, -2.0F}), {1.0F, -1.0F, p.MultiplyPoint({0.0F, 0.0F, -2.0F}).z});
    // Aspect widens the view horizontally.
    const Matrix4x4 wide = Matrix4x4::Perspective(60.0F, 2.0F, 1.0F, 100.0F);
    // The field of view is vertical: y uses 1 / tan(30 degrees), about 1.732, and an aspect of 2
    // halves that for x.
    EXPECT_NEAR(wide(0, 0) * 2.0F, wide(1, 1), 1e-5F);
    EXPECT_NEAR(wide(1, 1), 1.0F / std::tan(30.0F * Mathf::Deg2Rad), 1e-5F);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    // The arguments are left, right, bottom, top, near and far. Near and far are distances, so the
    // box runs from z = -0.1 to z = -10, and its two opposite corners must reach (-1, -1, -1) and
    // (1, 1, 1).
    const Matrix4x4 o = Matrix4x4::Ortho(-4.0F, 4.0F, -2.0F, 2.0F, 0.1F, 10.0F);
    ExpectNear(o.MultiplyPoint({-4.0F, -2.0F, -0.1F}), {-1.0F, -1.0F, -1.0F});
    ExpectNear(o.MultiplyPoint({4.0F, 2.0F, -10.0F}), {1.0F, 1.0F, 1.0F});
}

}  // namespace

}  // namespace bw
