/*
 * Recomputes the panel's scale and the place of "resume" on enable and again in each LateUpdate,
 * so a resized parent or a toggled "goToMenu" is picked up without any event.
 */
#include "content/pause/PausePanelFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace bw::pause {

namespace {
constexpr float kLargest = 1.25f;  // a big canvas shows the panel larger, but not huge
constexpr float kMargin = 0.94f;   // some of the game stays in sight all round
}  // namespace

void PausePanelFit::OnEnable() { Fit(); }
void PausePanelFit::LateUpdate() { Fit(); }

void PausePanelFit::Fit() {
    RectTransform* panel = RectTransform::Of(gameObject());
    const RectTransform* parent = panel->parentRect();
    if (parent) {
        const Vector2 room = parent->rect().size();
        // The tightest limit wins. For a 1280 by 720 parent: 0.94 * 1280 / 1040 = 1.157, 0.94 *
        // 720 / 600 = 1.128, cap 1.25, so the scale is 1.128.
        const float scale = std::min({kMargin * room.x / designSize.x, kMargin * room.y / designSize.y, kLargest});
        // A parent with a zero side gives scale 0; the panel then keeps its last scale.
        if (scale > 0.0f) panel->SetLocalScale(Vector3(scale, scale, 1.0f));
    }
    Transform* resume = transform()->Find("resume");
    Transform* goToMenu = transform()->Find("goToMenu");
    if (!resume) return;
    RectTransform* button = RectTransform::Of(resume->gameObject());
    const bool alone = !goToMenu || !goToMenu->gameObject()->activeSelf();
    button->SetAnchoredPosition(Vector2(alone ? 0.0f : resumeX, button->anchoredPosition().y));
}

}  // namespace bw::pause
