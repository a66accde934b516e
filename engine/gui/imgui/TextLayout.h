// Where each line of a label goes inside its rectangle: lines break at '\n' and, when the style wraps,
// before the word that would pass the right edge; the block of lines sits where the anchor says.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <cstddef>
#include <string_view>
#include <vector>

struct ImFont;

namespace bw {

struct TextLine {
    size_t begin = 0;  // bytes of the text on this line: [begin, end)
    size_t end = 0;
    float width = 0.0f;
    Vector2 origin;  // top left of the line box, on whole pixels so glyphs stay crisp
};

class TextLayout {
public:
    // `font` must be rasterised at the size being drawn (the atlas holds one font per size).
    static TextLayout Lay(const ImFont& font, std::string_view text, const Rect& rect, TextAnchor anchor,
                          bool wordWrap);
    // Line height of a font as laid out here: ascent plus descent, the face's own spacing.
    static float LineHeight(const ImFont& font);

    std::vector<TextLine> lines;
    float lineHeight = 0.0f;
    Vector2 size;  // the widest line by the height of all lines
};

}  // namespace bw
