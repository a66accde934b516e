// The 35 species as the game reads them from the catalogue: each row's body and head templates,
// the joints, clips, sounds and skin slots the battle unit relies on, and their numbers.
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/catalogue/AnimalStruct.h"
#include "tests/content/SpeciesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace bw {
namespace {

using test::ShippedSpecies;

// Counts the parts of one template. A body and a head are separate templates, so the pairing test
// calls this once for each and adds the two results.
int CollidersIn(const GameObject* root) {
    return static_cast<int>(root->GetComponentsInChildren<Collider>(true).size());
}

// Climbs from the parent, so a collider on t itself does not count. The walk ends at the root,
// whose parent is null. A trunk therefore answers false even though it has a collider, while a leg
// below it answers true.
bool HasColliderAbove(const Transform* t) {
    for (const Transform* at = t->parent(); at; at = at->parent()) {
        if (at->gameObject()->GetComponent<Collider>()) return true;
    }
    return false;
}

// Takes the largest absolute sample, so a deep negative swing counts as much as a positive one. A
// clip without samples gives 0 and fails the 0.5 limits of the head test.
float Loudest(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.data()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Every track of a clip must move a transform the template really has.
void ExpectClipFits(const std::shared_ptr<const AnimationClip>& clip, const char* name, const Transform* root,
                    const std::string& who) {
    // A fatal assertion returns from this helper at once, so the lines below can dereference the
    // clip. Fatal assertions also need a function that returns void, so keep the return type.
    ASSERT_NE(clip, nullptr) << who << " has no " << name << " clip";
    EXPECT_EQ(clip->name(), name) << who;
    EXPECT_GT(clip->length(), 0.0f) << who << " " << name;
    // Without this check a clip that has no tracks would pass, because the loop below would run
    // zero times.
    EXPECT_FALSE(clip->tracks().empty()) << who << " " << name;
    for (const ClipTrack& track : clip->tracks()) {
        // Track paths are resolved from the template's own root, so renaming or moving a joint in
        // the model without changing the clip shows up here with the path that broke.
        EXPECT_NE(root->Find(track.path), nullptr) << who << " " << name << " moves a missing '" << track.path << "'";
    }
}

TEST_F(ShippedSpecies, RowIHoldsTheTemplatesOfSpeciesI) {
    // The sizes must agree before the loop starts, because it uses one index i for the catalogue,
    // the table and the enum alike.
    ASSERT_EQ(Catalogue::animals().size(), static_cast<size_t>(animalNameCount));
    for (int i = 0; i < animalNameCount; ++i) {
        const AnimalStruct& row = CTools::GetAnimalStructByIndex(i);
        // These two are fatal because the lines below dereference both templates. The comparisons
        // after them are not, so one run reports every mismatch in a row.
        ASSERT_TRUE(row.body) << i;
        ASSERT_TRUE(row.head) << i;
        EXPECT_EQ(static_cast<int>(row.body->animal), i);
        EXPECT_EQ(static_cast<int>(row.head->animal), i);
        // The position in the table has to equal the enum value. SizeTradesSpeedForToughness finds
        // its species by using the enum as an index, so a swapped pair of rows would make it
        // compare the wrong animals.
        EXPECT_EQ(static_cast<int>(Row(i).species), i) << "the table is out of species order at row " << i;
        EXPECT_EQ(row.nameID, Row(i).nameID);
        EXPECT_TRUE(row.body->gameObject()->isTemplate()) << i;
        EXPECT_TRUE(row.head->gameObject()->isTemplate()) << i;
        EXPECT_EQ(row.rarity, Row(i).rarity);
        EXPECT_EQ(row.price, Row(i).price);
    }
}

TEST_F(ShippedSpecies, BodiesCarryTheirHeadJointClipsAndSkin) {
    for (int i = 0; i < animalNameCount; ++i) {
        const AnimalBody* body = CTools::GetAnimalBody(i);
        const Transform* root = body->transform();
        const std::string who = Row(i).nameID;
        // Fatal, since the joint is dereferenced on the next lines. The pairing test later climbs
        // from the same joint to make sure that a part lies above it.
        ASSERT_TRUE(body->headPosition) << who;
        EXPECT_EQ(body->headPosition->gameObject()->name(), "headPosition") << who;
        EXPECT_TRUE(body->headPosition->IsChildOf(root)) << who;
        ExpectClipFits(body->anim_idle, "idle", root, who);
        ExpectClipFits(body->anim_walk, "walk", root, who);
        ExpectClipFits(body->anim_attack, "attack", root, who);
        ExpectClipFits(body->anim_jink, "jink", root, who);
        // Only idle and walk are required to loop. The attack and jink clips have no wrap mode
        // checked here.
        EXPECT_EQ(body->anim_idle->wrapMode(), WrapMode::Loop) << who;
        EXPECT_EQ(body->anim_walk->wrapMode(), WrapMode::Loop) << who;
        // Ties the length of the animation to the attackTime in the table, so changing one without
        // the other fails. The float comparison allows only rounding error.
        EXPECT_FLOAT_EQ(body->anim_attack->length(), Row(i).body.attackTime) << who;
        ASSERT_NE(body->mainBodyMaterial, nullptr) << who;
        EXPECT_EQ(body->mainBodyMaterial->color, Row(i).colours.skin) << who;
    }
}

TEST_F(ShippedSpecies, HeadsCarryTheirBitePointClipsSoundsAndSkinSlots) {
    for (int i = 0; i < animalNameCount; ++i) {
        const AnimalHead* head = CTools::GetAnimalHead(i);
        const Transform* root = head->transform();
        const std::string who = Row(i).nameID;
        ASSERT_TRUE(head->attackPoint) << who;
        EXPECT_EQ(head->attackPoint->gameObject()->name(), "attackPoint") << who;
        EXPECT_TRUE(head->attackPoint->IsChildOf(root)) << who;
        ExpectClipFits(head->anim_idle, "idle", root, who);
        ExpectClipFits(head->anim_attack, "attack", root, who);

        // At least one sound of each kind is needed. The death cries below are measured against
        // attack_s.front(), which must not be called on an empty list.
        ASSERT_GE(head->attack_s.size(), 1u) << who;
        ASSERT_GE(head->die_s.size(), 1u) << who;
        for (const auto& clip : head->attack_s) {
            ASSERT_NE(clip, nullptr) << who;
            EXPECT_GT(Loudest(*clip), 0.5f) << who << " attack sound " << clip->name() << " is silent";
        }
        for (const auto& clip : head->die_s) {
            ASSERT_NE(clip, nullptr) << who;
            // Every death cry is compared with the first attack sound only. With attack sounds of
            // 0.3 s and 0.6 s in that order, a cry of 0.5 s would pass.
            EXPECT_GT(clip->length(), head->attack_s.front()->length()) << who << ": a death cry outlasts a blow";
            EXPECT_GT(Loudest(*clip), 0.5f) << who;
        }

        // The slots a foreign body's skin goes into are this species' own skin.
        ASSERT_FALSE(head->inehritedMaterial.empty()) << who;
        for (const MeshInehriteMaterial& slot : head->inehritedMaterial) {
            ASSERT_TRUE(slot.mesh) << who;
            EXPECT_TRUE(slot.mesh->transform()->IsChildOf(root)) << who;
            // The index has to be checked against the mesh's material count before the next
            // statement uses it to subscript the material list.
            ASSERT_LT(slot.mat_index, slot.mesh->materialCount()) << who;
            // Compares the material in the slot with the body's mainBodyMaterial itself, not their
            // colours. A separate material that merely looks the same does not satisfy it.
            EXPECT_EQ(slot.mesh->sharedMaterials()[static_cast<size_t>(slot.mat_index)],
                      CTools::GetAnimalBody(i)->mainBodyMaterial)
                << who;
            EXPECT_TRUE(slot.oldmats.empty()) << who;
        }
    }
}

TEST_F(ShippedSpecies, EveryPairingMakesOneRagdollOfThreeToEightParts) {
    // The starting values lie outside the allowed 3 to 8, so the first pairing replaces both, and
    // later ones can only widen the span.
    int fewest = 100, most = 0;
    for (int b = 0; b < animalNameCount; ++b) {
        const AnimalBody* body = CTools::GetAnimalBody(b);
        // One part without a part above it (the trunk): every other part hangs from another by a hinge.
        int loose = 0;
        for (const Collider* c : body->gameObject()->GetComponentsInChildren<Collider>(true)) {
            // Counts the colliders that have no collider among their ancestors. A trunk with four
            // legs beneath it gives 1; if one leg were parented beside the trunk instead, the
            // result would be 2.
            if (!HasColliderAbove(c->transform())) ++loose;
        }
        EXPECT_EQ(loose, 1) << Row(b).nameID << " would fall apart into " << loose << " pieces";
        // The climb starts above headPosition, so a collider on the joint itself would not be
        // enough: the part that holds the head must be one of its ancestors.
        EXPECT_TRUE(HasColliderAbove(body->headPosition.get())) << Row(b).nameID << "'s head would hang loose";
        for (int h = 0; h < animalNameCount; ++h) {
            // The total is the sum of two independent counts. A body of 5 parts with a head of 2
            // makes 7, while the same body with a head of 4 makes 9 and fails.
            const int parts = CollidersIn(body->gameObject()) + CollidersIn(CTools::GetAnimalHead(h)->gameObject());
            fewest = std::min(fewest, parts);
            most = std::max(most, parts);
            EXPECT_GE(parts, 3) << Row(b).nameID << " with the head of " << Row(h).nameID;
            EXPECT_LE(parts, 8) << Row(b).nameID << " with the head of " << Row(h).nameID;
        }
    }
    // If all pairings had the same total, fewest and most would be equal and this strict
    // comparison would fail.
    EXPECT_LT(fewest, most) << "the species should not all be built alike";
}

// Works in two halves: first the templates are compared with their table row, then the row's own
// numbers are held to fixed limits. A value copied faithfully can therefore still fail the second
// half.
TEST_F(ShippedSpecies, TemplateStatisticsAreTheTablesAndStayInRange) {
    for (int i = 0; i < animalNameCount; ++i) {
        const species::SpeciesRow& r = Row(i);
        const AnimalBody* body = CTools::GetAnimalBody(i);
        const AnimalHead* head = CTools::GetAnimalHead(i);
        const std::string who = r.nameID;
        EXPECT_EQ(body->partlife, r.body.partlife) << who;
        // The head's life is kept in the body part of the row, unlike the head's other numbers,
        // which come from r.head.
        EXPECT_EQ(head->partlife, r.body.headLife) << who;
        EXPECT_EQ(body->mass, r.body.mass) << who;
        EXPECT_FLOAT_EQ(body->scale, r.body.scale) << who;
        EXPECT_EQ(body->moveSpeed, r.body.moveSpeed) << who;
        EXPECT_EQ(body->rotateSpeed, r.body.rotateSpeed) << who;
        EXPECT_EQ(body->animalType, r.animalType) << who;
        // The four powers are passed in the order fire, water, air, rock. Swapping two arguments
        // would compare the wrong elements.
        EXPECT_EQ(head->powerAgainst, powerData(r.head.fire, r.head.water, r.head.air, r.head.rock)) << who;
        EXPECT_EQ(head->criticalHitProbability, r.head.criticalHitProbability) << who;
        EXPECT_FLOAT_EQ(head->attackRadius, r.head.attackRadius) << who;

        EXPECT_GE(r.rarity, 1) << who;
        EXPECT_LE(r.rarity, AnimalStruct::maxAnimalRarity) << who;
        EXPECT_GT(r.price, 0) << who;
        // Body life may run from 20 to 350. The head's share, checked just after, may be 0.51 to
        // 0.59 of it, so a body with 200 needs a head with about 102 to 118.
        EXPECT_GE(r.body.partlife, 20) << who;
        EXPECT_LE(r.body.partlife, 350) << who;
        // A head brings a little over half its body's life (it carries only 35 % of the weight).
        EXPECT_NEAR(static_cast<float>(r.body.headLife) / static_cast<float>(r.body.partlife), 0.55f, 0.04f) << who;
        EXPECT_GE(r.body.mass, 10) << who;
        EXPECT_LE(r.body.mass, 250) << who;
        EXPECT_GE(r.body.moveSpeed, 25) << who;
        EXPECT_LE(r.body.moveSpeed, 95) << who;
        // Below 100, or the dodge cooldown (100 - rotateSpeed) / 100 x 4 would vanish or turn negative.
        EXPECT_GE(r.body.rotateSpeed, 20) << who;
        // The upper limit is exclusive because 100 would make the cooldown zero. By that formula a
        // rotateSpeed of 20 gives 3.2 and 99 gives 0.04.
        EXPECT_LT(r.body.rotateSpeed, 100) << who;
        EXPECT_GE(r.body.attackTime, 0.4f) << who;
        EXPECT_LE(r.body.attackTime, 1.1f) << who;
        for (int power : {r.head.fire, r.head.water, r.head.air, r.head.rock}) {
            EXPECT_GE(power, 6) << who;
            EXPECT_LE(power, 55) << who;
        }
        EXPECT_GE(r.head.criticalHitProbability, 0) << who;
        EXPECT_LE(r.head.criticalHitProbability, 100) << who;
        EXPECT_GE(r.head.attackRadius, 0.25f) << who;
        EXPECT_LE(r.head.attackRadius, 0.65f) << who;
    }
}

// A foreign head is scaled by body scale + 1 - the head species' scale: never vanishing, never huge.
TEST_F(ShippedSpecies, EveryForeignHeadKeepsASensibleSize) {
    for (int b = 0; b < animalNameCount; ++b) {
        for (int h = 0; h < animalNameCount; ++h) {
            // A body of scale 1.3 with a head from a species of scale 1.0 gives 1.3, and the
            // reverse pairing gives 0.7. Equal scales give exactly 1.
            const float size = Row(b).body.scale + 1.0f - Row(h).body.scale;
            // The sizes of a pairing and its reverse add up to 2, so the limits 0.2 and 1.8 mirror
            // each other. Together they say that no two species' scales may differ by more than
            // 0.8.
            EXPECT_GE(size, 0.2f) << Row(b).nameID << " / " << Row(h).nameID;
            EXPECT_LE(size, 1.8f) << Row(b).nameID << " / " << Row(h).nameID;
        }
    }
}

// Heavier animals are bigger, slower and tougher; lighter ones quicker on their feet and in a bite.
TEST_F(ShippedSpecies, SizeTradesSpeedForToughness) {
    const auto& rows = species::SpeciesTable::Rows();
    // Uses the enum value as a row index, which is right only while the table stays in species
    // order, as the first test demands.
    auto find = [&](animalName s) -> const species::SpeciesRow& { return rows[static_cast<size_t>(s)]; };
    const auto& elephant = find(animalName::elephant);
    const auto& hummingbird = find(animalName::hummingbird);
    for (const species::SpeciesRow& r : rows) {
        // The limits here are not strict, because the loop also compares the elephant and the
        // hummingbird with themselves, and other species may tie with them.
        EXPECT_LE(r.body.mass, elephant.body.mass) << r.nameID;
        EXPECT_GE(r.body.mass, hummingbird.body.mass) << r.nameID;
        EXPECT_LE(r.body.partlife, elephant.body.partlife) << r.nameID;
        EXPECT_GE(r.body.moveSpeed, elephant.body.moveSpeed) << r.nameID;
        EXPECT_LE(r.body.moveSpeed, hummingbird.body.moveSpeed) << r.nameID;
        EXPECT_LE(r.body.attackTime, elephant.body.attackTime) << r.nameID;
        EXPECT_GE(r.body.attackTime, hummingbird.body.attackTime) << r.nameID;
    }
    // Life follows mass: of any two species, the one at least twice as heavy has more life.
    for (const auto& a : rows) {
        for (const auto& b : rows) {
            // A mass of 100 against 50 is compared, 99 against 50 is not, so species of similar
            // weight may have their lives in either order. Since masses are positive, a species is
            // never compared with itself.
            if (a.body.mass >= 2 * b.body.mass) {
                EXPECT_GT(a.body.partlife, b.body.partlife) << a.nameID << " / " << b.nameID;
            }
        }
    }
}

// Air takes water, water takes fire, fire takes rock, rock takes air.
MaterialType PreyOf(MaterialType e) {
    // The four cases form one closed ring. Rock is handled by the default branch, which also gives
    // every path a return value.
    switch (e) {
        case MaterialType::air:
            return MaterialType::water;
        case MaterialType::water:
            return MaterialType::fire;
        case MaterialType::fire:
            return MaterialType::rock;
        default:
            return MaterialType::air;
    }
}

// A plain TEST, because it reads only the static table and needs no templates from the fixture.
TEST(SpeciesBalance, EveryElementHasItsShareItsLegendAndItsPrey) {
    const auto& rows = species::SpeciesTable::Rows();
    // Reading a missing key of these maps inserts 0, so an element without a top-rarity species
    // reads as 0 legends below and fails.
    std::map<MaterialType, int> count, legends, mass;
    for (const species::SpeciesRow& r : rows) {
        ++count[r.animalType];
        mass[r.animalType] += r.body.mass;
        if (r.rarity == AnimalStruct::maxAnimalRarity) ++legends[r.animalType];
        // The array is indexed with MaterialType values, so its order must follow the numbering of
        // that enum.
        const int power[4] = {r.head.fire, r.head.water, r.head.air, r.head.rock};
        const int prey = static_cast<int>(PreyOf(r.animalType));
        // Three steps forward in a ring of four equal one step back. From air the steps lead to
        // water, fire and rock, and rock is what takes air.
        const int predator = static_cast<int>(PreyOf(PreyOf(PreyOf(r.animalType))));
        for (int e = 0; e < 4; ++e) {
            // The prey element must beat each of the other three strictly, so a tie for the
            // highest power fails. The check for the predator does the same at the low end.
            if (e != prey) {
                EXPECT_GT(power[prey], power[e]) << r.nameID << " should hit its prey element hardest";
            }
            if (e != predator) {
                EXPECT_LT(power[predator], power[e]) << r.nameID << " should hit its hunter softest";
            }
        }
    }
    for (int e = 0; e < MaterialTypeCount; ++e) {
        const auto element = static_cast<MaterialType>(e);
        // With 35 species over four elements, a share of 8 to 9 leaves only one split: three
        // elements with 9 and one with 8.
        EXPECT_GE(count[element], 8) << "element " << e;
        EXPECT_LE(count[element], 9) << "element " << e;
        EXPECT_GE(legends[element], 1) << "element " << e << " has no species of the highest rarity";
        // No element is the heavyweights' or the lightweights' alone.
        EXPECT_GT(mass[element] / count[element], 45) << "element " << e;
        // Both averages use integer division, which drops the fraction: an average of 109.9 counts
        // as 109 and passes, while 45.9 counts as 45 and fails the lower limit.
        EXPECT_LT(mass[element] / count[element], 110) << "element " << e;
    }
}

}  // namespace
}  // namespace bw
