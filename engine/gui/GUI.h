// The immediate overlay: labels, boxes and textures drawn into screen rectangles from OnGUI.
// Rectangles are in pixels from the top left of the screen, y down (unlike Camera screen points).
// Each call is recorded in order; later ones cover earlier ones.
#pragma once

#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/gui/GuiDrawCommand.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string_view>

namespace bw {

class GUI {
public:
    // Tints every following draw of this overlay frame; each frame starts white.
    static inline Color color = Color::white;
    // Tints backgrounds (boxes) only, and text only.
    static inline Color backgroundColor = Color::white;
    static inline Color contentColor = Color::white;

    // The styles used by calls that pass none.
    static GUISkin& skin();

    static void Label(const Rect& position, std::string_view text);
    static void Label(const Rect& position, std::string_view text, const GUIStyle& style);
    // A box of the style's background with no text.
    static void Box(const Rect& position, const GUIStyle& style);
    static void Box(const Rect& position, std::string_view text);
    static void Box(const Rect& position, std::string_view text, const GUIStyle& style);
    // A null texture is logged and nothing is drawn.
    static void DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& texture,
                            ScaleMode scaleMode = ScaleMode::StretchToFill);

    // Back to white tints; the overlay step calls it at the start of each frame.
    static void ResetTints();
};

}  // namespace bw
