// The game's own 35 species installed as the catalogue for one test, and the old builder put back.
#pragma once

#include "content/species/SpeciesCatalogue.h"
#include "content/species/SpeciesTable.h"
#include "game/catalogue/Catalogue.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace bw::test {

class ShippedSpecies : public WorldTest {
protected:
    void SetUp() override {
        previous_ = Catalogue::builder();
        species::SpeciesCatalogue::Register();
    }
    void TearDown() override { Catalogue::SetBuilder(previous_); }

    static const species::SpeciesRow& Row(int i) { return species::SpeciesTable::Rows()[static_cast<size_t>(i)]; }

private:
    Catalogue::Builder previous_;
};

}  // namespace bw::test
