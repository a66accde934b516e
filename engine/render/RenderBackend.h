// The device side of rendering: takes each frame's scene state and draws it. The headless back end
// records it instead; the OpenGL one draws it into the window.
#pragma once

#include <string>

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
};

}  // namespace bw
