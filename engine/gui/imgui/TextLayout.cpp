#include "engine/gui/imgui/TextLayout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace bw {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Rounds to a whole pixel the same way on both sides of zero, so text drawn one pixel off (the
// outline copies) lands exactly one pixel off.
float Snap(float v) { return std::floor(v + 0.5f); }

float Width(const ImFont& font, std::string_view text, size_t begin, size_t end) {
    if (begin >= end) return 0.0f;
    return font.CalcTextSizeA(font.FontSize, FLT_MAX, 0.0f, text.data() + begin, text.data() + end).x;
}

// One paragraph (no '\n') cut into lines no wider than `wrapWidth`. ImGui breaks after blanks and,
// for a run with no blanks (Chinese, Japanese), between characters, so every language wraps.
void Wrap(const ImFont& font, std::string_view text, size_t begin, size_t end, float wrapWidth,
          std::vector<TextLine>& lines) {
    const char* const base = text.data();
    size_t start = begin;
    do {
        const char* cut = font.CalcWordWrapPositionA(1.0f, base + start, base + end, wrapWidth);
        auto stop = static_cast<size_t>(cut - base);
        // A single character wider than the rectangle still takes a line of its own.
        if (stop <= start) {
            stop = start + 1;
            while (stop < end && (static_cast<unsigned char>(base[stop]) & 0xC0u) == 0x80u) ++stop;
        }
        size_t shown = stop;
        while (shown > start && IsBlank(base[shown - 1])) --shown;
        lines.push_back(TextLine{start, shown, Width(font, text, start, shown), Vector2()});
        start = stop;
        while (start < end && IsBlank(base[start])) ++start;
    } while (start < end);
}

float AlignedX(TextAnchor anchor, const Rect& rect, float width) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return rect.x + (rect.width - width) * 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return rect.x + rect.width - width;
        default:
            return rect.x;
    }
}

float AlignedY(TextAnchor anchor, const Rect& rect, float height) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return rect.y + (rect.height - height) * 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return rect.y + rect.height - height;
        default:
            return rect.y;
    }
}
}  // namespace

float TextLayout::LineHeight(const ImFont& font) { return std::ceil(font.Ascent - font.Descent); }

TextLayout TextLayout::Lay(const ImFont& font, std::string_view text, const Rect& rect, TextAnchor anchor,
                           bool wordWrap) {
    TextLayout layout;
    layout.lineHeight = LineHeight(font);
    const bool wrap = wordWrap && rect.width > 0.0f;
    size_t start = 0;
    while (true) {
        size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) stop = text.size();
        if (wrap && stop > start) {
            Wrap(font, text, start, stop, rect.width, layout.lines);
        } else {
            layout.lines.push_back(TextLine{start, stop, Width(font, text, start, stop), Vector2()});
        }
        if (stop == text.size()) break;
        start = stop + 1;
    }
    for (const TextLine& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());

    const float top = Snap(AlignedY(anchor, rect, layout.size.y));
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.origin =
            Vector2(Snap(AlignedX(anchor, rect, line.width)), top + layout.lineHeight * static_cast<float>(i));
    }
    return layout;
}

}  // namespace bw
