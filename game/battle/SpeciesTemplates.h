// The species' templates in the catalogue and the statistics derived from them: what a unit of a
// given body and head weighs and how much life it has, and making such a unit.
#pragma once

namespace bw {

class AnimalBody;
class AnimalHead;

class SpeciesTemplates {
public:
    // The templates of species `index` (Catalogue::Row); null outside the catalogue.
    static AnimalBody* Body(int index);
    static AnimalHead* Head(int index);

    // Derived from the two parts every time: the mean life of a pure animal, the sum for a fusion.
    static int PartLife(const AnimalBody* animalBody, const AnimalHead* animalHead);
    // 65 % of the body species' mass and 35 % of the head species', each share truncated on its own.
    static int Mass(const AnimalBody* animalBody, const AnimalHead* animalHead);
    // A new unit in the active scene: the body of species index1 wearing the head of index2. Null
    // (logged) when the catalogue has no such templates.
    static AnimalBody* Merge(int index1, int index2);
};

}  // namespace bw
