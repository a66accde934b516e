// The device side of rendering: takes each frame's scene state and draws it. The headless back end
// records it instead; the OpenGL one draws it into the window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw {

struct RenderFrame;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual const char* name() const = 0;
    // Whether the frames handed over need their per-camera draw lists (culling runs either way).
    virtual bool wantsDrawLists() const { return true; }
    virtual void Draw(const RenderFrame& frame) = 0;
    // Writes the last frame's pixels to a PNG file; false (and logged) when there are none.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Whether each frame's picture is copied aside for SaveScreenshot. Off by default: the copy costs a
    // screen-sized image and a blit every frame, and the game's own screenshots read the window.
    virtual void SetKeepLastFrame(bool keep) { (void)keep; }
    // Draws `frame` at once and reads back the pixels of its first view's rectangle as RGBA8, rows
    // from the bottom; false when this back end draws nothing (headless, or no device to draw on).
    virtual bool DrawAndRead(const RenderFrame& frame, std::vector<uint8_t>& rgba) {
        (void)frame;
        rgba.clear();
        return false;
    }
};

}  // namespace bw
