/*
 * Turns the species table into the animal rows that the game's catalogue asks for. Build walks the
 * table in order, and BuildRow makes one species: a shared ShapeKit, then a body and a head
 * template, each given its clips and a component filled from the row. The rigs carry joints and
 * positions from the builders to the later steps.
 */
#include "content/species/SpeciesCatalogue.h"

#include "content/species/BodyBuilder.h"
#include "content/species/HeadBuilder.h"
#include "content/species/ShapeKit.h"
#include "content/species/SpeciesClips.h"
#include "content/species/SpeciesSounds.h"
#include "content/species/SpeciesTable.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/catalogue/Catalogue.h"

namespace bw::species {

// Passes the function itself, so the templates are built when Catalogue calls it.
void SpeciesCatalogue::Register() { Catalogue::SetBuilder(&SpeciesCatalogue::Build); }

std::vector<AnimalStruct> SpeciesCatalogue::Build() {
    std::vector<AnimalStruct> rows;
    rows.reserve(SpeciesTable::Rows().size());
    for (const SpeciesRow& row : SpeciesTable::Rows()) rows.push_back(BuildRow(row));
    return rows;
}

AnimalStruct SpeciesCatalogue::BuildRow(const SpeciesRow& row) {
    const ShapeKit kit(row.nameID, row.colours);

    // The builder fills the rig and the clips are made from it, so BodyBuilder has to run before
    // SpeciesClips; the head below follows the same order.
    BodyRig bodyRig;
    GameObject* bodyObject = BodyBuilder::Build(row, kit, bodyRig);
    const BodyClips bodyClips = SpeciesClips::Body(row, bodyRig);
    auto* body = bodyObject->AddComponent<AnimalBody>();
    body->animal = row.species;
    body->partlife = row.body.partlife;
    body->scale = row.body.scale;
    body->anim_idle = bodyClips.idle;
    body->anim_walk = bodyClips.walk;
    body->anim_attack = bodyClips.attack;
    body->anim_jink = bodyClips.jink;
    body->mainBodyMaterial = kit.skin;
    body->animalType = row.animalType;
    body->mass = row.body.mass;
    body->moveSpeed = row.body.moveSpeed;
    body->rotateSpeed = row.body.rotateSpeed;
    // Measured by the builder while shaping the body, so it comes from the rig and not from the
    // row.
    body->headPosition = bodyRig.headPosition;

    HeadRig headRig;
    GameObject* headObject = HeadBuilder::Build(row, kit, headRig);
    const HeadClips headClips = SpeciesClips::Head(row, headRig);
    auto* head = headObject->AddComponent<AnimalHead>();
    head->animal = row.species;
    // Head life is stored with the body's numbers in the row, not under row.head.
    head->partlife = row.body.headLife;
    head->anim_idle = headClips.idle;
    head->anim_attack = headClips.attack;
    head->criticalHitProbability = row.head.criticalHitProbability;
    head->powerAgainst = powerData(row.head.fire, row.head.water, row.head.air, row.head.rock);
    head->attack_s = SpeciesSounds::Attack(row);
    head->die_s = SpeciesSounds::Death(row);
    head->attackPoint = headRig.attackPoint;
    head->attackRadius = row.head.attackRadius;
    // Lists the renderers that take on a foreign body's skin; a head shape left out of `skinned`
    // keeps its own material.
    for (MeshRenderer* renderer : headRig.skinned) head->inehritedMaterial.push_back({renderer, 0, {}});

    AnimalStruct out;
    out.nameID = row.nameID;
    // The row points at the components, not at the template objects that own them.
    out.body = body;
    out.head = head;
    out.rarity = row.rarity;
    out.price = row.price;
    return out;
}

}  // namespace bw::species
