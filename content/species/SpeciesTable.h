// The 35 species of Brawlwood Club in one table: each row holds a species' numbers and a compact
// description of its body, head, colours and voice. Rows are in catalogue order (row i is species i).
#pragma once

#include "content/species/SpeciesShape.h"
#include "game/catalogue/MaterialType.h"
#include "game/catalogue/animalName.h"

#include <cstdint>
#include <span>

namespace bw::species {

// What the body template carries besides its shape.
struct BodyStats {
    int32_t partlife = 100;  // the body's share of the animal's life
    int32_t headLife = 60;   // the head's share (the head template's partlife)
    int32_t mass = 70;       // kg, counted against the army's weight limit
    float scale = 1.0f;      // size factor; a foreign head is scaled by body scale + 1 - its own
    int32_t moveSpeed = 50;
    int32_t rotateSpeed = 50;  // also shortens the dodge cooldown
    float attackTime = 0.7f;   // seconds of the body's attack clip: the beat of its blows
};

// What the head template carries: its base damage against each element and its bite.
struct HeadStats {
    int32_t fire = 15, water = 15, air = 15, rock = 15;  // powerAgainst
    int32_t criticalHitProbability = 15;                 // shown in the statistics panel
    float attackRadius = 0.4f;
};

struct SpeciesRow {
    animalName species = animalName::unknown;
    const char* nameID = "";  // authoring label; also names the templates
    MaterialType animalType = MaterialType::fire;
    int32_t rarity = 1;
    int32_t price = 20;
    BodyStats body;
    HeadStats head;
    BodyShape bodyShape;
    HeadShape headShape;
    Palette colours;
    Voice voice;
};

class SpeciesTable {
public:
    static std::span<const SpeciesRow> Rows();
};

}  // namespace bw::species
