/*
 * Looks up a component's RectTransform and nearest canvas, with Awake asking for the RectTransform
 * early so that it exists from then on.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace bw {

RectTransform* UIBehaviour::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* UIBehaviour::canvas() const { return GetComponentInParent<Canvas>(); }

void UIBehaviour::Awake() { RectTransform::Of(gameObject()); }

}  // namespace bw
