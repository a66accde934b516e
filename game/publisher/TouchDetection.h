// A test tool of the publisher layer: which objects a touch lands on. Every new touch casts a short
// ray from every camera, asks for the advert each object hit would ask for, and shows the running
// touch count and the names in the test panel. P lists the cameras there; L closes the panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace bw {

class TouchDetection : public Component {
public:
    TouchDetection() = default;
    TouchDetection(const TouchDetection&) = default;
    static constexpr float kRayLength = 10.0f;

    int touchCount = 0;
    // The objects the last touch landed on.
    std::vector<std::string> touched;
    // A desktop without a touch screen: the left mouse button counts as a finger too.
    bool mouseAsTouch = false;

    void Touched(Vector2 screenPosition);
    void ListCameras();

protected:
    void Update() override;
};

}  // namespace bw
