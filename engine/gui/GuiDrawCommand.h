// One thing the overlay draws, resolved at the moment of the call: final colours (style colour times
// the GUI tints), final font and size, and for a one-pixel texture the colour it fills with.
#pragma once

#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

enum class GuiDrawKind { Label, Box, Texture };

// How a texture drawn into a rectangle of another shape is fitted.
enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

struct GuiDrawCommand {
    GuiDrawKind kind = GuiDrawKind::Label;
    Rect rect;  // pixels, origin at the top left of the screen, y down
    std::string text;
    Color textColor = Color::white;
    std::shared_ptr<const Font> font;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    std::shared_ptr<const Texture2D> texture;  // the style's background, or the texture drawn
    Color tint = Color::white;                 // what the texture's colours are multiplied by
    std::optional<Color> fill;                 // one-pixel texture: its applied pixel times the tint
    ScaleMode scaleMode = ScaleMode::StretchToFill;
};

struct GuiFrame {
    int frameCount = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<GuiDrawCommand> commands;  // in drawing order: later ones cover earlier ones
};

}  // namespace bw
