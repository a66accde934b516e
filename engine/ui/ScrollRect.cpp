/*
 * Keeps a content rectangle positioned inside a view rectangle. Bounds are measured in screen
 * pixels, while positions and velocity are in content units, so UnitScale() converts between the
 * two wherever they meet. Pointer handlers move the content at once; LateUpdate then applies bar
 * moves, springs or coasts the content when no drag is on, refreshes the bars and raises
 * onValueChanged. CalculateOffset is the shared edge test behind dragging, wheel scrolling,
 * springing and clamping. The previous position and the last shown bar values carry over between
 * frames, so the order of steps in LateUpdate matters.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <cmath>

namespace bw {

namespace {

constexpr float kTinyPixels = 0.001f;  // below this the content counts as sitting at the edge

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
// A zero divisor gives 0 on that axis, so content under a parent scaled to nothing stays put
// instead of getting an infinite position.
Vector2 Divide(Vector2 a, Vector2 b) { return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f}; }

// How far past the edge a drag of `overStretching` really moves: less and less, never more than the view.
float RubberDelta(float overStretching, float viewSize) {
    // Written as a negation so that a NaN size is turned away along with zero and negative ones.
    if (!(viewSize > 0.0f)) return 0.0f;
    // For a pull of 100 in a view of 200: 100 * 0.55 / 200 = 0.275, 1 - 1 / 1.275 is about 0.216,
    // and times 200 gives about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

// Members left out here start from their defaults in the class, so the copy has no drag, no speed
// and no remembered bar values. A new setting has to be added to this list by hand, or copies lose
// it.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      onValueChanged(other.onValueChanged),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      horizontalScrollbar_(other.horizontalScrollbar_),
      verticalScrollbar_(other.verticalScrollbar_) {}

RectTransform* ScrollRect::viewport() const { return viewport_ ? viewport_.get() : rectTransform(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    horizontalScrollbar_ = bar;
    // -1 lies outside a bar's 0..1 range and means nothing has been shown on it yet.
    // FollowScrollbars skips such a bar, so a newly attached one takes its value from the content
    // instead of scrolling the content to its own.
    shownHorizontalBarValue_ = -1.0f;
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    verticalScrollbar_ = bar;
    shownVerticalBarValue_ = -1.0f;
}

void ScrollRect::OnEnable() {
    shownHorizontalBarValue_ = -1.0f;
    shownVerticalBarValue_ = -1.0f;
    // The first LateUpdate after enabling only records the position, so moves made while disabled
    // raise no event.
    watching_ = false;
}

void ScrollRect::OnDisable() {
    // A drag cut off here does not resume on enabling: OnDrag ignores the pointer until another
    // OnBeginDrag.
    dragging_ = false;
    velocity_ = Vector2::zero;
}

// ---------------------------------------------------------------- geometry

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = viewport()->screenRect();
    return {r.min(), r.max()};
}

// With no content the view itself is returned, which leaves nothing hidden and nothing out of
// place.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.get();
    if (!c) return ViewBounds();
    const Rect r = c->screenRect();
    Bounds b{r.min(), r.max()};
    // Content smaller than the view counts as view-sized, grown around its pivot.
    const Vector2 excess = ViewBounds().size() - b.size();
    const Vector2 pivot = c->pivot();
    // With a view 300 wide, content 200 wide and a pivot of 0.25, the excess is 100: min moves 25
    // left and max 75 right. Small content is thereby held in place by its pivot rather than by
    // its left or bottom edge.
    for (int axis = 0; axis < 2; ++axis) {
        if (At(excess, axis) <= 0.0f) continue;
        Axis(b.min, axis) -= At(excess, axis) * At(pivot, axis);
        Axis(b.max, axis) += At(excess, axis) * (1.0f - At(pivot, axis));
    }
    return b;
}

// Taken from the content's parent, because the anchored position is expressed in the parent's
// units, not in the content's own scale.
Vector2 ScrollRect::UnitScale() const {
    const RectTransform* c = content_.get();
    const RectTransform* parent = c ? c->parentRect() : nullptr;
    return parent ? parent->screenScale() : Vector2::one;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || !content_) return offset;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const Vector2 shift = Vector2::Scale(delta, UnitScale());
    const Vector2 min = content.min + shift;
    const Vector2 max = content.max + shift;
    // With a view of 0..100 and content at 20..220 there is a gap of 20 on the left, so offset.x
    // is -20. Padded content is at least as large as the view, so gaps on both sides cannot occur
    // together and one branch per axis is enough. An axis that is switched off keeps a zero
    // offset.
    if (horizontal_) {
        if (min.x > view.min.x + kTinyPixels)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x - kTinyPixels)
            offset.x = view.max.x - max.x;
    }
    if (vertical_) {
        if (max.y < view.max.y - kTinyPixels)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y + kTinyPixels)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

// Drag, wheel and coasting all write through here, so an axis that is switched off keeps its
// present coordinate whatever they worked out.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

// With a view of 0..100 and content at -50..250, 200 pixels are hidden and 50 of them lie to the
// left: 50 / 200 = 0.25. The result is not clamped, so content pulled past an edge reads below 0
// or above 1.
float ScrollRect::NormalizedAxis(int axis) const {
    if (!content_) return 0.0f;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const float hidden = At(content.size(), axis) - At(view.size(), axis);
    // When the content fits there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= kTinyPixels) return At(view.min, axis) > At(content.min, axis) + kTinyPixels ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

// The inverse of NormalizedAxis: with 200 hidden pixels, 0.25 puts the content's lower edge 50
// pixels before the view's. It writes the position directly, so it also moves an axis that is
// closed to dragging.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const float hidden = At(content.size(), axis) - At(view.size(), axis);
    const float wantedMin = At(view.min, axis) - value * hidden;
    const float unit = At(UnitScale(), axis);
    if (unit == 0.0f) return;
    Vector2 position = c->anchoredPosition();
    Axis(position, axis) += (wantedMin - At(content.min, axis)) / unit;
    c->SetAnchoredPosition(position);
    // Otherwise leftover speed would carry the content away from the place just asked for.
    Axis(velocity_, axis) = 0.0f;
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedAxis(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}

// ---------------------------------------------------------------- motion

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    // Has to come before UpdateScrollbars, which overwrites the bars' values and would wipe out a
    // move the player made on them.
    FollowScrollbars();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 unit = UnitScale();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0.0f && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        const Vector2 back = Divide(offset, unit);
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis picks its own way to move: one past its edge springs back while the other
            // may still be coasting. The spring starts from the current velocity, so a flick runs
            // on past the edge before it turns round.
            if (movementType_ == MovementType::Elastic && At(back, axis) != 0.0f) {
                float speed = At(velocity_, axis);
                Axis(position, axis) =
                    Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(back, axis), speed, elasticity_, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                Axis(velocity_, axis) = speed;
            } else if (inertia_) {
                // Raising the rate to the power dt makes the slowdown independent of frame rate:
                // at 0.135, a speed of 1000 is 135 after one second, however many frames that
                // took.
                Axis(velocity_, axis) *= std::pow(decelerationRate_, dt);
                // Decay alone would take very long to reach zero, so the last crawl below one unit
                // a second is cut off.
                if (std::fabs(At(velocity_, axis)) < 1.0f) Axis(velocity_, axis) = 0.0f;
                Axis(position, axis) += At(velocity_, axis) * dt;
            } else {
                Axis(velocity_, axis) = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // CalculateOffset expects a move relative to where the content is now, hence the
            // subtraction; the correction goes in before the content is moved, so it is not placed
            // past the edge first.
            position += Divide(CalculateOffset(position - c->anchoredPosition()), unit);
        }
        SetContentAnchoredPosition(position);
    }
    // While dragging, the speed is measured rather than applied. At dt 0.02 the blend weight is
    // 0.2, which evens out jerky frames, and holding the pointer still lets the speed drain away.
    // What remains at release becomes the coast.
    if (dragging_ && inertia_ && dt > 0.0f) {
        const Vector2 moved = (c->anchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
    }
    // Measured afresh, since the offset taken at the top predates this frame's movement.
    UpdateScrollbars(CalculateOffset(Vector2::zero));
    const Vector2 normalized = normalizedPosition();
    // The normalized value is compared too, because resizing the content or the view changes it
    // without touching the anchored position.
    if (watching_ && (c->anchoredPosition() != previousPosition_ || normalized != previousNormalized_)) {
        onValueChanged.Invoke(normalized);
    }
    previousPosition_ = c->anchoredPosition();
    previousNormalized_ = normalized;
    watching_ = true;
}

// A bar whose value differs from what was last put on it was moved by someone else, and the
// content goes to match.
void ScrollRect::FollowScrollbars() {
    if (Scrollbar* bar = horizontalScrollbar_.get();
        bar && shownHorizontalBarValue_ >= 0.0f && bar->value() != shownHorizontalBarValue_) {
        SetHorizontalNormalizedPosition(bar->value());
    }
    if (Scrollbar* bar = verticalScrollbar_.get();
        bar && shownVerticalBarValue_ >= 0.0f && bar->value() != shownVerticalBarValue_) {
        SetVerticalNormalizedPosition(bar->value());
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    if (Scrollbar* bar = horizontalScrollbar_.get()) {
        // Pulling past the edge shortens the handle: with a view of 200, content of 800 and an
        // offset of 40, the size is 160 / 800 = 0.2 instead of 0.25.
        const float size =
            content.size().x > 0.0f ? Mathf::Clamp01((view.size().x - std::fabs(offset.x)) / content.size().x) : 1.0f;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
        // Read back from the bar because it clamps and snaps: a bar with 5 steps given 0.3 holds
        // 0.25. Remembering 0.3 would look like a move by the player on the next frame.
        shownHorizontalBarValue_ = bar->value();
    }
    if (Scrollbar* bar = verticalScrollbar_.get()) {
        const float size =
            content.size().y > 0.0f ? Mathf::Clamp01((view.size().y - std::fabs(offset.y)) / content.size().y) : 1.0f;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
        shownVerticalBarValue_ = bar->value();
    }
}

// ---------------------------------------------------------------- pointer

bool ScrollRect::CanDrag(const PointerEventData& eventData) const {
    // Also stands in for the null check on content_ in OnBeginDrag and OnDrag.
    return eventData.button == PointerButton::Left && isActiveAndEnabled() && content_;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!CanDrag(eventData)) return;
    pointerStart_ = eventData.position;
    contentStart_ = content_->anchoredPosition();
    // The content may have moved since the last LateUpdate; starting from here keeps that jump out
    // of the drag's measured speed.
    previousPosition_ = contentStart_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !CanDrag(eventData)) return;
    const Vector2 unit = UnitScale();
    // Worked out from the start of the drag, not from the last event, so clamping and stretching
    // do not build up and the content stays matched to the pointer when it comes back.
    Vector2 position = contentStart_ + Divide(eventData.position - pointerStart_, unit);
    const Vector2 offset = Divide(CalculateOffset(position - content_->anchoredPosition()), unit);
    position += offset;
    // The position is at the edge by now; part of the overshoot is given back. Dragged 100 past
    // the edge of a 200 view, offset is -100, RubberDelta about -43, and subtracting it leaves the
    // content 43 past.
    if (movementType_ == MovementType::Elastic) {
        const Vector2 view = Divide(ViewBounds().size(), unit);
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // velocity_ is kept, and the next LateUpdate coasts or springs back with it.
    if (eventData.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;  // the wheel turned away shows what is above: the content moves down
    // With a single open axis the stronger of the two wheel directions drives it, so a sideways
    // wheel also scrolls a vertical list: (3, -1) becomes (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may be scrolled past the edge here; LateUpdate pulls it back.
    if (movementType_ == MovementType::Clamped) {
        position += Divide(CalculateOffset(position - content_->anchoredPosition()), UnitScale());
    }
    SetContentAnchoredPosition(position);
}

}  // namespace bw
