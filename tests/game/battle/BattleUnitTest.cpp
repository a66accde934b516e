/*
 * Checks single battle units assembled from a few small made-up species: life and mass, the joined
 * head with its scale and skin, colliders and movement body, names, outlines, colours and
 * readiness to fight. The fixture registers body and head templates, and the spawn helpers copy
 * them into the world, where each unit enters CTools::aliveAnimals. Tests then change a unit
 * directly and read the result, stepping the world where work waits for a frame, such as removal,
 * the height hold or the first animation.
 */
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Sprite.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/core/EventManager.h"
#include "game/localization/Language.h"
#include "tests/game/battle/TestSpecies.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

using test::TestSpecies;

// The species differ in life, mass and scale so that an expected number shows which part it came
// from. The koala has no skin to give away, and the ant has a single body collider.
class BattleUnit : public test::SpeciesTest {
protected:
    void SetUp() override {
        Use({{.species = animalName::deer, .bodyLife = 120, .headLife = 80, .mass = 70, .scale = 1.2f},
             {.species = animalName::crow, .bodyLife = 50, .headLife = 80, .mass = 40, .scale = 0.8f},
             {.species = animalName::koala, .bodyLife = 90, .headLife = 60, .skin = false},
             {.species = animalName::ant, .bodyLife = 30, .headLife = 30, .mass = 10, .bodyColliders = 1}});
    }

    // Compares addresses without reading the unit, so it can also be asked about a unit that has
    // already been removed.
    static bool Registered(const AnimalBody* unit) {
        return std::any_of(CTools::aliveAnimals.begin(), CTools::aliveAnimals.end(),
                           [&](const Ref<AnimalBody>& u) { return u.get() == unit; });
    }
};

TEST_F(BattleUnit, AHeadlessUnitLivesOnItsBodyUntilItIsGivenAHead) {
    AnimalBody* unit = SpawnHeadless(animalName::deer);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->life(), 120);
    EXPECT_EQ(unit->lifePerc(), 100);
    // 60 of the deer body's 120 gives 50 percent; no head life enters the sum yet.
    unit->currentpartlife = 60;
    EXPECT_EQ(unit->lifePerc(), 50) << "relative to the body's own life";
    unit->Setfaction(factionType::ally);
    EXPECT_FALSE(unit->readyToFight()) << "a unit without a head never fights";

    // The template is copied before joining, since Meger attaches the very head it is given.
    AnimalHead* head = Instantiate(CTools::GetAnimalHead(static_cast<int>(animalName::crow)));
    unit->Meger(head);
    EXPECT_EQ(unit->GetSelectHead(), head);
    // Deer body 120 plus crow head 80. Joining also fills the unit up: it stood at half life
    // before and is at 100 percent now.
    EXPECT_EQ(unit->life(), 200) << "a composite has both parts' life";
    EXPECT_EQ(unit->lifePerc(), 100);
    // The side set before the head arrived is kept, so the head was the only thing missing.
    EXPECT_TRUE(unit->readyToFight());

    AnimalBody* pure = SpawnUnit(animalName::deer, animalName::deer);
    // Body and head of one species are averaged, (120 + 80) / 2 = 100, where a composite adds
    // them.
    EXPECT_EQ(pure->life(), 100) << "a pure animal has the mean";
    // The deer body contributes 45 and the deer head 24, each cut to a whole number, so the sum is
    // 69 and not the species' 70. With a crow head the second share is 14.
    EXPECT_EQ(pure->GetUnitMass(), 69) << "each share truncated on its own";
    EXPECT_EQ(unit->GetUnitMass(), 45 + 14);
}

TEST_F(BattleUnit, UnitsRegisterWhileTheyExistAndTheRegistryTotalsLifeBySide) {
    AnimalBody* a = SpawnUnit(animalName::deer, animalName::crow, 0, 0, factionType::ally);
    AnimalBody* b = SpawnUnit(animalName::crow, animalName::crow, 3, 0, factionType::ally);
    AnimalBody* c = SpawnUnit(animalName::koala, animalName::koala, 6, 0, factionType::ally);
    AnimalBody* enemy = SpawnUnit(animalName::ant, animalName::deer, 9, 0, factionType::enemy);
    // Only the four spawned units count; the templates they were copied from are not in the
    // registry.
    EXPECT_EQ(CTools::aliveAnimals.size(), 4u);
    EXPECT_TRUE(Registered(a) && Registered(b) && Registered(c) && Registered(enemy));
    EXPECT_TRUE(CTools::GetAnimalBody(0)->gameObject()->isTemplate());

    // The totals add current life, not full life: 100 + 50 + 0 = 150. A dead unit still listed
    // adds nothing.
    a->currentpartlife = 100;
    b->currentpartlife = 50;
    c->currentpartlife = 0;  // dead, not yet removed
    EXPECT_EQ(CTools::GetTotalAliveAnimalLife(factionType::ally), 150);
    // Untouched since its spawn, so it has the full life of a composite: ant body 30 plus deer
    // head 80.
    EXPECT_EQ(CTools::GetTotalAliveAnimalLife(factionType::enemy), 30 + 80);
    EXPECT_EQ(CTools::GetTotalAliveAnimalLife(factionType::none), 0);

    // Destroy only marks the object. The unit leaves the registry when the frame ends, and its 50
    // life drops out of the total with it.
    Object::Destroy(b->gameObject());
    EXPECT_TRUE(Registered(b)) << "until the end of the frame";
    world.Step();
    EXPECT_EQ(CTools::aliveAnimals.size(), 3u);
    EXPECT_FALSE(Registered(b));
    EXPECT_EQ(CTools::GetTotalAliveAnimalLife(factionType::ally), 100);
}

TEST_F(BattleUnit, TheHeadSitsOnTheMountScaledByTheTwoSpeciesSizes) {
    // The expected scale is the body's scale plus 1 minus the head's: 1.4 for a crow head on a
    // deer, 0.6 the other way round, and 1 when both parts are one species. The koala uses the
    // default scale of 1, which gives 1.2.
    struct Case {
        animalName body, head;
        float expectedScale;
    };
    const Case cases[] = {
        {animalName::deer, animalName::crow, 1.2f + 1.0f - 0.8f},
        {animalName::crow, animalName::deer, 0.8f + 1.0f - 1.2f},
        {animalName::deer, animalName::deer, 1.0f},
        {animalName::koala, animalName::crow, 1.0f + 1.0f - 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Language::GetAnimalName(c.body) + " + " + Language::GetAnimalName(c.head));
        AnimalBody* unit = SpawnUnit(c.body, c.head, 0, 0);
        Transform* head = unit->GetSelectHead()->transform();
        // The head hangs directly on the body's mount without offset or turn, so moving the mount
        // moves the head.
        EXPECT_EQ(head->parent(), unit->headPosition.get());
        EXPECT_EQ(head->localPosition(), Vector3::zero);
        EXPECT_EQ(head->localRotation(), Quaternion::identity);
        EXPECT_NEAR(head->localScale().x, c.expectedScale, 1e-5f);
        EXPECT_NEAR(head->localScale().y, c.expectedScale, 1e-5f);
        EXPECT_NEAR(head->localScale().z, c.expectedScale, 1e-5f);
    }
}

TEST_F(BattleUnit, AForeignHeadTakesTheBodysSkinInItsAuthoredSlotsOnly) {
    // The skin passes over only when the head is of another species and the body has a skin.
    struct Case {
        animalName body, head;
        bool takesSkin;
    };
    const Case cases[] = {
        {animalName::deer, animalName::crow, true},
        {animalName::deer, animalName::deer, false},   // its own head already wears its skin
        {animalName::koala, animalName::crow, false},  // a body without a skin to give
    };
    for (const Case& c : cases) {
        AnimalBody* unit = SpawnUnit(c.body, c.head);
        const MeshInehriteMaterial& slot = unit->GetSelectHead()->inehritedMaterial.at(0);
        ASSERT_TRUE(slot.mesh) << "the reference points into the copy";
        // The copy must point at its own mesh. A reference still leading to the template would let
        // the skin change spread to later copies.
        EXPECT_NE(slot.mesh.get(), CTools::GetAnimalHead(static_cast<int>(c.head))->inehritedMaterial[0].mesh.get());
        const auto& mats = slot.mesh->sharedMaterials();
        ASSERT_EQ(mats.size(), 2u);
        // Slot 0 holds the eyes and is not marked for inheriting, so it stays as it was even when
        // slot 1 takes the body's skin.
        EXPECT_EQ(mats[0]->name, "eyes");
        if (c.takesSkin) {
            EXPECT_EQ(mats[1], unit->mainBodyMaterial);
            // The complete former list is kept beside the mesh, so the head's own skin can still
            // be found at index 1. It stays empty when nothing was replaced.
            ASSERT_EQ(slot.oldmats.size(), 2u);
            EXPECT_EQ(slot.oldmats[1]->name, "head skin");
        } else {
            EXPECT_EQ(mats[1]->name, "head skin");
            EXPECT_TRUE(slot.oldmats.empty());
        }
        // The templates are shared by all later spawns, so this is checked after each case.
        const auto& templateMats =
            CTools::GetAnimalHead(static_cast<int>(c.head))->inehritedMaterial[0].mesh->sharedMaterials();
        EXPECT_EQ(templateMats[1]->name, "head skin") << "the template is never changed";
    }
}

TEST_F(BattleUnit, TheRestPoseAndTheMovementBodyCoverTheWholeUnitHeadIncluded) {
    AnimalBody* unit = SpawnUnit(animalName::deer, animalName::crow);
    world.Step();
    ASSERT_EQ(unit->currentColliders.size(), 3u) << "torso, neck and skull";
    // Both rest pose lists run parallel to currentColliders: entry i belongs to collider i. A
    // change in the order of the colliders must change the lists too.
    ASSERT_EQ(unit->positionAndEuler[0].size(), 3u);
    ASSERT_EQ(unit->positionAndEuler[1].size(), 3u);
    for (size_t i = 0; i < unit->currentColliders.size(); ++i) {
        const Transform* t = unit->currentColliders[i]->transform();
        EXPECT_EQ(unit->positionAndEuler[0][i], t->localPosition());
        // Every collider, the skull included, belongs to the one body on the unit's root, so the
        // unit moves as a whole.
        EXPECT_EQ(unit->currentColliders[i]->attachedRigidbody(), unit->GetMovementBody());
    }
    Rigidbody* body = unit->GetMovementBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject(), unit->gameObject());
    // The body species' mass, not GetUnitMass, which would give 45 + 14 = 59 for this pair.
    EXPECT_FLOAT_EQ(body->mass(), 70.0f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_FLOAT_EQ(body->drag(), 3.0f);
    // Physics may neither lift nor turn the unit. Gravity is off as well, and the height is kept
    // by the pull tested further down.
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(unit->GetMovementBodyState());

    // Init turns the unit into a display unit and takes its movement body away. The component is
    // gone only after the frame, hence the step.
    unit->Init();
    world.Step();
    EXPECT_FALSE(unit->GetMovementBodyState());
    EXPECT_EQ(unit->gameObject()->GetComponent<Rigidbody>(), nullptr);
    unit->EnableMovementBody();
    EXPECT_EQ(unit->gameObject()->GetComponent<Rigidbody>(), nullptr) << "a display unit never gets one back";
}

TEST_F(BattleUnit, TheDisplayNameIsCachedAndRebuiltWhenTheLanguageChanges) {
    // Created ahead of the units, so they have a manager to subscribe to.
    world.Spawn("events")->AddComponent<EventManager>();
    AnimalBody* composite = SpawnUnit(animalName::deer, animalName::crow);
    AnimalBody* headless = SpawnHeadless(animalName::crow);
    EXPECT_EQ(composite->GetAnimalName(), "Deecrow");
    EXPECT_EQ(headless->GetAnimalName(), "Crow");

    // Writing the cached field directly shows that the getter returns it as it is and does not
    // build the name on each call.
    composite->AnimalName = "stale";
    EXPECT_EQ(composite->GetAnimalName(), "stale") << "cached until rebuilt";
    // The event rebuilds the stored name, so even the planted "stale" disappears without a further
    // call on the unit.
    Language::currentlanguage(LanguageType::italian);  // raises "LanguageUpdated"
    EXPECT_EQ(composite->GetAnimalName(), CTools::GetNewName(animalName::deer, animalName::crow));
    EXPECT_NE(composite->GetAnimalName(), "Deecrow");
    EXPECT_EQ(headless->GetAnimalName(), Language::GetAnimalName(animalName::crow));
    EXPECT_NE(headless->GetAnimalName(), "Crow") << "the Italian table names it differently";

    // Compared with the count before the removal, so other listeners do not matter. Exactly one
    // entry, that of the removed unit, must go.
    const size_t listeners = EventManager::instance()->eventDictionary["LanguageUpdated"].size();
    Object::Destroy(composite->gameObject());
    world.Step();
    EXPECT_EQ(EventManager::instance()->eventDictionary["LanguageUpdated"].size(), listeners - 1);
    EventManager::InvokByMethodName("LanguageUpdated");  // nothing left to call on the removed unit
}

TEST_F(BattleUnit, OutlinesFollowTheSelectionAndTheFaction) {
    AnimalBody* unit = SpawnUnit(animalName::deer, animalName::crow, 0, 0, factionType::ally);
    const size_t renderers = unit->GetComponentsInChildren<Renderer>().size();
    // The marker count below is measured against this number, so it has to be taken before any
    // outline is added.
    ASSERT_EQ(renderers, 3u);
    EXPECT_TRUE(unit->GetComponentsInChildren<Outline>().empty());

    unit->SetOutlineState(true);
    auto outlines = unit->GetComponentsInChildren<Outline>();
    ASSERT_EQ(outlines.size(), renderers);
    for (Outline* o : outlines) {
        EXPECT_NE(o->renderer(), nullptr);
        EXPECT_EQ(o->colorIndex, 1);
    }
    // Switching on a second time must not stack another marker on a renderer that already has one.
    unit->SetOutlineState(true);
    EXPECT_EQ(unit->GetComponentsInChildren<Outline>().size(), renderers) << "one marker per renderer";

    // Setfaction recolours markers that already exist, without a new SetOutlineState call: 1 for
    // ally, 2 for enemy, 0 for no side.
    unit->Setfaction(factionType::enemy);
    for (Outline* o : unit->GetComponentsInChildren<Outline>()) EXPECT_EQ(o->colorIndex, 2);
    unit->Setfaction(factionType::none);
    for (Outline* o : unit->GetComponentsInChildren<Outline>()) EXPECT_EQ(o->colorIndex, 0);

    // The markers are removed at the end of the frame, so they are counted after a step.
    unit->SetOutlineState(false);
    world.Step();
    EXPECT_TRUE(unit->GetComponentsInChildren<Outline>().empty());
}

TEST_F(BattleUnit, OnlyAnAnimatedLivingUnitWithAHeadAndASideIsReadyToFight) {
    AnimalBody* other = SpawnUnit(animalName::crow, animalName::crow, 5, 0, factionType::enemy);
    struct Case {
        factionType side;
        bool head;
        AnimalBody::LifeStateType state;
        int life;
        bool ready;
    };
    using S = AnimalBody::LifeStateType;
    // The first two rows meet every condition, even with a single point of life. Each of the
    // others breaks exactly one: the side, the head, the life state (twice) or the life.
    const Case cases[] = {
        {factionType::ally, true, S::animated, 10, true},   {factionType::enemy, true, S::animated, 1, true},
        {factionType::none, true, S::animated, 10, false},  {factionType::ally, false, S::animated, 10, false},
        {factionType::ally, true, S::ragdolled, 10, false}, {factionType::ally, true, S::blendToAnim, 10, false},
        {factionType::ally, true, S::animated, 0, false},
    };
    for (const Case& c : cases) {
        AnimalBody* unit = c.head ? SpawnUnit(animalName::deer, animalName::crow) : SpawnHeadless(animalName::deer);
        unit->Setfaction(c.side);
        // State and life are written directly, without a fall or a hit, so each condition can be
        // tested alone.
        unit->LifeState = c.state;
        unit->currentpartlife = c.life;
        EXPECT_EQ(unit->readyToFight(), c.ready)
            << static_cast<int>(c.side) << c.head << static_cast<int>(c.state) << c.life;
        // True for any state other than animated, so a unit blending back from a fall still counts
        // as not in control.
        EXPECT_EQ(unit->GetLifeState(), c.state != S::animated);
        // A valid opponent of the enemy unit only when on the other side as well.
        EXPECT_EQ(unit->IsReadyFight(other), c.ready && c.side != factionType::enemy);
        EXPECT_FALSE(unit->IsReadyFight(nullptr));
    }
}

TEST_F(BattleUnit, ElementAndFactionColours) {
    // No element and a value outside the enum both fall back to the colour of air.
    const struct {
        MaterialType type;
        Color expected;
    } elements[] = {
        {MaterialType::fire, Color(173 / 255.0f, 58 / 255.0f, 58 / 255.0f)},
        {MaterialType::water, Color(58 / 255.0f, 141 / 255.0f, 173 / 255.0f)},
        {MaterialType::rock, Color(94 / 255.0f, 59 / 255.0f, 59 / 255.0f)},
        {MaterialType::air, Color(126 / 255.0f, 126 / 255.0f, 126 / 255.0f)},
        {MaterialType::none, Color(126 / 255.0f, 126 / 255.0f, 126 / 255.0f)},
        {static_cast<MaterialType>(9), Color(126 / 255.0f, 126 / 255.0f, 126 / 255.0f)},
    };
    for (const auto& e : elements) EXPECT_EQ(AnimalBody::GetColorByMaterialType(e.type), e.expected);

    AnimalBody* unit = SpawnUnit(animalName::crow, animalName::deer);
    // The unit's own element field decides the colour, whatever species it was put together from.
    unit->animalType = MaterialType::water;
    EXPECT_EQ(unit->GetColorByMaterialTypeWithGetAnimalType(), elements[1].expected);

    // The second colour is the main colour of the opposite side. A unit without a side has one
    // colour for both.
    const struct {
        factionType side;
        Color main, sub;
    } sides[] = {
        {factionType::enemy, Color::red, Color::green},
        {factionType::ally, Color::green, Color::red},
        {factionType::none, Color::cyan, Color::cyan},
    };
    for (const auto& s : sides) {
        unit->Setfaction(s.side);
        EXPECT_EQ(unit->GetColorByFactionType(), s.main);
        EXPECT_EQ(unit->GetSubColorByFactionType(), s.sub);
    }
}

TEST_F(BattleUnit, CreationDrawsItsSideStepNumbersAndRemembersItsHeight) {
    // The numbers are random, so many units are made to test the range. The second draw depends on
    // the first: with 3 it lies in 3 to 29, with 9 in 9 to 89.
    for (int i = 0; i < 60; ++i) {
        AnimalBody* unit = SpawnHeadless(animalName::ant, static_cast<float>(i), 0);
        EXPECT_GE(unit->randoma, 3);
        EXPECT_LE(unit->randoma, 9);
        EXPECT_GE(unit->randomb, unit->randoma);
        EXPECT_LE(unit->randomb, 10 * unit->randoma - 1);
    }
    GameObject* stage = world.Spawn("stage");
    stage->transform()->SetPosition({0, 2.5f, 0});
    // The parent is given with the copy, so the unit is already on the stage when it records its
    // height. posy is therefore the world height 2.5 and not the local one.
    AnimalBody* raised = Instantiate(CTools::GetAnimalBody(static_cast<int>(animalName::ant)), stage->transform());
    EXPECT_FLOAT_EQ(raised->posy, 2.5f);
}

TEST_F(BattleUnit, AnAnimatedUnitIsPulledBackToItsHeight) {
    AnimalBody* unit = SpawnUnit(animalName::deer, animalName::crow);
    // The unit passes a frame at its own height first, so the later lift is a departure from a
    // known posy of 0.
    world.Step();
    ASSERT_FLOAT_EQ(unit->posy, 0.0f);
    unit->transform()->SetPosition({0, 1.0f, 0});
    world.Step(0.02f);
    const float afterOne = unit->transform()->position().y;
    // One frame closes 0.02 x 15 = 0.3 of the distance, so 1.0 becomes 0.7.
    EXPECT_NEAR(afterOne, 1.0f - 0.02f * 15.0f, 1e-4f) << "lerp by frame time x 15";
    // The distance shrinks by the factor 0.7 per frame: about 0.058 after eight frames and 0.040
    // after nine. There the pull stops, which is why the unit rests near 0 but not on it.
    world.StepFrames(30, 0.02f);
    const float settled = unit->transform()->position().y;
    EXPECT_LE(std::fabs(settled), 0.05f);
    EXPECT_GT(std::fabs(settled), 0.0f) << "the hold stops once within 5 cm";

    unit->transform()->SetPosition({0, 0.04f, 0});
    world.StepFrames(5, 0.02f);
    EXPECT_NEAR(unit->transform()->position().y, 0.04f, 1e-5f) << "within 5 cm it is left alone";

    unit->transform()->SetPosition({0, 1.0f, 0});
    // Only the flag is set and the time scale stays at 1, so frames still carry time. The pull
    // must be held back by the flag itself.
    CTools::isPaused = true;
    world.StepFrames(5, 0.02f);
    EXPECT_NEAR(unit->transform()->position().y, 1.0f, 1e-5f) << "frozen while the game is paused";
}

TEST_F(BattleUnit, TheWalkClipIsHurriedOnTheBattlefield) {
    AnimalBody* unit = SpawnUnit(animalName::deer, animalName::crow);
    Animation* anim = unit->animationManager->anim();
    for (const char* clip : {"walk", "idle", "attack", "jink"}) EXPECT_NE(anim->GetState(clip), nullptr) << clip;
    // Set when the unit is created, before any frame, and for the walk clip alone.
    EXPECT_FLOAT_EQ(anim->GetState("walk")->speed(), 1.3f);
    EXPECT_FLOAT_EQ(anim->GetState("idle")->speed(), 1.0f);
    world.Step();
    EXPECT_TRUE(anim->IsPlaying("idle")) << "the first frame plays idle";
    // The head has an animation component of its own and needs its own idle clip to move along
    // with the body.
    EXPECT_TRUE(unit->GetSelectHead()->animationManager->anim()->GetState("idle"));
}

TEST_F(BattleUnit, ElementIconsAndSpawnEffectsComeFromTheController) {
    // Without a controller there is nowhere to read the effects from, so the call logs an error
    // and returns null, not the fire fallback used below.
    EXPECT_EQ(CTools::GetSpawnEffectByMaterialType(MaterialType::water), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Ctools script not added to scene!"));

    auto* tools = world.Spawn("CTools")->AddComponent<CTools>();
    const MaterialType elements[] = {MaterialType::fire, MaterialType::water, MaterialType::air, MaterialType::rock};
    // Both tables follow the order of elements, with air before rock, because the loops pair them
    // by index. They point at the controller's fields, so writing through them fills the
    // controller.
    std::shared_ptr<const Sprite>* icons[] = {&tools->weak_fire, &tools->weak_water, &tools->weak_air,
                                              &tools->weak_rock};
    Ref<GameObject>* effects[] = {&tools->spawnEffectFire, &tools->spawnEffectWater, &tools->spawnEffectAir,
                                  &tools->spawnEffectRock};
    for (int i = 0; i < 4; ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "weak " + std::to_string(i);
        *icons[i] = sprite;
        *effects[i] = GameObject::CreateTemplate("effect " + std::to_string(i));
    }
    // Checked in a second loop, when all eight fields hold distinct objects, so a mixed-up element
    // returns a wrong object and is noticed.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(CTools::GetMaterialTypeSprite(elements[i]), *icons[i]);
        EXPECT_EQ(CTools::GetSpawnEffectByMaterialType(elements[i]), effects[i]->get());
    }
    // The two lookups differ for an unknown element: there is no icon, but the spawn effect falls
    // back to fire, also for a value outside the enum.
    EXPECT_EQ(CTools::GetMaterialTypeSprite(MaterialType::none), nullptr);
    EXPECT_EQ(CTools::GetSpawnEffectByMaterialType(MaterialType::none), tools->spawnEffectFire.get());
    EXPECT_EQ(CTools::GetSpawnEffectByMaterialType(static_cast<MaterialType>(7)), tools->spawnEffectFire.get());
}

TEST_F(BattleUnit, ComposingFromMissingTemplatesIsLoggedAndGivesNothing) {
    const size_t before = CTools::aliveAnimals.size();
    // No shark is registered by the fixture, so here the body is missing. In the next call the
    // body exists and the head does not.
    EXPECT_EQ(CTools::MegerAnimal(static_cast<int>(animalName::shark), 0), nullptr);
    EXPECT_EQ(CTools::MegerAnimal(0, 40), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "cannot be put together"));
    // A body copied before the missing head was noticed would stay behind in the registry, so the
    // count must be unchanged after both calls.
    EXPECT_EQ(CTools::aliveAnimals.size(), before);
}

}  // namespace
}  // namespace bw
