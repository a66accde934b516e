// The device side of the overlay: receives each frame's draw commands once the overlay passes are over.
// The headless back end records them; the Dear ImGui one turns them into draw-list calls.
#pragma once

namespace bw {

struct GuiFrame;

class GuiBackend {
public:
    virtual ~GuiBackend() = default;
    virtual const char* name() const = 0;
    virtual void Present(const GuiFrame& frame) = 0;
};

}  // namespace bw
