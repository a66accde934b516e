// Draws the retained UI for real: each frame's UI draw list (images plain, sliced, tiled or filled;
// labels with their font, size, alignment and outline; text-field carets and selections; each clipped
// to its rectangle) becomes Dear ImGui draw-list calls in the overlay back end's own ImGui context,
// with its font atlas and texture cache. It draws once the 3D scene is drawn and before the immediate
// overlay, which stays on top of every canvas.
#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIDrawCommand.h"

#include <optional>
#include <vector>

struct ImDrawList;
struct ImFont;

namespace bw {

class ImGuiGuiBackend;
class TextLayout;

class ImGuiUiRenderer final : public EngineSystem {
public:
    // The running world's UI renderer, added now if there is none yet.
    static ImGuiUiRenderer& Install();
    static ImGuiUiRenderer* Find();

    // Draws the UI system's list of this frame with the overlay's ImGui back end; nothing without one.
    void BeginOverlay() override;
    // Draws a list now into the current OpenGL context; false when there is no ImGui back end.
    bool Draw(const std::vector<UIDrawCommand>& commands, int screenWidth, int screenHeight);

    // Where a caret command puts its caret: a line-high bar at the glyph boundary before `caretIndex`,
    // in screen pixels (origin bottom-left). None for a command that is not a caret or has no font.
    static std::optional<Rect> CaretRect(const UIDrawCommand& caret);

    int framesDrawn() const { return framesDrawn_; }
    int commandsDrawn() const { return commandsDrawn_; }

private:
    struct Target;
    void DrawOne(Target& target, const UIDrawCommand& c);
    void DrawImage(Target& target, const UIDrawCommand& c);
    void DrawText(Target& target, const UIDrawCommand& c);
    void DrawCaret(Target& target, const UIDrawCommand& c);

    int framesDrawn_ = 0;
    int commandsDrawn_ = 0;
};

}  // namespace bw
