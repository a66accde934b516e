// One finger on the touch screen as the game sees it in a frame.
#pragma once

#include "engine/math/Vector2.h"

namespace bw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;        // screen pixels, origin bottom-left
    Vector2 deltaPosition;   // since the last frame
    float deltaTime = 0.0f;  // since the last change of this finger
    int tapCount = 1;
    float pressure = 1.0f;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace bw
