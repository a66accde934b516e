/*
 * Checks which language a game starts in and how language codes are read back. The first two tests
 * fill a StartLanguageChoice from a table row and compare the result of ChooseStartLanguage: one
 * varies only the three locale strings, the other holds the locale at Russian and varies the
 * sources that outrank it. The last test covers ParseLanguageCode on its own, with LanguageCode as
 * its inverse.
 */
#include "game/localization/StartLanguage.h"

#include <gtest/gtest.h>

#include <optional>

namespace bw {
namespace {

using L = LanguageType;

TEST(StartLanguage, TheSystemLocaleDecidesOnTheDesktop) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        L expected;
    };
    const Case cases[] = {
        {"", "", "ru_RU.UTF-8", L::russian},
        {"", "", "ja_JP.UTF-8", L::japanese},
        {"", "", "zh_CN.UTF-8", L::chinese},
        {"", "", "zh_TW.Big5", L::chinese},
        {"", "", "it_IT@euro", L::italian},
        {"", "", "es", L::spanish},
        {"", "", "EN_GB.utf8", L::english},
        {"", "", "de_DE.UTF-8", L::english},  // not one of the six
        {"", "", "pt_BR.UTF-8", L::english},
        {"", "", "C.UTF-8", L::english},
        {"", "", "POSIX", L::english},
        {"", "", "", L::english},                                    // nothing set at all
        {"", "it_IT.UTF-8", "ru_RU.UTF-8", L::italian},              // LC_MESSAGES before LANG
        {"ja_JP.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8", L::japanese},  // LC_ALL before both
        {"C", "it_IT.UTF-8", "ru_RU.UTF-8", L::english},             // a set LC_ALL wins even when it names no language
        {"", "fr_FR.UTF-8", "ru_RU.UTF-8", L::english},
        {"", "", "esperanto", L::english},  // a longer name that starts like a code
    };
    for (const Case& c : cases) {
        StartLanguageChoice choice;
        // The strings go in as LC_ALL, LC_MESSAGES, LANG, strongest first; an empty one counts as
        // not set. The other fields keep their defaults, so the locale alone decides.
        choice.locale = {c.lcAll, c.lcMessages, c.lang};
        EXPECT_EQ(ChooseStartLanguage(choice), c.expected)
            << "LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages << " LANG=" << c.lang;
    }
}

TEST(StartLanguage, TheCommandLineThenPhoneModeThenThePauseMenusChoiceComeFirst) {
    struct Case {
        const char* name;
        std::optional<L> asked;
        bool phone;
        std::optional<L> remembered;
        L expected;
    };
    const Case cases[] = {
        {"only the locale", std::nullopt, false, std::nullopt, L::russian},
        {"remembered", std::nullopt, false, L::spanish, L::spanish},
        {"asked", L::japanese, false, L::spanish, L::japanese},
        {"phone", std::nullopt, true, L::spanish, L::chinese},
        {"phone asked", L::italian, true, std::nullopt, L::italian},
    };
    for (const Case& c : cases) {
        // Only the first row expects Russian, so in the others the locale must have lost: with
        // phone mode on and Spanish remembered the answer is Chinese, and an asked Italian beats
        // phone mode.
        StartLanguageChoice choice{c.asked, c.phone, c.remembered, {"", "", "ru_RU.UTF-8"}};
        EXPECT_EQ(ChooseStartLanguage(choice), c.expected) << c.name;
    }
}

TEST(StartLanguage, CodesAndNamesReadBackEveryLanguage) {
    // The cast relies on the enumerators running from 0 to LanguageTypeCount - 1 without a gap.
    for (int i = 0; i < LanguageTypeCount; ++i) {
        const auto language = static_cast<L>(i);
        EXPECT_EQ(ParseLanguageCode(LanguageCode(language)), language);
    }
    EXPECT_EQ(ParseLanguageCode("russian"), L::russian);
    EXPECT_EQ(ParseLanguageCode("de"), std::nullopt);
    EXPECT_EQ(ParseLanguageCode("RU"), std::nullopt) << "the command line takes the codes as the README writes them";
}

}  // namespace
}  // namespace bw
