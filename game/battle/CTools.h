// The session controller: the one global service of the game logic. Its catalogue lookups and
// animal statistics are static; the battle session state grows here as the battle is built.
#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/AnimalStruct.h"
#include "game/catalogue/animalName.h"

#include <string>

namespace bw {

class AnimalBody;
class AnimalHead;

class CTools : public Component {
public:
    // The controller in the loaded scenes, or null with "Ctools script not added to scene!" logged.
    static CTools* instance();

    // Catalogue lookups by species index (0 to 34). An index outside the catalogue is logged and
    // answered with an empty row rather than read out of bounds.
    static const AnimalStruct& GetAnimalStructByIndex(int index);
    static const AnimalStruct& GetAnimalStruct(int index) { return GetAnimalStructByIndex(index); }
    static AnimalBody* GetAnimalBody(int index);
    static AnimalHead* GetAnimalHead(int index);
    static int ConvertToIntByanimalName(animalName name) { return static_cast<int>(name); }

    // Statistics of an animal, derived from its two parts every time.
    static int GetPartLife(const AnimalBody* animalBody, const AnimalHead* animalHead);
    static int GetMass(const AnimalBody* animalBody, const AnimalHead* animalHead);
    static int Getrarity(int index1, int index2);
    static std::string GetNewName(animalName name1, animalName name2);
    static bool CharIsVowel(char32_t c);

private:
    static inline Ref<CTools> cached_;
    friend struct CToolsReset;
};

}  // namespace bw
