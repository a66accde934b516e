// One linked GLSL program and its uniform locations. Building logs the compiler's own message
// when a stage does not compile or link, and leaves the program invalid so its pass is skipped.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <initializer_list>
#include <string>
#include <unordered_map>

namespace bw {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Each stage's source is the concatenation of its pieces (a shared prelude, then the body).
    bool Build(std::string name, std::initializer_list<const char*> vertexPieces,
               std::initializer_list<const char*> fragmentPieces);
    void Release();

    bool valid() const { return id_ != 0; }
    unsigned id() const { return id_; }
    const std::string& name() const { return name_; }
    void Use() const;

    // -1 when the program has no such (active) uniform; setting it is then a no-op, as in GL.
    int Location(const char* uniform) const;
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, bool value) const { Set(uniform, value ? 1 : 0); }
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Color value) const;  // as a vec4
    void SetRgb(const char* uniform, Color value) const;
    void Set(const char* uniform, const Matrix4x4& value) const;
    void SetVec3Array(const char* uniform, const float* xyz, int count) const;
    void SetVec4Array(const char* uniform, const float* xyzw, int count) const;

private:
    unsigned id_ = 0;
    std::string name_;
    mutable std::unordered_map<std::string, int> locations_;
};

}  // namespace bw
