// The rectangle of a UI element, laid out against its parent's rectangle: anchors (fractions of the
// parent), a pivot (fraction of itself), the pivot's offset from the anchors (`anchoredPosition`) and the
// size beyond the anchors' span (`sizeDelta`). It sits next to the object's Transform, which keeps the
// hierarchy, the sibling order and the scale; the Transform's position and rotation play no part here.
// Screen values are pixels with the origin at the bottom-left corner, y up.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace bw {

class Canvas;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    // The object's RectTransform, added when it has none yet.
    static RectTransform* Of(GameObject* object);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value) { pivot_ = value; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }

    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Keeps the anchors and changes sizeDelta so the rectangle gets this size on one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` away from it, `size` long across it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();

    Vector3 localScale() const;
    void SetLocalScale(Vector3 scale);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // The nearest ancestor's RectTransform, or null.
    RectTransform* parentRect() const;

    // In this element's own units, relative to its pivot.
    Rect rect() const;
    // On screen.
    Rect screenRect() const;
    // The pivot on screen (z 0), as a screen-space element's position reads.
    Vector3 position() const;
    // UI units to screen pixels on each axis: the canvas scale times every scale on the way down.
    Vector2 screenScale() const;
    // Bottom-left, top-left, top-right, bottom-right, on screen.
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector2 LocalToScreen(Vector2 local) const;
    // The screen point in this element's units, relative to its pivot (zero scale gives zero).
    Vector2 ScreenToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Where and how large this element is: screen = origin + scale * local.
    struct Frame {
        Vector2 origin;
        Vector2 scale = Vector2::one;
        Rect rect;
    };
    Frame ComputeFrame() const;

private:
    Vector2 anchorMin_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMax_ = Vector2(0.5f, 0.5f);
    Vector2 pivot_ = Vector2(0.5f, 0.5f);
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_ = Vector2(100.0f, 100.0f);
};

}  // namespace bw
