// Keeps the pause panel on screen whatever the screen's shape: the panel is laid out on a fixed
// design box and scaled to fit its parent, and "resume" moves to the middle when "goToMenu" is hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace bw {
class RectTransform;
}

namespace bw::pause {

class PausePanelFit : public Component {
public:
    Vector2 designSize = Vector2(1040.0f, 600.0f);
    float resumeX = -150.0f;  // beside "goToMenu"; 0 when it stands alone

    // Scales the panel to fit and places "resume".
    void Fit();

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace bw::pause
