/*
 * A translation pass here forwards to CTools and sets no text itself.
 */
#include "game/shell/LanguageSelector.h"

#include "game/battle/CTools.h"

namespace bw {

void LanguageSelector::DoTranslate() { CTools::SetCurrentLanguage(); }

}  // namespace bw
