// The slide every headquarters panel and button moves with: a straight line between two anchored
// positions over game time (so it stands still while the game is paused).
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace bw {

class RectTransform;

// Moves the panel from `from` to `to` in `animTime` seconds, placed once a frame at the frame's end,
// and exactly at `to` when done. Pushes the menus' slide deadline out to now + animTime (never
// shortens it). Ends quietly when the panel goes.
Routine DoPanelSlide(Ref<RectTransform> panel, Vector2 from, Vector2 to, float animTime);
// The same from where the panel is now.
Routine DoPanelSlide(Ref<RectTransform> panel, Vector2 to, float animTime);

// A slide is still running (the deadline lies after the current game time).
bool somethingIsMoving();

}  // namespace bw
