// Clips everything below it to its rectangle, for drawing and for the pointer (a scroll view's viewport).
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace bw {

class RectMask2D final : public UIBehaviour {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;
};

}  // namespace bw
