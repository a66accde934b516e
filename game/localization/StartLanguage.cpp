/*
 * Picks the language a run starts in. ChooseStartLanguage takes the first source that is set and
 * turns to SystemLanguage last, which reads locale names through LanguageOfLocale and
 * ParseLanguageCode. The environment is read in FromEnvironment alone, so the choice depends only
 * on its arguments.
 */
#include "game/localization/StartLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace bw {

namespace {
// Must stay in LanguageType order: the position of a pair is cast to the enum and back.
constexpr std::array<std::pair<std::string_view, std::string_view>, LanguageTypeCount> kNames = {{
    {"en", "english"},
    {"it", "italian"},
    {"es", "spanish"},
    {"zh", "chinese"},
    {"ja", "japanese"},
    {"ru", "russian"},
}};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
}  // namespace

LocaleVariables LocaleVariables::FromEnvironment() {
    return {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::optional<LanguageType> ParseLanguageCode(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (text == kNames[i].first || text == kNames[i].second) return static_cast<LanguageType>(i);
    return std::nullopt;
}

std::string_view LanguageCode(LanguageType language) {
    // A negative value becomes a huge size_t, so the one comparison below catches it too.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index].first : kNames[0].first;
}

std::optional<LanguageType> LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const size_t end = locale.find_first_of("_.@");
    std::string code(locale.substr(0, end));
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Without this, a locale called "english" would match the long names in kNames.
    if (code.size() != 2) return std::nullopt;
    return ParseLanguageCode(code);
}

LanguageType SystemLanguage(const LocaleVariables& locale) {
    for (const std::string* variable : {&locale.lcAll, &locale.lcMessages, &locale.lang}) {
        if (variable->empty()) continue;
        // With LC_ALL "C" and LANG "it_IT" the answer is English, since LANG is not reached.
        return LanguageOfLocale(*variable).value_or(LanguageType::english);
    }
    return LanguageType::english;
}

LanguageType ChooseStartLanguage(const StartLanguageChoice& choice) {
    if (choice.asked) return *choice.asked;
    if (choice.phone) return LanguageType::chinese;
    if (choice.remembered) return *choice.remembered;
    return SystemLanguage(choice.locale);
}

}  // namespace bw
