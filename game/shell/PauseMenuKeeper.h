// One per scene beside the pause panel: Escape and the gamepad's Start open and close the menu (in
// the headquarters, Escape and B first go back from a menu that has a way back), and the graphics
// quality chosen in it is kept on the scene's main camera.
#pragma once

#include "engine/core/Component.h"

namespace bw {

class PauseMenuKeeper : public Component {
protected:
    void Update() override;
    void LateUpdate() override;
};

}  // namespace bw
