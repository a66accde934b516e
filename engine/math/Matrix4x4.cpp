/*
 * Builds transform and projection matrices, inverts them, and takes transforms apart again.
 * Translate, Rotate and Scale go through TRS with neutral values for the other parts, so the
 * element layout of a transform is written once. rotation and lossyScale read back the columns TRS
 * wrote, both going by column lengths. Elements are reached either by raw column-major index or by
 * (row, column), and the two must not be mixed up when editing.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Matrix3x3_local.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace bw {

// The quaternion is used as given, so it must already have unit length or the columns pick up
// extra scale and skew.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const mathlocal::Matrix3x3 r = mathlocal::Matrix3x3::FromQuaternion(rotation);
    Matrix4x4 result;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Scaling happens before rotation, so each scale factor multiplies a whole column.
            // With 90 degrees about Z and scale (2, 1, 1), column 0 is (0, 2, 0).
            result.m[column * 4 + row] = r.Get(row, column) * scale[column];
        }
        result.m[column * 4 + 3] = 0.0F;
    }
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    result.m[15] = 1.0F;
    return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) { return TRS(vector, Quaternion::identity, Vector3::one); }

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }

Matrix4x4 Matrix4x4::Scale(Vector3 vector) { return TRS(Vector3::zero, Quaternion::identity, vector); }

// aspect is width over height, and zNear must differ from zFar. With fov 90, near 1 and far 3, the
// depth terms are -2 and -3: z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0F / std::tan(fov * Mathf::Deg2Rad * 0.5F);
    const float deltaZ = zNear - zFar;
    // Starts from zero, not the identity, because a 1 left at (3, 3) would be added to w, which
    // has to be exactly -z.
    Matrix4x4 result = zero;
    result(0, 0) = cotangent / aspect;
    result(1, 1) = cotangent;
    result(2, 2) = (zFar + zNear) / deltaZ;
    result(2, 3) = 2.0F * zNear * zFar / deltaZ;
    result(3, 2) = -1.0F;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Starts from the identity so that w stays 1 and no perspective divide takes place. Each axis
    // is scaled and shifted onto -1..1: left 0 and right 10 give 0.2 and -1, so x = 10 maps to 1.
    // The two bounds of each pair must differ.
    Matrix4x4 result;
    result(0, 0) = 2.0F / (right - left);
    result(1, 1) = 2.0F / (top - bottom);
    result(2, 2) = -2.0F / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion by 2x2 sub-determinants, in double so near-singular TRS chains keep
    // their precision.
    double a[16];
    for (int i = 0; i < 16; ++i) {
        a[i] = static_cast<double>(m[i]);
    }
    // a[c*4+r]; write A(r,c) for readability.
    auto at = [&a](int r, int c) { return a[c * 4 + r]; };
    // s0..s5 are the 2x2 minors of rows 0 and 1, c0..c5 those of rows 2 and 3. In the determinant
    // each s is paired with the c that uses the other two columns, hence s0 with c5.
    const double s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
    const double s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
    const double s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
    const double s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
    const double s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
    const double s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
    const double c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
    const double c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
    const double c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
    const double c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
    const double c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
    const double c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero counts as singular, so a tiny determinant still yields a huge inverse.
    // Infinite or NaN elements make det non-finite and also end here.
    if (det == 0.0 || !std::isfinite(det)) {
        return zero;
    }
    const double inv = 1.0 / det;
    double b[4][4];  // b[row][column]
    // Transposed cofactors over the determinant: columns 0 and 1 of b use the c minors, columns 2
    // and 3 the s minors. For scale 2 and x position 4, det is 8, b[0][0] is 4 / 8 = 0.5 and
    // b[0][3] is -16 / 8 = -2.
    b[0][0] = (at(1, 1) * c5 - at(1, 2) * c4 + at(1, 3) * c3) * inv;
    b[0][1] = (-at(0, 1) * c5 + at(0, 2) * c4 - at(0, 3) * c3) * inv;
    b[0][2] = (at(3, 1) * s5 - at(3, 2) * s4 + at(3, 3) * s3) * inv;
    b[0][3] = (-at(2, 1) * s5 + at(2, 2) * s4 - at(2, 3) * s3) * inv;
    b[1][0] = (-at(1, 0) * c5 + at(1, 2) * c2 - at(1, 3) * c1) * inv;
    b[1][1] = (at(0, 0) * c5 - at(0, 2) * c2 + at(0, 3) * c1) * inv;
    b[1][2] = (-at(3, 0) * s5 + at(3, 2) * s2 - at(3, 3) * s1) * inv;
    b[1][3] = (at(2, 0) * s5 - at(2, 2) * s2 + at(2, 3) * s1) * inv;
    b[2][0] = (at(1, 0) * c4 - at(1, 1) * c2 + at(1, 3) * c0) * inv;
    b[2][1] = (-at(0, 0) * c4 + at(0, 1) * c2 - at(0, 3) * c0) * inv;
    b[2][2] = (at(3, 0) * s4 - at(3, 1) * s2 + at(3, 3) * s0) * inv;
    b[2][3] = (-at(2, 0) * s4 + at(2, 1) * s2 - at(2, 3) * s0) * inv;
    b[3][0] = (-at(1, 0) * c3 + at(1, 1) * c1 - at(1, 2) * c0) * inv;
    b[3][1] = (at(0, 0) * c3 - at(0, 1) * c1 + at(0, 2) * c0) * inv;
    b[3][2] = (-at(3, 0) * s3 + at(3, 1) * s1 - at(3, 2) * s0) * inv;
    b[3][3] = (at(2, 0) * s3 - at(2, 1) * s1 + at(2, 2) * s0) * inv;
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = static_cast<float>(b[row][column]);
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = (*this)(column, row);
        }
    }
    return result;
}

// Same minors and signs as inverse(), so change both together. The result is narrowed to float: a
// uniform scale of 1e-16 returns 0 here, although inverse() still inverts it.
float Matrix4x4::determinant() const {
    auto at = [this](int r, int c) { return static_cast<double>(m[c * 4 + r]); };
    const double s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
    const double s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
    const double s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
    const double s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
    const double s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
    const double s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
    const double c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
    const double c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
    const double c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
    const double c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
    const double c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
    const double c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
    return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

// No tolerance: a product whose diagonal rounds to 0.9999999 does not count as the identity.
bool Matrix4x4::isIdentity() const { return *this == identity; }

// Lengths carry no sign, so a scale of (-2, 1, 1) reads back as (2, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
            Vector3{m[8], m[9], m[10]}.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 xAxis{m[0], m[1], m[2]};
    Vector3 yAxis{m[4], m[5], m[6]};
    Vector3 zAxis{m[8], m[9], m[10]};
    // Scale has to go first, because ToQuaternion expects unit columns.
    xAxis.Normalize();
    yAxis.Normalize();
    zAxis.Normalize();
    // A mirrored matrix (negative determinant) is read as a rotation with a flipped X scale.
    if (Vector3::Dot(Vector3::Cross(xAxis, yAxis), zAxis) < 0.0F) {
        // The mirror is put on X whichever axis was really negative. Scale (-1, 1, 1) reads as no
        // rotation, but (1, -1, 1) reads as a half turn about Z.
        xAxis = -xAxis;
    }
    return mathlocal::Matrix3x3::FromBasis(xAxis, yAxis, zAxis).ToQuaternion();
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector3 affine = MultiplyPoint3x4(point);
    float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
    // There is no check for w == 0: with a Perspective matrix, a point at z = 0 gives a non-finite
    // result.
    w = 1.0F / w;
    return affine * w;
}

std::string Matrix4x4::ToString() const {
    std::string text;
    char buffer[96];
    // Walks rows through operator(), so the text reads as written maths although storage runs by
    // column.
    for (int row = 0; row < 4; ++row) {
        std::snprintf(buffer, sizeof buffer, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(row, 0)),
                      static_cast<double>((*this)(row, 1)), static_cast<double>((*this)(row, 2)),
                      static_cast<double>((*this)(row, 3)));
        text += buffer;
    }
    return text;
}

// Elements are formatted by ToString, so the stream's own precision setting has no effect on them.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix) { return os << matrix.ToString(); }

}  // namespace bw
