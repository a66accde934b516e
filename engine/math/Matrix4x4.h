// 4x4 float matrix with Unity's Matrix4x4 semantics: column-major storage (m[column * 4 + row]),
// column vectors (M * p), TRS = translate * rotate * scale, Perspective in OpenGL clip space.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cassert>
#include <iosfwd>
#include <string>

namespace bw {

struct Matrix4x4 {
    // Default-constructed matrices are the identity (Unity's default(Matrix4x4) is all zeros).
    float m[16] = {1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F};

    constexpr Matrix4x4() = default;

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Element at row, column (Unity's m[row, column] and mRC fields).
    constexpr float& operator()(int row, int column) {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4);
        return m[column * 4 + row];
    }
    constexpr float operator()(int row, int column) const {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4);
        return m[column * 4 + row];
    }
    // Element at a column-major index 0..15.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 16);
        return m[index];
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 16);
        return m[index];
    }
    const float* data() const { return m; }

    // Translation, then rotation, then scale applied to a point: p' = T * R * S * p.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 vector);
    // Projection like glFrustum/gluPerspective (camera looks down -Z, depth maps to -1..1).
    // fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    // Orthographic projection like glOrtho (depth maps to -1..1).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Rotation of a TRS matrix (scale divided out), and the absolute scale along its axes.
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Full projective transform, dividing by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (ignores the projective row): cheaper, for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
                m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
                m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
    }
    // Direction transform (no translation).
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z,
                m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
                m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
    }

    // lhs * rhs applies rhs first.
    friend constexpr Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
        Matrix4x4 result;
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0F;
                for (int k = 0; k < 4; ++k) {
                    sum += lhs.m[k * 4 + row] * rhs.m[column * 4 + k];
                }
                result.m[column * 4 + row] = sum;
            }
        }
        return result;
    }
    // Exact comparison, as Unity's.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 16; ++i) {
            if (a.m[i] != b.m[i]) {
                return false;
            }
        }
        return true;
    }
    friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    // Four rows of "%.5f\t" values, as Unity prints it.
    std::string ToString() const;

private:
    struct ZeroTag {};
    constexpr explicit Matrix4x4(ZeroTag) : m{} {}
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{Matrix4x4::ZeroTag{}};

std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix);

}  // namespace bw
