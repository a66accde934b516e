/*
 * Turns presses, drags and direction keys into a value from 0 to 1 and shows it by setting the
 * handle's anchors. Value changes go through Set, which snaps, redraws and then notifies, while
 * size, direction and handle changes only redraw. A press decides whether the handle is grabbed or
 * paged, and the drag events that follow rely on the grab state it leaves. Direction keys go to
 * the value first and to the base class's navigation when the value does not take them.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace bw {

namespace {
float Along(Vector2 v, bool horizontal) { return horizontal ? v.x : v.y; }
void SetAlong(Vector2& v, bool horizontal, float value) { (horizontal ? v.x : v.y) = value; }
}  // namespace

bool Scrollbar::horizontal() const {
    return direction_ == ScrollbarDirection::LeftToRight || direction_ == ScrollbarDirection::RightToLeft;
}

bool Scrollbar::reversed() const {
    return direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom;
}

// With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1: 0.3 * 4 = 1.2 rounds to 1, giving 0.25.
// Counts of 0 and 1 leave the value continuous, which also avoids dividing by zero.
float Scrollbar::Snap(float v) const {
    v = Mathf::Clamp01(v);
    if (numberOfSteps_ > 1) {
        const auto steps = static_cast<float>(numberOfSteps_ - 1);
        v = Mathf::Round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    const float next = Snap(v);
    const bool changed = next != value_;
    value_ = next;
    // Redrawn before listeners run, so they find both value and handle up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps;
    // Snaps the present value to the new stops, which may change it and raise the event.
    Set(value_, true);
}

void Scrollbar::SetDirection(ScrollbarDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    const bool h = horizontal();
    // The handle travels only the part of the bar it does not cover. Value 0.25 and size 0.2 give
    // start 0.2 and anchors 0.2..0.4; reversed, they become 0.6..0.8. Across the bar the anchors
    // stay 0..1.
    const float start = value_ * (1.0f - size_);
    Vector2 lo = Vector2::zero;
    Vector2 hi = Vector2::one;
    if (reversed()) {
        SetAlong(lo, h, 1.0f - start - size_);
        SetAlong(hi, h, 1.0f - start);
    } else {
        SetAlong(lo, h, start);
        SetAlong(hi, h, start + size_);
    }
    handle->SetAnchors(lo, hi);
}

// The handle's anchors are fractions of its parent, so drags must be measured against that same
// rectangle.
RectTransform* Scrollbar::track() const {
    if (RectTransform* handle = handleRect_.get()) {
        if (RectTransform* parent = handle->parentRect()) return parent;
    }
    return rectTransform();
}

void Scrollbar::DragTo(Vector2 screenPoint) {
    const Rect r = track()->screenRect();
    const bool h = horizontal();
    const float free = Along(r.size(), h) * (1.0f - size_);
    // A handle that fills the bar has nowhere to go, and free is the divisor below.
    if (!(free > 0.0f)) return;
    // Where the handle's lower edge would be, as a fraction of the distance it can travel.
    const float handleLength = Along(r.size(), h) * size_;
    // On a track from 100 to 300 with size 0.2, the handle is 40 long and free is 160. A pointer
    // at 200 holding the handle's centre gives 200 - 20 - 100 = 80, so t is 0.5.
    const float lowerEdge = Along(screenPoint - grabOffset_, h) - handleLength * 0.5f - Along(r.position(), h);
    const float t = Mathf::Clamp01(lowerEdge / free);
    SetValue(reversed() ? 1.0f - t : t);
}

bool Scrollbar::CanDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!CanDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    RectTransform* handle = handleRect_.get();
    grabbed_ = handle && handle->ContainsScreenPoint(eventData.position);
    if (grabbed_) {
        // Remembering where the handle was gripped keeps it from jumping to centre itself on the
        // pointer.
        grabOffset_ = eventData.position - handle->screenRect().center();
        return;
    }
    // Pressing beside the handle pages one handle length towards the press.
    grabOffset_ = Vector2::zero;
    if (!handle) return;
    const bool h = horizontal();
    const float towards = Along(eventData.position, h) < Along(handle->screenRect().center(), h) ? -1.0f : 1.0f;
    // Reversed bars grow the other way, so the sign flips to keep the handle moving towards the
    // press. Going past either end is clamped by Snap.
    SetValue(value_ + (reversed() ? -towards : towards) * size_);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!CanDrag(eventData)) return;
    // A press beside the handle that turns into a drag takes hold of it by the centre.
    if (RectTransform* handle = handleRect_.get(); handle && !grabbed_) {
        grabOffset_ = Vector2::zero;
        grabbed_ = true;
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!CanDrag(eventData) || !grabbed_) return;
    DragTo(eventData.position);
}

// Lets even a tiny movement count as a drag, for fine adjustment.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnMove(AxisEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    // One stop per key press, or a tenth of the range without steps. The sign flips on reversed
    // bars so that the handle moves the way the key points.
    const float step =
        (numberOfSteps_ > 1 ? 1.0f / static_cast<float>(numberOfSteps_ - 1) : 0.1f) * (reversed() ? -1.0f : 1.0f);
    // A sign of 0 means the key is not for the value, and it moves the focus instead.
    if (const int sign = ValueStepSign(eventData.moveDir)) SetValue(value_ + static_cast<float>(sign) * step);
    else if (eventData.moveDir != MoveDirection::None) Selectable::OnMove(eventData);
}


Scrollbar::ValueAxis Scrollbar::valueAxis() const { return horizontal() ? ValueAxis::Horizontal : ValueAxis::Vertical; }

}  // namespace bw
