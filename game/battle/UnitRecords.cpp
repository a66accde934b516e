// The parts of the saved and placed records that read units and species templates. The records
// are declared with the rest of the save (game/persistence) as plain data; what needs a unit's or a
// template's own fields is defined here, with the units.
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/SpeciesTemplates.h"
#include "game/catalogue/Catalogue.h"
#include "game/persistence/AnimalInfoData.h"
#include "game/persistence/DeployedAnimalInfo.h"
#include "game/persistence/PersistenData.h"

#include <optional>

namespace bw {

namespace {
// The catalogue row whose template part is of this species.
template <class Part>
std::optional<int32_t> CatalogueIndexOf(const Part* part, Ref<Part> AnimalStruct::*slot) {
    if (part == nullptr) return std::nullopt;
    const auto& rows = Catalogue::animals();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Part* candidate = (rows[i].*slot).get();
        if (candidate != nullptr && candidate->animal == part->animal) return static_cast<int32_t>(i);
    }
    return std::nullopt;
}
}  // namespace

int32_t AnimalInfoData::IndexOfOwned(const AnimalBody* body, const AnimalHead* head) {
    const auto bodyIndex = CatalogueIndexOf<AnimalBody>(body, &AnimalStruct::body);
    const auto headIndex = CatalogueIndexOf<AnimalHead>(head, &AnimalStruct::head);
    if (!bodyIndex || !headIndex) return 0;
    const auto& owned = PersistenData::myAnimals;
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (owned[i].bodyID() == *bodyIndex && owned[i].headID() == *headIndex) return static_cast<int32_t>(i);
    }
    return 0;
}

DeployedAnimalInfo::DeployedAnimalInfo(AnimalBody* unit, int32_t bodyID, int32_t headID, Vector3 resetPosition)
    : _deployedAnimal(unit), _headID(headID), _bodyID(bodyID), _resetPosition(resetPosition) {}

AnimalBody* DeployedAnimalInfo::GetAnimalBody() const { return SpeciesTemplates::Body(_bodyID); }
AnimalHead* DeployedAnimalInfo::GetAnimalHead() const { return SpeciesTemplates::Head(_headID); }

DeployedAnimalInfo* DeployedAnimalInfo::FindPlaced(std::span<DeployedAnimalInfo> placed, const AnimalBody* unit) {
    if (unit == nullptr) return nullptr;
    for (DeployedAnimalInfo& info : placed) {
        if (info._deployedAnimal.get() == unit) return &info;
    }
    return nullptr;
}

}  // namespace bw
