// A scroll view: moves its content inside its viewport when dragged or scrolled, with elastic edges
// or hard ones, coasting after a flick, and keeps its scroll bars showing (and following) where it is.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace bw {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Unrestricted lets the content go anywhere; Elastic lets it past the edges and pulls it back;
    // Clamped stops it at the edges.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    // A copy keeps the settings and references, not the motion.
    ScrollRect(const ScrollRect& other);
    ScrollRect& operator=(const ScrollRect&) = delete;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // Without a viewport the scroll view's own rectangle is the view.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The share of its speed that a coasting content keeps after a second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Content units moved per wheel notch.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    // Content units a second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // Raised with the normalized position whenever the content moved.
    UIEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };
    // Screen-space bounds of the view, and of the content padded to at least the view's size.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // Screen pixels per content unit.
    Vector2 UnitScale() const;
    // How far (screen pixels) the content, moved by `delta` (content units), would have to move back
    // to sit within the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(int axis, float value);
    float NormalizedAxis(int axis) const;
    void FollowScrollbars();
    void UpdateScrollbars(Vector2 offset);
    bool CanDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 previousNormalized_;
    bool watching_ = false;                  // previous values are from an earlier frame
    float shownHorizontalBarValue_ = -1.0f;  // what we last put on the bars, to spot the player's moves
    float shownVerticalBarValue_ = -1.0f;
};

}  // namespace bw
