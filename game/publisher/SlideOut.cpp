/*
 * Moves a panel's openness at an even pace and turns the eased size into right-edge anchors.
 */
#include "game/publisher/SlideOut.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace bw {

float SlideOut::Curve(float t) { return Mathf::SmoothStep(0.0f, 1.0f, t); }

void SlideOut::Advance(float dt) { openness_ = Mathf::MoveTowards(openness_, target_, dt / kSeconds); }

void SlideOut::ApplyTo(RectTransform* panel) const {
    if (!panel) return;
    // Size 5 puts the left anchor at 0.95, size 92.5 at 0.075; zero offsets make the edges follow
    // the anchors exactly.
    panel->SetAnchorMin(Vector2(1.0f - size() / 100.0f, panel->anchorMin().y));
    panel->SetAnchorMax(Vector2(1.0f, panel->anchorMax().y));
    panel->SetOffsetMin(Vector2(0.0f, panel->offsetMin().y));
    panel->SetOffsetMax(Vector2(0.0f, panel->offsetMax().y));
}

}  // namespace bw
