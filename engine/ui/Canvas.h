// The root of a layer of UI drawn over the screen. Root canvases are drawn in order of their sorting
// order (higher on top); a nested canvas draws with its root unless it overrides the sorting.
// The canvas scales its UI to the screen: at constant pixel size by a fixed factor, or to a reference
// resolution, matching the screen's width, height or a blend of both.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace bw {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Component {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas with its own sorting order is drawn (and hit) as a root of its own.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Off: pointers go through this canvas's elements as if they were not there.
    bool receivesPointer() const { return receivesPointer_; }
    void SetReceivesPointer(bool value) { receivesPointer_ = value; }

    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    // 0 matches the width, 1 the height; in between blends them on a logarithmic scale.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    // The factor used at constant pixel size.
    void SetScaleFactor(float factor) { constantScaleFactor_ = factor; }

    // UI units to pixels, as the root canvas computes it for the current screen size.
    float scaleFactor() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* parentCanvas() const;
    Canvas* rootCanvas() const;
    // Enabled, active, and so is every canvas around it: its elements show.
    bool isDrawn() const;

    RectTransform* rectTransform() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool receivesPointer_ = true;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_ = Vector2(800.0f, 600.0f);
    float matchWidthOrHeight_ = 0.0f;
    float constantScaleFactor_ = 1.0f;
};

}  // namespace bw
