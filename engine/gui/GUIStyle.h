// How the overlay draws a label or a box: font, size, alignment, text colour and background picture.
// Styles are values; the game keeps its own label style and changes its size and alignment as it draws.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>

namespace bw {

struct GUIStyleState {
    std::shared_ptr<Texture2D> background;  // stretched over the rectangle; null draws none
    Color textColor = Color::black;
};

class GUIStyle {
public:
    GUIStyle() = default;
    explicit GUIStyle(std::string styleName) : name(std::move(styleName)) {}

    std::string name;
    std::shared_ptr<Font> font;  // null: the skin's font
    int fontSize = 0;            // 0: the font's own size
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    GUIStyleState normal;
    bool wordWrap = false;
};

}  // namespace bw
