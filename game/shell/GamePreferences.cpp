/*
 * Keeps the language and quality choices under two preference keys. The readers give no value when
 * nothing usable is stored, so a caller can tell that from a real choice.
 */
#include "game/shell/GamePreferences.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/localization/StartLanguage.h"

#include <string>

namespace bw {

namespace {
constexpr const char* kLanguageKey = "language";
constexpr const char* kQualityKey = "graphic_quality";
constexpr int kHighestQuality = 2;
}  // namespace

std::optional<LanguageType> GamePreferences::Language() {
    if (!PlayerPrefs::HasKey(kLanguageKey)) return std::nullopt;
    // A hand-edited or foreign value is no choice at all.
    return ParseLanguageCode(PlayerPrefs::GetString(kLanguageKey));
}

void GamePreferences::RememberLanguage(LanguageType language) {
    PlayerPrefs::SetString(kLanguageKey, LanguageCode(language));
}

std::optional<int> GamePreferences::Quality() {
    // The default of -1 lies outside 0 to 2, so a missing key and a stored 7 both end as no
    // choice.
    const int index = PlayerPrefs::GetInt(kQualityKey, -1);
    if (index < 0 || index > kHighestQuality) return std::nullopt;
    return index;
}

void GamePreferences::RememberQuality(int index) {
    // A negative index leaves the stored choice alone, while 5 is stored as 2.
    if (index < 0) return;
    PlayerPrefs::SetInt(kQualityKey, index > kHighestQuality ? kHighestQuality : index);
}

}  // namespace bw
