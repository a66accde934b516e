// The overlay step of the frame: collects what the OnGUI passes draw and hands the whole frame to the
// back end when they are over. Made on the first GUI call; headless (a recorder) until the windowed
// build installs its own back end.
#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/gui/GuiBackend.h"
#include "engine/gui/GuiDrawCommand.h"

#include <memory>

namespace bw {

class GuiRecorder;

class GuiSystem final : public EngineSystem {
public:
    GuiSystem();
    ~GuiSystem() override;

    // The current World's overlay system, made now if there is none yet.
    static GuiSystem& Instance();
    // The current World's overlay system, or null.
    static GuiSystem* Find();

    void SetBackend(std::unique_ptr<GuiBackend> backend);
    GuiBackend& backend() { return *backend_; }
    // The headless recorder when it is the back end in use, else null.
    GuiRecorder* recorder();

    // Adds one command to the frame being drawn. Outside the overlay passes it is dropped (and
    // reported once), since nothing would show it.
    void Submit(GuiDrawCommand command);
    bool inOverlayPass() const { return inPass_; }
    const GuiFrame& currentFrame() const { return frame_; }

    void BeginOverlay() override;
    void EndOverlay() override;

private:
    std::unique_ptr<GuiBackend> backend_;
    GuiFrame frame_;
    // Made by a GUI call, which normally comes from an OnGUI pass already under way.
    bool inPass_ = true;
    bool warnedOutsidePass_ = false;
};

}  // namespace bw
