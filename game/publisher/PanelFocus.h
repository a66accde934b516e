// The keyboard and gamepad focus of an overlay panel: its button takes the focus while the panel
// shows, so Return and the pad's A answer it, and whatever had the focus before gets it back when
// the panel closes, if it is still there to take it. The screen under the panel may go on choosing
// its own focus meanwhile (a menu opening behind it): that choice is what gets it back.
#pragma once

#include "engine/core/Ref.h"

namespace bw {

class Button;
class GameObject;

class PanelFocus {
public:
    void Take(const Button* button);
    // Once a frame while the panel may show: takes the focus back from the screen under it.
    void Keep(const Button* button);
    void GiveBack(const Button* button);

private:
    Ref<GameObject> previous_;
    bool holding_ = false;
};

}  // namespace bw
