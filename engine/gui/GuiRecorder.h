// The headless overlay back end: keeps the last frame's draw commands so a test can assert what a
// frame showed (rectangles, texts, colours, sizes).
#pragma once

#include "engine/gui/GuiBackend.h"
#include "engine/gui/GuiDrawCommand.h"

#include <string_view>
#include <vector>

namespace bw {

class GuiRecorder : public GuiBackend {
public:
    const char* name() const override { return "recorder"; }
    void Present(const GuiFrame& frame) override;

    int framesPresented() const { return framesPresented_; }
    const GuiFrame& lastFrame() const { return last_; }
    const std::vector<GuiDrawCommand>& commands() const { return last_.commands; }

    // The last frame's commands of one kind, in drawing order.
    std::vector<GuiDrawCommand> OfKind(GuiDrawKind kind) const;
    // The last frame's labels (and boxes) showing exactly this text, in drawing order.
    std::vector<GuiDrawCommand> WithText(std::string_view text) const;

private:
    int framesPresented_ = 0;
    GuiFrame last_;
};

}  // namespace bw
