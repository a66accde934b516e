// The 35 catalogue rows in species order. Content registers how to build them; the rows and their
// templates are built on first use in the running World and live as long as it does.
#pragma once

#include "game/catalogue/AnimalStruct.h"

#include <functional>
#include <vector>

namespace bw {

class Catalogue {
public:
    using Builder = std::function<std::vector<AnimalStruct>()>;
    static void SetBuilder(Builder builder);
    static bool HasBuilder();
    static Builder builder();
    // Empty (with an error logged once per World) when no catalogue has been registered.
    static const std::vector<AnimalStruct>& animals();
    // The row of species `index` (0 to 34); an index outside the catalogue is logged and answered
    // with an empty row rather than read out of bounds.
    static const AnimalStruct& Row(int index);
    // A fusion is one rarer than its two species together, up to 8.
    static int Rarity(int index1, int index2);
};

}  // namespace bw
