#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace bw {

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) {
        return constantScaleFactor_ > 0.0f ? constantScaleFactor_ : 1.0f;
    }
    if (!(referenceResolution_.x > 0.0f) || !(referenceResolution_.y > 0.0f)) return 1.0f;
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 for match 0.5.
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    const float blended = Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight_));
    return std::exp2(blended);
}

Canvas* Canvas::parentCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* up = c->parentCanvas()) c = up;
    return const_cast<Canvas*>(c);
}

bool Canvas::isDrawn() const {
    if (!isActiveAndEnabled()) return false;
    for (const Canvas* c = parentCanvas(); c; c = c->parentCanvas()) {
        if (!c->enabled()) return false;
    }
    return true;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() { UISystem::Get().AddCanvas(this); }

void Canvas::OnDisable() {
    if (auto* ui = UISystem::Find()) ui->RemoveCanvas(this);
}

}  // namespace bw
