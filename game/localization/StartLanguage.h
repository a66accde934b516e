// Which language a run starts in: the one asked for on the command line; Chinese in phone mode, as the
// phone build does; on the desktop the one last chosen in the pause menu, else the system's own when it
// is one of the six, else English.
#pragma once

#include "game/localization/LanguageType.h"

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The locale variables that name the language of messages, in the order they take effect.
struct LocaleVariables {
    std::string lcAll;
    std::string lcMessages;
    std::string lang;

    static LocaleVariables FromEnvironment();
};

struct StartLanguageChoice {
    std::optional<LanguageType> asked;       // --language
    bool phone = false;                      // --phone
    std::optional<LanguageType> remembered;  // the pause menu's last choice
    LocaleVariables locale;
};

// "en", "it", "es", "zh", "ja", "ru" or the language's English name in lower case.
std::optional<LanguageType> ParseLanguageCode(std::string_view text);
std::string_view LanguageCode(LanguageType language);
// The language of one locale name such as "ru_RU.UTF-8" or "pt_BR@euro"; none for "C", "POSIX", an
// empty name or a language the game has no texts in.
std::optional<LanguageType> LanguageOfLocale(std::string_view locale);
// The first set variable decides, as for any program; English when it names none of the six.
LanguageType SystemLanguage(const LocaleVariables& locale);
LanguageType ChooseStartLanguage(const StartLanguageChoice& choice);

}  // namespace bw
