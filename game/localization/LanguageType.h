// The languages the game is translated into. The value is also the position of the language's
// column in every text table and the index of the pause menu's language selector.
#pragma once

#include <cstdint>

namespace bw {

enum class LanguageType : std::int32_t {
    english = 0,
    italian = 1,
    spanish = 2,
    chinese = 3,
    japanese = 4,
    russian = 5,
};

inline constexpr int LanguageTypeCount = 6;

}  // namespace bw
