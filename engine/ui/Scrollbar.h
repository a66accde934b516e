// A scroll bar: a handle `size` long (as a fraction of the bar) at position `value` (0..1), dragged
// along the bar or paged by pressing beside it. Scroll views drive it and follow it.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace bw {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    Scrollbar() = default;
    Scrollbar(const Scrollbar&) = default;

    float value() const { return value_; }
    // Clamped to 0..1 (and to the steps, when there are any); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    // More than 1: the value moves in that many even steps.
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);

    ScrollbarDirection direction() const { return direction_; }
    void SetDirection(ScrollbarDirection direction);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    ValueAxis valueAxis() const override;
    void OnEnable() override;

private:
    bool horizontal() const;
    bool reversed() const;
    float Snap(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    RectTransform* track() const;
    void DragTo(Vector2 screenPoint);
    bool CanDrag(const PointerEventData& eventData) const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handleRect_;
    Vector2 grabOffset_;  // screen pixels from the handle's centre to where it was grabbed
    bool grabbed_ = false;
};

}  // namespace bw
