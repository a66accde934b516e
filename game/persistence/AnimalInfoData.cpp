#include "game/persistence/AnimalInfoData.h"

#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/catalogue/Catalogue.h"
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

std::string AnimalInfoData::ToString() const {
    return std::to_string(_animal.bodyID) + "." + std::to_string(_animal.headID) + "." + std::to_string(_count);
}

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

}  // namespace bw
