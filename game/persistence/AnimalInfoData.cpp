#include "game/persistence/AnimalInfoData.h"

namespace bw {

std::string AnimalInfoData::ToString() const {
    return std::to_string(_animal.bodyID) + "." + std::to_string(_animal.headID) + "." + std::to_string(_count);
}

// IndexOfOwned reads the templates' species; it is defined with the units (game/battle/UnitRecords.cpp).

}  // namespace bw
