// The quick way into a headquarters menu from the command line: the game starts as usual and, once
// the headquarters' main menu has settled, opens the chosen menu as its button would.
#pragma once

#include <optional>
#include <string_view>

namespace bw::launch {

enum class StartMenu { sandbox, levelEditor };

// "sandbox" or "level-editor".
std::optional<StartMenu> ParseStartMenu(std::string_view text);

// Keeps an opener across the scene loads that opens `menu` when the headquarters is first idle on
// its main menu; it goes once it has.
void OpenAtStart(StartMenu menu);

}  // namespace bw::launch
