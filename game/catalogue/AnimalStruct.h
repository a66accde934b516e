// One row of the species catalogue: the species' body and head templates, rarity and price.
#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace bw {

class AnimalBody;
class AnimalHead;

struct AnimalStruct {
    static constexpr int32_t maxAnimalRarity = 5;

    std::string nameID;     // authoring label only
    Ref<AnimalBody> body;   // the body template's unit component
    Ref<AnimalHead> head;   // the head template's head component
    int32_t rarity = 1;     // 1 to maxAnimalRarity
    int32_t price = 20;
};

}  // namespace bw
