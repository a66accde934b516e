// A label kept in the current language whose text comes from one of Language's label accessors
// rather than from a key of the text tables.
#pragma once

#include "game/shell/Translator.h"

#include <string>

namespace bw::ui {

class LabelText : public Translator {
public:
    std::string (*label)() = nullptr;

    void DoTranslate() override;
};

}  // namespace bw::ui
