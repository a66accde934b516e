// The pause menu's language list: it shows the language in force whenever the panel is shown and
// whenever the language changes while it is.
#pragma once

#include "game/shell/Translator.h"

namespace bw {

class LanguageSelector : public Translator {
public:
    void DoTranslate() override;
};

}  // namespace bw
