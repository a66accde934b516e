// "BadWordTestManager": the sensitive-word list and its queries. The list is built once from the
// word text; empty pieces are no words (an empty word would be found in every text).
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace bw {

class BadWordTest : public Component {
public:
    static constexpr const char* kObjectName = "BadWordTestManager";
    std::string badWordText;
    bool textLoaded = false;
    std::vector<std::string> BadWordList;
    bool listBuilt = false;

    static bool HaveBadWord(std::string_view text);
    static bool IsBadWord(std::string_view text);
    static bool IsNotBadWord(std::string_view text) { return !IsBadWord(text); }
    // The pieces between "、", "," and line feeds, none empty.
    static std::vector<std::string> Split(std::string_view text);
    // The word text the manager loads ("BadWord").
    static std::string_view BadWordText();

private:
    static BadWordTest& Ready();
};

}  // namespace bw
