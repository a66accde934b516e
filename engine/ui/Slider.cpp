/*
 * Turns pointer presses, drags and directional moves into a number within a range, and shows that
 * number through the anchors of two rectangles. A pointer position becomes a 0..1 fraction of the
 * area the handle or fill moves in, then passes through SetNormalizedValue and SetValue to Set,
 * which clamps, stores, draws and announces it. UpdateVisuals goes the other way, from value to
 * fraction to anchors. A press has to come before its drags, because it sets the offset that they
 * subtract.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace bw {

namespace {
float Along(Vector2 v, bool horizontal) { return horizontal ? v.x : v.y; }
void SetAlong(Vector2& v, bool horizontal, float value) { (horizontal ? v.x : v.y) = value; }
}  // namespace

bool Slider::horizontal() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

// A tenth of the range unless whole numbers are on: 0..50 steps by 5.
float Slider::stepSize() const { return wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f; }

float Slider::ClampValue(float v) const {
    v = Mathf::Clamp(v, minValue_, maxValue_);
    return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = ClampValue(v);
    // Compares after clamping, so asking for 5 when the value already sits at a maximum of 1
    // raises no event. The visuals are still redone because a limit may have moved: value 5 stays
    // 5 when the maximum goes from 10 to 20, but its fraction drops from 0.5 to 0.25.
    if (next == value_) {
        UpdateVisuals();
        return;
    }
    // Stored and drawn before listeners run, so one that reads the slider sees the new state.
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Clamps directly instead of through Set, so enabling raises no onValueChanged even if the
    // value moves.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool h = horizontal();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 lo = Vector2::zero;
        Vector2 hi = Vector2::one;
        // A filled image shows the value through its fill amount and keeps its whole rectangle.
        auto* image = fill->gameObject()->GetComponent<Image>();
        if (image && image->type() == ImageType::Filled) {
            image->SetFillAmount(n);
        } else if (reversed()) {
            // A reversed fill grows from the far end: at 0.25, RightToLeft anchors it from 0.75 to
            // 1.
            SetAlong(lo, h, 1.0f - n);
        } else {
            SetAlong(hi, h, n);
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 lo = Vector2::zero;
        Vector2 hi = Vector2::one;
        const float at = reversed() ? 1.0f - n : n;
        SetAlong(lo, h, at);
        SetAlong(hi, h, at);
        handle->SetAnchors(lo, hi);
    }
}

bool Slider::CanDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The value runs along the rectangle the handle (or else the fill) moves in.
    const RectTransform* area = nullptr;
    // Measured against the parent because the handle's and fill's own rectangles change with the
    // value.
    if (handleRect_ && handleRect_->parentRect())
        area = handleRect_->parentRect();
    else if (fillRect_ && fillRect_->parentRect())
        area = fillRect_->parentRect();
    else
        area = rectTransform();
    const Rect r = area->screenRect();
    const bool h = horizontal();
    const float size = Along(r.size(), h);
    // Written as a negation so that a NaN size is turned away along with zero and negative ones,
    // before the division.
    if (!(size > 0.0f)) return;
    // With no offset, an area starting at 100 and 200 wide puts a pointer at 150 at 0.25, or 0.75
    // when reversed.
    float t = (Along(eventData.position - dragOffset_, h) - Along(r.position(), h)) / size;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!CanDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    dragOffset_ = Vector2::zero;
    // Grabbing the handle keeps it under the pointer instead of jumping its centre there.
    if (RectTransform* handle = handleRect_.get(); handle && handle->ContainsScreenPoint(eventData.position)) {
        // The press leaves the value alone here. With the centre at 100 and the grab at 104 the
        // offset is 4, so dragging to 124 aims the centre at 120.
        dragOffset_ = eventData.position - handle->screenRect().center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!CanDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnMove(AxisEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    // Negated when reversed, so a sign of +1 lowers the value.
    const float step = reversed() ? -stepSize() : stepSize();
    if (const int sign = ValueStepSign(eventData.moveDir)) SetValue(value_ + static_cast<float>(sign) * step);
    else if (eventData.moveDir != MoveDirection::None) Selectable::OnMove(eventData);
}


Slider::ValueAxis Slider::valueAxis() const { return horizontal() ? ValueAxis::Horizontal : ValueAxis::Vertical; }

}  // namespace bw
