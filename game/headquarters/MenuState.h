// The headquarters' menu state that outlives one menu controller: which menu is open, the busy flag
// that keeps menu transitions apart, and the end of the last panel slide still running. The World
// keeps it, so every new World (the game, the simulator, a test) starts with no menu open.
#pragma once

#include <cstdint>

namespace bw {

// The menu that is open.
enum class menuGUIType : int32_t {
    none = 0,
    mainMenu = 1,
    editArmyMenu = 2,
    experimentsMenu = 3,
    singleplayerMenu = 4,
    multiplayerMenu = 5,
    sandboxMenu = 6,
};
inline constexpr int kMenuGUITypeCount = 7;

struct MenuState {
    menuGUIType _menuGUIType = menuGUIType::none;
    // True while a menu transition or an animated menu operation runs; every menu request is
    // dropped meanwhile.
    bool menuBusy = false;
    // Game time until which at least one panel slide is still running.
    float currentGameTime = 0.0f;
};

// The current World's menu state.
MenuState& Menus();

}  // namespace bw
