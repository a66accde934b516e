/*
 * Compiles and links a vertex and a fragment stage into one GL program and sets its uniforms by
 * name. Build drops whatever was there, compiles both stages and keeps the new id only after a
 * successful link, so a failure leaves the program invalid. The setters find their location
 * through a cache that lives as long as that link. They write to the program in use, so Use has to
 * come before them.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Debug.h"
#include "engine/render/gl/GlDebug.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace bw {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null and is 0 when there is no log. One byte is
    // the minimum, and the loop below strips nulls and trailing newlines.
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, std::initializer_list<const char*> pieces, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    std::vector<const GLchar*> sources(pieces.begin(), pieces.end());
    // With no lengths given, each piece must be null-terminated. Pieces are joined without a
    // separator, so one followed by a # directive has to end in a newline.
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Debug::LogErrorf("Shader {} ({} stage) did not compile:\n{}", name,
                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment", ShaderLog(shader));
        glDeleteShader(shader);
        // GL never hands out 0 as a shader name, so it can stand for failure in Build.
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() { Release(); }

void GlProgram::Release() {
    if (id_ != 0 && GlDebug::ContextCurrent()) glDeleteProgram(id_);
    id_ = 0;
    // Locations belong to one link; kept for the next program they could point at other uniforms.
    locations_.clear();
}

bool GlProgram::Build(std::string name, std::initializer_list<const char*> vertexPieces,
                      std::initializer_list<const char*> fragmentPieces) {
    // Done before compiling, so a failed rebuild does not leave the old program in use under the
    // new name.
    Release();
    name_ = std::move(name);
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexPieces, name_);
    // The fragment stage is not tried after a vertex failure, so one error is logged rather than
    // two.
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentPieces, name_) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A linked program no longer needs its shaders. While attached they would only be marked for
    // deletion and live on until the program goes.
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Debug::LogErrorf("Shader {} did not link:\n{}", name_, ProgramLog(program));
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    GlDebug::Check(name_.c_str());
    return true;
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Location(const char* uniform) const {
    // Not cached, because a later Build may well have this uniform.
    if (id_ == 0) return -1;
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const int location = glGetUniformLocation(id_, uniform);
    // A missing uniform is stored as -1 as well, so GL is asked once per name and link.
    locations_.emplace(uniform, location);
    return location;
}

void GlProgram::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, Vector2 value) const { glUniform2f(Location(uniform), value.x, value.y); }
void GlProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}
void GlProgram::Set(const char* uniform, Color value) const {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}
void GlProgram::SetRgb(const char* uniform, Color value) const {
    // Sends three components for a vec3 uniform and drops alpha; the four-component Set would be a
    // type mismatch there.
    glUniform3f(Location(uniform), value.r, value.g, value.b);
}
void GlProgram::Set(const char* uniform, const Matrix4x4& value) const {
    // Both sides are column-major.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, value.data());
}
void GlProgram::SetVec3Array(const char* uniform, const float* xyz, int count) const {
    // The count is in vectors, not floats: a count of 16 reads 48 floats from xyz.
    if (count > 0) glUniform3fv(Location(uniform), count, xyz);
}
void GlProgram::SetVec4Array(const char* uniform, const float* xyzw, int count) const {
    if (count > 0) glUniform4fv(Location(uniform), count, xyzw);
}

}  // namespace bw
