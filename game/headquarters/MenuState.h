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

// Why the statistics panel is shown: an inventory row was chosen, or a new animal arrived.
enum class OprationAnimalState : int32_t { placeAnimal = 0, gainAnimal = 1 };
// The answer to the sell-or-keep question about a new animal.
enum class SellKeepState : int32_t { sell = 0, keep = 1, waiting = 2 };

struct MenuState {
    menuGUIType _menuGUIType = menuGUIType::none;
    // True while a menu transition or an animated menu operation runs; every menu request is
    // dropped meanwhile.
    bool menuBusy = false;
    // Game time until which at least one panel slide is still running.
    float currentGameTime = 0.0f;
    // The animal the statistics panel shows (species), -1 when none.
    int32_t animalToSellBody = -1;
    int32_t animalToSellHead = -1;
    SellKeepState _sellKeepState = SellKeepState::waiting;
};

// The current World's menu state.
MenuState& Menus();

}  // namespace bw
