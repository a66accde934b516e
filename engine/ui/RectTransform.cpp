/*
 * Computes UI layout on request by walking up the parents. ComputeFrame gives an element's pivot
 * on screen, its accumulated scale and its rectangle relative to that pivot; the size, corner,
 * conversion and hit queries derive from it. No result is cached, so each query repeats the walk
 * and sees the latest anchors, sizes and scales. The setters only rewrite the stored anchors,
 * position and size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace bw {

namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

float Component2(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetComponent2(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* existing = object->GetComponent<RectTransform>()) return existing;
    return object->AddComponent<RectTransform>();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    // Moves the pivot just enough to hold the upper-right corner still. With pivot 0.5, size 100
    // and position 0, changing the minimum from -50 to -30 gives size 80 and position 10, so the
    // maximum stays 50.
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : ScreenSize();
    // The anchors' span already supplies part of the size: a parent 400 wide with anchors 0.25 and
    // 0.75 gives 200, so a size of 300 needs a sizeDelta of 100.
    SetComponent2(sizeDelta_, a,
                  size - Component2(parentSize, a) * (Component2(anchorMax_, a) - Component2(anchorMin_, a)));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    SetComponent2(anchorMin_, a, anchor);
    SetComponent2(anchorMax_, a, anchor);
    SetComponent2(sizeDelta_, a, size);
    const float p = Component2(pivot_, a);
    // The position locates the pivot, not the edge. For the right edge, inset 10, size 100 and
    // pivot 0.5 give -60, which puts the element's right side at -10.
    SetComponent2(anchoredPosition_, a, fromEnd ? -inset - size * (1.0f - p) : inset + size * p);
}

void RectTransform::Stretch() {
    anchorMin_ = Vector2::zero;
    anchorMax_ = Vector2::one;
    sizeDelta_ = Vector2::zero;
    anchoredPosition_ = Vector2::zero;
}

Vector3 RectTransform::localScale() const { return transform()->localScale(); }
void RectTransform::SetLocalScale(Vector3 scale) { transform()->SetLocalScale(scale); }
int RectTransform::GetSiblingIndex() const { return transform()->GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int index) { transform()->SetSiblingIndex(index); }
void RectTransform::SetAsFirstSibling() { transform()->SetAsFirstSibling(); }
void RectTransform::SetAsLastSibling() { transform()->SetAsLastSibling(); }

// Looks at the direct parent only; if that has no RectTransform the result is null and layout
// falls back to the screen.
RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform() ? transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Vector2 screen = ScreenSize();
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        // A screen-space root covers the whole screen, in units of its scale.
        float s = canvas->scaleFactor();
        // Keeps the division below valid when the scale is zero, negative or not a number.
        if (!(s > 0.0f)) s = 1.0f;
        const Vector2 size = screen / s;
        // The root's pivot is the screen centre: 1920 pixels at scale 2 give a local x range of
        // -480 to 480, which maps back to 0 to 1920.
        return Frame{screen * 0.5f, Vector2(s, s), Rect(size * -0.5f, size)};
    }
    Frame parent{Vector2::zero, Vector2::one, Rect(Vector2::zero, screen)};
    if (const RectTransform* p = parentRect()) parent = p->ComputeFrame();

    const Rect& pr = parent.rect;
    const Vector2 anchorLow = pr.min() + Vector2::Scale(pr.size(), anchorMin_);
    const Vector2 anchorHigh = pr.min() + Vector2::Scale(pr.size(), anchorMax_);
    const Vector2 span = anchorHigh - anchorLow;
    const Vector2 size = span + sizeDelta_;
    // The pivot fraction is taken over the anchors' span, not over the final size, so
    // anchoredPosition is measured from that point.
    const Vector2 pivotInParent = anchorLow + Vector2::Scale(span, pivot_) + anchoredPosition_;
    const Vector3 ls = transform()->localScale();

    Frame f;
    f.origin = parent.origin + Vector2::Scale(parent.scale, pivotInParent);
    f.scale = Vector2::Scale(parent.scale, Vector2(ls.x, ls.y));
    // Placing the pivot at local zero is what lets children add their own offsets to this frame's
    // origin.
    f.rect = Rect(-Vector2::Scale(pivot_, size), size);
    return f;
}

Rect RectTransform::rect() const { return ComputeFrame().rect; }

Rect RectTransform::screenRect() const {
    const Frame f = ComputeFrame();
    const Vector2 a = f.origin + Vector2::Scale(f.scale, f.rect.min());
    const Vector2 b = f.origin + Vector2::Scale(f.scale, f.rect.max());
    // A negative scale swaps the corners, so they are sorted to keep the width and height from
    // going negative.
    const Vector2 lo = Vector2::Min(a, b);
    const Vector2 hi = Vector2::Max(a, b);
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector3 RectTransform::position() const {
    const Vector2 p = ComputeFrame().origin;
    return {p.x, p.y, 0.0f};
}

Vector2 RectTransform::screenScale() const { return ComputeFrame().scale; }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Frame f = ComputeFrame();
    const Rect& r = f.rect;
    auto at = [&](float x, float y) {
        const Vector2 p = f.origin + Vector2::Scale(f.scale, Vector2(x, y));
        return Vector3(p.x, p.y, 0.0f);
    };
    // The order follows the local rectangle and is not sorted as in screenRect, so a negative
    // scale changes which screen corner comes first.
    return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())};
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
    const Frame f = ComputeFrame();
    return f.origin + Vector2::Scale(f.scale, local);
}

// Inverts LocalToScreen: with origin 960 and scale 2, screen x 1000 gives local 20.
Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    const Frame f = ComputeFrame();
    const Vector2 d = screen - f.origin;
    return {f.scale.x != 0.0f ? d.x / f.scale.x : 0.0f, f.scale.y != 0.0f ? d.y / f.scale.y : 0.0f};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const { return screenRect().Contains(screen); }

}  // namespace bw
