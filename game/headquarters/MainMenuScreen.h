// The main menu: its buttons come in one after another in panel order, each from its hidden to its
// shown position, and leave the same way.
#pragma once

#include "game/headquarters/MenuScreen.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace bw {

class MainMenuScreen : public MenuScreen {
public:
    MainMenuScreen() { type = menuGUIType::mainMenu; }
    MainMenuScreen(const MainMenuScreen&) = default;

    // --- authored by the scene's builder
    std::vector<Ref<RectTransform>> buttons;  // in panel order; named as the position table names them
    Ref<GameObject> multiplayerButton;        // "b_mp": where "b_sb" sits depends on it

    // A button's hidden (0) and shown (1) position; nothing (logged) for a name not in the table.
    std::optional<std::array<Vector2, 2>> GetUIPosByMenuName(std::string_view name) const;

    Routine OpenSteps(MenuGui& gui) override;
    Routine CloseSteps(MenuGui& gui) override;
};

}  // namespace bw
