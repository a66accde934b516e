// One menu of the headquarters as the menu controller drives it: its panel, the widgets that slide
// in when it opens and out when it closes, what gets keyboard and gamepad focus, and its back
// button. The controller keeps the transition rules (the busy flag, closing the open menu first);
// a menu says only how it comes and goes. The scene's builder hands every reference over directly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/headquarters/AnimalBuyMixStateType.h"
#include "game/headquarters/MenuState.h"

#include <vector>

namespace bw {

class Button;
class GameObject;
class MenuGui;
class RectTransform;

// A widget's way in and out: it rests at `hidden` while the menu is shut.
struct WidgetSlide {
    Ref<RectTransform> widget;
    Vector2 hidden;
    Vector2 shown;
    float seconds = 0.25f;
};

class MenuScreen : public Component {
public:
    MenuScreen() = default;
    MenuScreen(const MenuScreen&) = default;

    // --- authored by the scene's builder
    menuGUIType type = menuGUIType::none;
    Ref<GameObject> panel;            // the menu's panel, a direct child of the menu root
    Ref<GameObject> focus;            // selected when the menu opens (optional)
    Ref<Button> back;                 // its back control (optional)
    std::vector<WidgetSlide> slides;  // moved together, hidden to shown and back
    // Where the headquarters camera looks while this menu is open; closing it brings the camera
    // back to the garage.
    AnimalBuyMixStateType cameraState = AnimalBuyMixStateType::garage;

    // After the open menu has closed: shows the panel, records the menu as open, gives focus and
    // slides the widgets in; ends when the last slide does.
    virtual Routine OpenSteps(MenuGui& gui);
    // The menu's closing: busy, backward click, widgets out, then every panel hidden and not busy.
    virtual Routine CloseSteps(MenuGui& gui);

protected:
    // Starts every slide in the given direction and waits for the longest.
    Routine SlideAll(MenuGui& gui, bool in);
};

}  // namespace bw
