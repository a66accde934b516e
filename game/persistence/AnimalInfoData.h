// One entry of the owned-animal list: an animal and how many copies of it the player owns. Kept in
// memory only; the progress record stores the list packed into one text.
#pragma once

#include "game/catalogue/Animal.h"

#include <cstdint>
#include <string>

namespace bw {

class AnimalBody;
class AnimalHead;

class AnimalInfoData {
public:
    AnimalInfoData() = default;
    AnimalInfoData(int32_t bodyID, int32_t headID, int32_t count) : _animal{bodyID, headID}, _count(count) {}

    Animal _animal;
    int32_t _count = 0;  // at least 1 while the entry is in the list

    int32_t bodyID() const { return _animal.bodyID; }
    int32_t headID() const { return _animal.headID; }

    // The packed form: body "." head "." count, e.g. 21.8.2.
    std::string ToString() const;
    // A fusion: body and head of different species.
    bool GetIsMixAnimal() const { return _animal.bodyID != _animal.headID; }

    // The position in PersistenData::myAnimals of the animal made of these two parts; 0 when either
    // part's species is not in the catalogue or the animal is not owned (as for a match at 0). Defined
    // with the units (game/battle/UnitRecords.cpp), since it reads the parts' species.
    static int32_t IndexOfOwned(const AnimalBody* body, const AnimalHead* head);

    friend bool operator==(const AnimalInfoData&, const AnimalInfoData&) = default;
};

}  // namespace bw
