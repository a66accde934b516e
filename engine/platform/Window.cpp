/*
 * Opens an SDL2 window with its OpenGL context and runs the per-frame work around drawing. Open
 * starts the video driver, creates the window and then the context, and passes the drawable size
 * to Screen and the renderer name to SystemInfo. A frame then runs PollEvents, BeginFrame, the
 * drawing and Present. An on-screen window updates its stored size and Screen through RefreshSize,
 * while an offscreen one keeps the size it was opened with.
 */
#include "engine/platform/Window.h"

#include "engine/core/Debug.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace bw {

namespace {
SDL_Window* Sdl(void* w) { return static_cast<SDL_Window*>(w); }

bool InitVideo(bool offscreen) {
    // SDL picks its driver while the video subsystem starts, so the hint has to be set before
    // SDL_InitSubSystem.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    Debug::LogWarningf("Cannot start the video driver{}: {}", offscreen ? " (offscreen)" : "", SDL_GetError());
    return false;
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    bool offscreen = options.offscreen;
    // With neither an X11 nor a Wayland display named in the environment, go straight to the
    // offscreen driver.
    if (!offscreen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) offscreen = true;
    if (!InitVideo(offscreen)) {
        // A failed on-screen start gets one retry offscreen; a failed offscreen start has nothing
        // left to fall back to.
        if (offscreen || !InitVideo(true)) return nullptr;
        offscreen = true;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (offscreen)
        flags |= SDL_WINDOW_HIDDEN;
    else if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             options.width, options.height, flags);
    if (!sdlWindow) {
        Debug::LogErrorf("Cannot open a window: {}", SDL_GetError());
        // Each failure exit undoes what has succeeded so far, newest first, because no Window
        // exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context) {
        Debug::LogErrorf("Cannot create an OpenGL 3.3 context: {}", SDL_GetError());
        SDL_DestroyWindow(sdlWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const bool swapIntervalSet = SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) == 0;
    if (!swapIntervalSet && options.vsync) {
        Debug::Log("Vertical sync is not available here");
    }
    std::unique_ptr<Window> window(new Window());
    window->window_ = sdlWindow;
    window->context_ = context;
    window->offscreen_ = offscreen;
    // True only if sync was requested, the call succeeded and the driver reports a non-zero
    // interval, since a driver may accept the request without applying it.
    window->vsync_ = options.vsync && swapIntervalSet && SDL_GL_GetSwapInterval() != 0;
    window->fullscreen_ = options.fullscreen && !offscreen;
    if (offscreen) {
        // The offscreen driver has no real surface size of its own; use what was asked for.
        window->drawableWidth_ = options.width;
        window->drawableHeight_ = options.height;
        Screen::SetSize(options.width, options.height);
    } else {
        window->RefreshSize();
    }
    // Needs a current context for glGetString; SDL_GL_CreateContext has made the new one current.
    SystemInfo::SetGraphicsDeviceName(window->rendererName());
    Debug::Logf("Window {}x{} on {} ({})", window->drawableWidth_, window->drawableHeight_, window->rendererName(),
                SDL_GetCurrentVideoDriver());
    return window;
}

// Releases in reverse order of creation: the context, the window it belongs to, then the video
// subsystem reference taken by InitVideo.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(Sdl(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Sdl(window_), &w, &h);
    // Fall back to the logical size if the drawable size is not usable.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(Sdl(window_), &w, &h);
    drawableWidth_ = w;
    drawableHeight_ = h;
    Screen::SetSize(w, h);
    int logicalW = 0, logicalH = 0;
    SDL_GetWindowSize(Sdl(window_), &logicalW, &logicalH);
    // Scales the 96 DPI baseline by pixels per logical unit: 2560 drawable pixels across a
    // 1280-unit window give 192. The check avoids dividing by zero.
    if (logicalW > 0) Screen::SetDpi(96.0f * static_cast<float>(w) / static_cast<float>(logicalW));
}

// Drains the whole queue, so a quit event does not stop later events from being delivered. The
// false result is not remembered: the next call starts from true again, so the caller must act on
// it at once.
bool Window::PollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !offscreen_) RefreshSize();
                break;
            case SDL_KEYDOWN:
                // Ignoring key repeats keeps a held F11 from flipping the mode back and forth.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                break;
            default:
                break;
        }
        // Listeners get every event, including those handled above. They must not add listeners
        // from inside the callback, as growing the vector would invalidate this loop.
        for (auto& l : listeners_) l(e);
    }
    return open;
}

void Window::ToggleFullscreen() {
    if (offscreen_) return;
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(Sdl(window_), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RefreshSize();
}

void Window::BeginFrame() {
    // The viewport is in drawable pixels, not logical window units, so high-DPI windows are filled
    // completely.
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    glClearColor(0.19f, 0.30f, 0.47f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Window::Present() { SDL_GL_SwapWindow(Sdl(window_)); }

std::string Window::rendererName() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer ? renderer : "OpenGL";
}

// Call after drawing and before Present, because the back buffer's contents are undefined once it
// has been swapped.
std::vector<uint8_t> Window::ReadPixels() const {
    const int w = drawableWidth_, h = drawableHeight_;
    std::vector<uint8_t> flipped(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // OpenGL counts rows from the bottom; pictures count them from the top.
    std::vector<uint8_t> rows(flipped.size());
    const size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // Copies whole rows in reverse order: with a height of 720, output row 0 comes from OpenGL
        // row 719.
        std::copy_n(flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(h - 1 - y) * stride), stride,
                    rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
    }
    return rows;
}

}  // namespace bw
