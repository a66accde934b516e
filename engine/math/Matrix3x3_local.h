// Private to engine/math: the 3x3 rotation matrix that Quaternion and Matrix4x4 convert through.
// The algorithms follow Unity's (Shoemake's matrix->quaternion, Moller-Hughes from-to rotation),
// so edge cases such as opposite directions pick the same axis Unity does.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace bw {

namespace mathlocal {

// Carries rotations between quaternion, basis-vector and from-to form by way of a float matrix.
// The static builders fill a fresh matrix from a quaternion, three axes or a pair of directions,
// and ToQuaternion turns such a matrix back into a quaternion. Matrix4x4::TRS and
// Quaternion::eulerAngles read single elements through Get instead. Inputs are not checked:
// quaternions and axes must have unit length and directions must be non-zero, so callers have to
// see to that first.
struct Matrix3x3 {
    float m[3][3] = {{1.0F, 0.0F, 0.0F}, {0.0F, 1.0F, 0.0F}, {0.0F, 0.0F, 1.0F}};  // [row][column]

    constexpr float Get(int row, int column) const { return m[row][column]; }

    // Expands q without normalising it, so a q that is not of unit length gives something other
    // than a pure rotation. For 90 degrees about Z, z and w are 0.7071, zz and wz come to 1, and
    // column 0 becomes (0, 1, 0): X turns to Y.
    static constexpr Matrix3x3 FromQuaternion(Quaternion q) {
        const float x2 = q.x * 2.0F;
        const float y2 = q.y * 2.0F;
        const float z2 = q.z * 2.0F;
        const float xx = q.x * x2;
        const float yy = q.y * y2;
        const float zz = q.z * z2;
        const float xy = q.x * y2;
        const float xz = q.x * z2;
        const float yz = q.y * z2;
        const float wx = q.w * x2;
        const float wy = q.w * y2;
        const float wz = q.w * z2;
        Matrix3x3 r;
        r.m[0][0] = 1.0F - (yy + zz);
        r.m[0][1] = xy - wz;
        r.m[0][2] = xz + wy;
        r.m[1][0] = xy + wz;
        r.m[1][1] = 1.0F - (xx + zz);
        r.m[1][2] = yz - wx;
        r.m[2][0] = xz - wy;
        r.m[2][1] = yz + wx;
        r.m[2][2] = 1.0F - (xx + yy);
        return r;
    }

    // Columns are the images of X, Y and Z.
    static constexpr Matrix3x3 FromBasis(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis) {
        // If the result goes on to ToQuaternion, X cross Y must equal Z, since a quaternion cannot
        // hold a mirror image.
        Matrix3x3 r;
        for (int row = 0; row < 3; ++row) {
            r.m[row][0] = xAxis[row];
            r.m[row][1] = yAxis[row];
            r.m[row][2] = zAxis[row];
        }
        return r;
    }

    // Orthonormal input expected.
    Quaternion ToQuaternion() const {
        Quaternion q;
        const float trace = m[0][0] + m[1][1] + m[2][2];
        // For a rotation the trace is 4w^2 - 1, so a positive trace means |w| > 0.5 and dividing
        // by 4w loses little precision.
        if (trace > 0.0F) {
            float root = std::sqrt(trace + 1.0F);  // 2w
            q.w = 0.5F * root;
            root = 0.5F / root;  // 1/(4w)
            q.x = (m[2][1] - m[1][2]) * root;
            q.y = (m[0][2] - m[2][0]) * root;
            q.z = (m[1][0] - m[0][1]) * root;
        } else {
            constexpr int next[3] = {1, 2, 0};
            int i = 0;
            // w may be near zero here, so divide by the largest of x, y and z, found from the
            // largest diagonal element. A half turn about X has diagonal (1, -1, -1): i stays 0,
            // root is 2, x becomes 1 and w becomes 0.
            if (m[1][1] > m[0][0]) {
                i = 1;
            }
            if (m[2][2] > m[i][i]) {
                i = 2;
            }
            // Cyclic order matters: swapping j and k would negate w and so reverse the rotation.
            const int j = next[i];
            const int k = next[j];
            float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0F);
            float* components[3] = {&q.x, &q.y, &q.z};
            *components[i] = 0.5F * root;
            root = 0.5F / root;
            q.w = (m[k][j] - m[j][k]) * root;
            *components[j] = (m[j][i] + m[i][j]) * root;
            *components[k] = (m[k][i] + m[i][k]) * root;
        }
        return Quaternion::Normalize(q);
    }

    // Rotation taking direction `from` to direction `to` (Moller & Hughes, 1999). Worked in double
    // on re-normalised inputs: near-opposite directions divide by 1 + dot, which magnifies any
    // error in the inputs' length (a float-normalised vector is off by 1e-7) into a skewed matrix.
    static Matrix3x3 FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
        constexpr double kParallelEpsilon = 0.000001;
        double from[3] = {fromDirection.x, fromDirection.y, fromDirection.z};
        double to[3] = {toDirection.x, toDirection.y, toDirection.z};
        // Zero lengths would turn the result into NaN; the Quaternion methods that call this first
        // turn away directions that are too short.
        const double fromLength = std::sqrt(from[0] * from[0] + from[1] * from[1] + from[2] * from[2]);
        const double toLength = std::sqrt(to[0] * to[0] + to[1] * to[1] + to[2] * to[2]);
        for (int i = 0; i < 3; ++i) {
            from[i] /= fromLength;
            to[i] /= toLength;
        }
        const double v[3] = {from[1] * to[2] - from[2] * to[1], from[2] * to[0] - from[0] * to[2],
                             from[0] * to[1] - from[1] * to[0]};
        const double e = from[0] * to[0] + from[1] * to[1] + from[2] * to[2];
        const double f = e < 0.0 ? -e : e;
        double r[3][3];
        // Covers angles within about 0.08 degrees of 0 or 180. Near 180 the other branch would
        // divide by almost zero.
        if (f > 1.0 - kParallelEpsilon) {
            // Nearly parallel or opposite: reflect twice, through the axis least aligned with `from`.
            const double absFrom[3] = {std::fabs(from[0]), std::fabs(from[1]), std::fabs(from[2])};
            double axis[3] = {0.0, 0.0, 0.0};
            if (absFrom[0] < absFrom[1]) {
                axis[absFrom[0] < absFrom[2] ? 0 : 2] = 1.0;
            } else {
                axis[absFrom[1] < absFrom[2] ? 1 : 2] = 1.0;
            }
            // The first reflection takes from to axis, the second takes axis to to. For Z to -Z
            // the axis is Y, u is (0, 1, -1), w is (0, 1, 1), and the result is diag(1, -1, -1), a
            // half turn about X.
            const double u[3] = {axis[0] - from[0], axis[1] - from[1], axis[2] - from[2]};
            const double w[3] = {axis[0] - to[0], axis[1] - to[1], axis[2] - to[2]};
            const double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
            const double ww = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
            const double uw = u[0] * w[0] + u[1] * w[1] + u[2] * w[2];
            const double c1 = 2.0 / uu;
            const double c2 = 2.0 / ww;
            const double c3 = c1 * c2 * uw;
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    r[i][j] = -c1 * u[i] * u[j] - c2 * w[i] * w[j] + c3 * w[i] * u[j];
                }
                r[i][i] += 1.0;
            }
        } else {
            // Builds e * I + [v]x + h * v * vT without trigonometry. For X to Y, v is (0, 0, 1), e
            // is 0 and h is 1, which gives a quarter turn about Z.
            const double h = 1.0 / (1.0 + e);
            const double hvx = h * v[0];
            const double hvz = h * v[2];
            const double hvxy = hvx * v[1];
            const double hvxz = hvx * v[2];
            const double hvyz = hvz * v[1];
            r[0][0] = e + hvx * v[0];
            r[0][1] = hvxy - v[2];
            r[0][2] = hvxz + v[1];
            r[1][0] = hvxy + v[2];
            r[1][1] = e + h * v[1] * v[1];
            r[1][2] = hvyz - v[0];
            r[2][0] = hvxz - v[1];
            r[2][1] = hvyz + v[0];
            r[2][2] = e + hvz * v[2];
        }
        Matrix3x3 result;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                result.m[i][j] = static_cast<float>(r[i][j]);
            }
        }
        return result;
    }
};

}  // namespace mathlocal

}  // namespace bw
