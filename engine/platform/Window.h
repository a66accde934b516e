// The game's window: an SDL2 window with an OpenGL 3.3 core context. Without a display (CI, a
// server) it falls back to SDL's offscreen driver on Mesa's software OpenGL, so screenshots still work.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace bw {

struct WindowOptions {
    std::string title = "Brawlwood Club";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool offscreen = false;  // never show a window (screenshots, tests)
};

class Window {
public:
    // Null (with the reason logged) when no window and no offscreen context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles window events; the rest (keys, mouse, controllers) goes to the listeners.
    // Returns false once the window has been asked to close.
    bool PollEvents();
    // Clears the back buffer before the frame's cameras draw (they may clear it again).
    void BeginFrame();
    void Present();
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    bool offscreen() const { return offscreen_; }
    // Vertical sync was asked for and the driver gave it: presenting waits for the display.
    bool vsync() const { return vsync_; }
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    std::string rendererName() const;

    // The back buffer as RGBA rows from the top.
    std::vector<uint8_t> ReadPixels() const;

    using EventListener = std::function<void(const SDL_Event&)>;
    void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }

private:
    Window() = default;
    void RefreshSize();

    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    bool offscreen_ = false;
    bool vsync_ = false;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    std::vector<EventListener> listeners_;
};

}  // namespace bw
