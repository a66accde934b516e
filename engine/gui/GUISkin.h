// The overlay's default styles, used when a call names no style. Each run starts from the stock skin.
#pragma once

#include "engine/gui/GUIStyle.h"

#include <memory>

namespace bw {

class GUISkin {
public:
    // Light text, no background for labels; a dark translucent panel with centred text for boxes.
    static GUISkin Stock();

    std::shared_ptr<Font> font;  // used by styles that name none
    GUIStyle label;
    GUIStyle box;
};

}  // namespace bw
