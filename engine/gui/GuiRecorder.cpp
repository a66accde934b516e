/*
 * Keeps a copy of the newest frame, replacing the one before, and answers each query by scanning
 * it; the lists returned are copies, so a later Present does not change them.
 */
#include "engine/gui/GuiRecorder.h"

namespace bw {

void GuiRecorder::Present(const GuiFrame& frame) {
    ++framesPresented_;
    last_ = frame;
}

std::vector<GuiDrawCommand> GuiRecorder::OfKind(GuiDrawKind kind) const {
    std::vector<GuiDrawCommand> out;
    for (const auto& c : last_.commands) {
        if (c.kind == kind) out.push_back(c);
    }
    return out;
}

std::vector<GuiDrawCommand> GuiRecorder::WithText(std::string_view text) const {
    std::vector<GuiDrawCommand> out;
    for (const auto& c : last_.commands) {
        if (c.kind != GuiDrawKind::Texture && c.text == text) out.push_back(c);
    }
    return out;
}

}  // namespace bw
