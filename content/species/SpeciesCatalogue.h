// Registers the 35 species as the game's catalogue: for each table row, a body template with its
// unit component and a head template with its head component, built when a World first asks.
#pragma once

#include "game/catalogue/AnimalStruct.h"

#include <vector>

namespace bw::species {

struct SpeciesRow;

class SpeciesCatalogue {
public:
    // Makes the table the catalogue's builder.
    static void Register();
    // The catalogue rows, templates and all, built in the current World.
    static std::vector<AnimalStruct> Build();
    static AnimalStruct BuildRow(const SpeciesRow& row);
};

}  // namespace bw::species
