// Small species made of primitives for the battle unit suites: a body with a torso, an optional neck
// and tail (each a collider child), a headPosition, and a head with a skull collider and a skin slot.
// The fixture installs a catalogue of them for one test and puts the previous catalogue back.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/catalogue/Catalogue.h"
#include "support/HeadlessWorld.h"

#include <memory>
#include <vector>

namespace bw::test {

struct TestSpecies {
    animalName species = animalName::deer;
    int bodyLife = 100;
    int headLife = 100;
    int mass = 70;
    int rarity = 1;
    float scale = 1.0f;
    MaterialType element = MaterialType::fire;
    int bodyColliders = 2;  // 1: torso; 2: and a neck carrying the head; 3: and a tail
    bool headCollider = true;
    bool skin = true;  // a mainBodyMaterial to pass on to foreign heads
};

// Clips every test body and head plays: they move the torso and the skull a little.
struct TestClips {
    std::shared_ptr<AnimationClip> idle, walk, attack, jink, headIdle, headAttack;
    static const TestClips& Get();
};

class SpeciesTest : public WorldTest {
protected:
    void Use(std::vector<TestSpecies> species);
    void TearDown() override;

    // A unit of `body` wearing the head of `head`, standing at (x, 0, z).
    AnimalBody* SpawnUnit(animalName body, animalName head, float x = 0.0f, float z = 0.0f,
                          factionType side = factionType::none);
    // A unit without a head.
    AnimalBody* SpawnHeadless(animalName body, float x = 0.0f, float z = 0.0f);
    // A 60 x 60 ground slab whose top is at y = 0.
    void SpawnGround();
    // A main camera at `position` looking along +z.
    class Camera* SpawnCamera(Vector3 position);

private:
    Catalogue::Builder previous_;
    bool installed_ = false;
};

}  // namespace bw::test
