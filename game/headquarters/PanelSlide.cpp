/*
 * Moves panels between two anchored positions and keeps a shared deadline in the menu state, from
 * which somethingIsMoving tells whether a slide is still due to run.
 */
#include "game/headquarters/PanelSlide.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/headquarters/MenuState.h"

namespace bw {

Routine DoPanelSlide(Ref<RectTransform> panel, Vector2 from, Vector2 to, float animTime) {
    float elapsed = 0.0f;
    const float end = Time::time() + animTime;
    if (Menus().currentGameTime < end) Menus().currentGameTime = end;
    co_await WaitForEndOfFrame();
    // A time of zero or less skips the loop, and with it the division, and goes straight to the
    // end position.
    while (elapsed < animTime) {
        if (!panel) co_return;
        panel->SetAnchoredPosition(Vector2::Lerp(from, to, elapsed / animTime));
        elapsed += Time::deltaTime();
        co_await WaitForEndOfFrame();
    }
    if (panel) panel->SetAnchoredPosition(to);
}

Routine DoPanelSlide(Ref<RectTransform> panel, Vector2 to, float animTime) {
    if (!panel) co_return;
    // Read before the reference is moved into the call below.
    const Vector2 from = panel->anchoredPosition();
    co_await DoPanelSlide(std::move(panel), from, to, animTime);
}

bool somethingIsMoving() { return Menus().currentGameTime > Time::time(); }

}  // namespace bw
