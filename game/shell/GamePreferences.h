// What the game remembers between runs outside the save files (which keep their own records as they
// are): the language and the graphics quality last chosen in the pause menu, in the preference file.
#pragma once

#include "game/localization/LanguageType.h"

#include <optional>

namespace bw {

class GamePreferences {
public:
    static std::optional<LanguageType> Language();
    static void RememberLanguage(LanguageType language);
    // A quality index of the pause menu's slider (0 low, 1 high, 2 max).
    static std::optional<int> Quality();
    static void RememberQuality(int index);
};

}  // namespace bw
