// A value between a minimum and a maximum, set by pressing or dragging along the slider (or left and
// right while selected). It keeps its fill and handle rectangles anchored at the value.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace bw {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Slider() = default;
    Slider(const Slider&) = default;

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    // Clamped to min..max (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    ValueAxis valueAxis() const override;
    void OnEnable() override;

private:
    bool horizontal() const;
    bool reversed() const;
    float stepSize() const;
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool CanDrag(const PointerEventData& eventData) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vector2 dragOffset_;  // screen pixels from the handle's centre to where it was grabbed
};

}  // namespace bw
