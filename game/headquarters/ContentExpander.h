// Sizes a scroll list's content to its entries: each entry `elementSize` long along the list, with a
// tenth of one more as a margin, and the list's scroll bar back at its start. Done whenever the
// content is shown, and by whoever refills it.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace bw {

class ContentExpander : public Component {
public:
    enum class ExpandAxis : int32_t { axisX = 0, axisY = 1 };

    ContentExpander() = default;
    ContentExpander(const ContentExpander&) = default;

    ExpandAxis contentExpandDirection = ExpandAxis::axisX;
    int32_t elementSize = 100;

    // Counts the active entries (not those on their way out) and sets the content's length: the
    // width for axisX, the height for axisY. The scroll bar is the grandparent's second child for
    // axisX and its third for axisY; a missing one is passed over.
    void Expand();
    // The length Expand gives `entries` entries.
    float LengthFor(int entries) const;

protected:
    void OnEnable() override { Expand(); }
};

}  // namespace bw
