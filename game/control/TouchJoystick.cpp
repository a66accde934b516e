/*
 * Turns pointer positions into a stick value. Press and drag share one conversion, which writes
 * the value and places the knob, while release and disabling share one reset. A drag counts only
 * between a press and that reset.
 */
#include "game/control/TouchJoystick.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace bw {

void TouchJoystick::OnPointerDown(PointerEventData& eventData) {
    held_ = true;
    PointAt(eventData.position);
}

// A stick follows the finger from the first pixel.
void TouchJoystick::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void TouchJoystick::OnDrag(PointerEventData& eventData) {
    if (held_) PointAt(eventData.position);
}

void TouchJoystick::OnPointerUp(PointerEventData&) { Centre(); }

void TouchJoystick::OnDisable() { Centre(); }

void TouchJoystick::PointAt(Vector2 screen) {
    RectTransform* ring = rectTransform();
    if (!ring) return;
    const Rect area = ring->rect();
    const float radius = 0.5f * std::min(area.width, area.height);
    // A ring with no area would divide by zero below, so the last value stays.
    if (radius <= 0.0f) return;
    // From the ring's centre, not its pivot, in the ring's own units.
    const Vector2 centreOffset(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
    // In a 200 by 100 ring the radius is 50, so a press 25 right of centre reads 0.5.
    Vector2 v = (ring->ScreenToLocal(screen) - centreOffset) / radius;
    if (v.sqrMagnitude() > 1.0f) v = v.normalized();
    value_ = v;
    if (knob) knob->SetAnchoredPosition(v * radius);
}

void TouchJoystick::Centre() {
    held_ = false;
    value_ = Vector2::zero;
    if (knob) knob->SetAnchoredPosition(Vector2::zero);
}

}  // namespace bw
