/*
 * Looks both species' names up in the current language and lets ComposeAnimalName join them,
 * telling it whether that language is Chinese or Japanese.
 */
#include "game/localization/AnimalNames.h"

#include "game/catalogue/AnimalNaming.h"
#include "game/localization/Language.h"

namespace bw {

std::string CompositeAnimalName(animalName body, animalName head) {
    // Returns early so a name is never joined to itself.
    if (body == head) return Language::GetAnimalName(body);
    const LanguageType language = Language::currentlanguage();
    const bool ideographic = language == LanguageType::chinese || language == LanguageType::japanese;
    return ComposeAnimalName(Language::GetAnimalName(body), Language::GetAnimalName(head), ideographic);
}

}  // namespace bw
