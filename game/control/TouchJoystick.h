// The on-screen stick of phone mode: pressed with a finger or the mouse inside its ring and dragged,
// it reads the offset of the press from its centre, from -1 to 1 on each axis (within the unit circle),
// and moves its knob there. Released, it springs back to the centre.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace bw {

class RectTransform;

class TouchJoystick : public UIBehaviour,
                      public IPointerDownHandler,
                      public IInitializePotentialDragHandler,
                      public IDragHandler,
                      public IPointerUpHandler {
public:
    TouchJoystick() = default;
    TouchJoystick(const TouchJoystick& other) = default;

    Ref<RectTransform> knob;  // shown where the stick points; optional

    Vector2 value() const { return value_; }
    bool held() const { return held_; }
    // Held at `value` as if a finger were there, without moving the knob (scripted play drives it so).
    void HoldAt(Vector2 value) {
        value_ = value;
        held_ = true;
    }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void PointAt(Vector2 screen);
    void Centre();

    Vector2 value_;
    bool held_ = false;
};

}  // namespace bw
