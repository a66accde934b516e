#include "game/battle/CTools.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/catalogue/AnimalNaming.h"
#include "game/catalogue/Catalogue.h"
#include "game/localization/Language.h"

#include <algorithm>

namespace bw {

struct CToolsReset {
    static void Run() { CTools::cached_ = nullptr; }
};

namespace {
const bool g_reset = StaticReset::Register("CTools", [] { CToolsReset::Run(); });
}  // namespace

CTools* CTools::instance() {
    (void)g_reset;
    if (cached_) return cached_.get();
    cached_ = FindObjectOfType<CTools>();
    if (!cached_) Debug::LogError("Ctools script not added to scene!");
    return cached_.get();
}

const AnimalStruct& CTools::GetAnimalStructByIndex(int index) {
    static const AnimalStruct empty;
    const auto& rows = Catalogue::animals();
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        Debug::LogErrorf("No species {} in the catalogue", index);
        return empty;
    }
    return rows[static_cast<size_t>(index)];
}

AnimalBody* CTools::GetAnimalBody(int index) { return GetAnimalStructByIndex(index).body.get(); }
AnimalHead* CTools::GetAnimalHead(int index) { return GetAnimalStructByIndex(index).head.get(); }

int CTools::GetPartLife(const AnimalBody* animalBody, const AnimalHead* animalHead) {
    if (!animalBody) return 0;
    if (!animalHead) return animalBody->partlife;
    const int sum = animalBody->partlife + animalHead->partlife;
    return animalHead->Equal(animalBody) ? sum / 2 : sum;
}

int CTools::GetMass(const AnimalBody* animalBody, const AnimalHead* animalHead) {
    if (!animalBody) return 0;
    if (!animalHead) return animalBody->mass;
    const AnimalBody* headSpecies = GetAnimalBody(static_cast<int>(animalHead->animal));
    const int headSpeciesMass = headSpecies ? headSpecies->mass : animalBody->mass;
    // Each share is a single-precision product truncated on its own, so a pure animal can weigh 1 kg less.
    return static_cast<int>(static_cast<float>(animalBody->mass) * 0.65f) +
           static_cast<int>(static_cast<float>(headSpeciesMass) * 0.35f);
}

int CTools::Getrarity(int index1, int index2) {
    const int r1 = GetAnimalStructByIndex(index1).rarity;
    if (index1 == index2) return r1;
    return std::min(r1 + GetAnimalStructByIndex(index2).rarity + 1, 8);
}

std::string CTools::GetNewName(animalName name1, animalName name2) {
    if (name1 == name2) return Language::GetAnimalName(name1);
    const LanguageType language = Language::currentlanguage();
    const bool ideographic = language == LanguageType::chinese || language == LanguageType::japanese;
    return ComposeAnimalName(Language::GetAnimalName(name1), Language::GetAnimalName(name2), ideographic);
}

bool CTools::CharIsVowel(char32_t c) { return bw::CharIsVowel(c); }

}  // namespace bw
