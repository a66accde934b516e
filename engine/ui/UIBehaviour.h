// Base of the UI components: each lives on an object with a RectTransform (added when missing) and
// finds the canvas it is drawn on.
#pragma once

#include "engine/core/Component.h"

namespace bw {

class Canvas;
class RectTransform;

class UIBehaviour : public Component {
public:
    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it, or null.
    Canvas* canvas() const;

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;
    // Overrides call this first.
    void Awake() override;
};

}  // namespace bw
