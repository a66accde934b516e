/*
 * Drains OpenGL's pending errors into the log when checks are on, and tells whether a context is
 * current on this thread. The switch and the error count are shared by the whole program and go
 * back to their defaults on a static reset.
 */
#include "engine/render/gl/GlDebug.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace bw {

namespace {
#ifdef NDEBUG
constexpr bool kChecksByDefault = false;
#else
constexpr bool kChecksByDefault = true;
#endif
// Past this many, a broken frame would flood the log every frame.
constexpr int kErrorsShown = 32;

bool g_checks = kChecksByDefault;
int g_errors = 0;
const bool g_reset = StaticReset::Register("GlDebug", [] {
    g_checks = kChecksByDefault;
    g_errors = 0;
});
}  // namespace

void GlDebug::SetChecksEnabled(bool on) {
    (void)g_reset;
    g_checks = on;
}

bool GlDebug::checksEnabled() { return g_checks; }

int GlDebug::errorCount() { return g_errors; }

bool GlDebug::Check(const char* where) {
    // Errors raised while checks are off stay pending in OpenGL, so the first Check after
    // switching on reports them under its own step.
    if (!g_checks) return true;
    bool clean = true;
    // A lost context keeps reporting the same error; a handful of rounds is all there is to see.
    for (int i = 0; i < 8; ++i) {
        const GLenum code = glGetError();
        if (code == GL_NO_ERROR) break;
        clean = false;
        // Counting goes on after logging stops: errors 1 to 32 are logged, the 33rd prints the
        // closing notice once, and later ones only raise the count.
        ++g_errors;
        if (g_errors <= kErrorsShown) {
            Debug::LogErrorf("OpenGL error {} (0x{:04x}) after {}", ErrorName(code), code, where);
        } else if (g_errors == kErrorsShown + 1) {
            Debug::LogError("Further OpenGL errors are not logged");
        }
    }
    return clean;
}

bool GlDebug::ContextCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

const char* GlDebug::ErrorName(unsigned code) {
    switch (code) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default:
            return "unknown error";
    }
}

}  // namespace bw
