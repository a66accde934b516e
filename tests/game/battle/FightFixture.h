// The game's own species for fight suites: the shipped species are installed as the catalogue for one test and the
// previous catalogue builder put back afterwards; units are spawned on a side, facing a direction.
#pragma once

#include "content/species/SpeciesCatalogue.h"
#include "engine/core/Transform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace bw::test {

class FightTest : public WorldTest {
protected:
    void SetUp() override {
        previous_ = Catalogue::builder();
        species::SpeciesCatalogue::Register();
    }
    void TearDown() override { Catalogue::SetBuilder(previous_); }

    // A unit of `body` wearing the head of `head` at (x, 0, z), turned `yaw` degrees from +z.
    static AnimalBody* Spawn(animalName body, animalName head, factionType side, float x, float z, float yaw = 0.0f) {
        AnimalBody* unit = CTools::MegerAnimal(static_cast<int>(body), static_cast<int>(head));
        if (!unit) return nullptr;
        unit->transform()->SetPosition({x, 0.0f, z});
        unit->transform()->SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        unit->posy = 0.0f;
        unit->Setfaction(side);
        return unit;
    }

private:
    Catalogue::Builder previous_;
};

}  // namespace bw::test
