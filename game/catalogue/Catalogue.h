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
};

}  // namespace bw
