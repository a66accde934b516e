// How a camera draws the outlines of renderers that carry an Outline marker: a line colour for each
// marker colour index (0 neutral, 1 ally, 2 enemy, the faction values) and a width.
#pragma once

#include "engine/math/Color.h"

#include <array>

namespace bw {

struct OutlineEffect {
    static constexpr int kColorCount = 3;

    bool enabled = true;
    std::array<Color, kColorCount> lineColors{Color::cyan, Color::green, Color::red};
    float lineThickness = 2.0f;  // pixels

    // The line colour of a marker's index; indices outside the table use the last colour.
    Color ColorFor(int index) const {
        if (index < 0) index = 0;
        if (index >= kColorCount) index = kColorCount - 1;
        return lineColors[static_cast<size_t>(index)];
    }
};

}  // namespace bw
