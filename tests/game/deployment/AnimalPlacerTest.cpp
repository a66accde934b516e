// Putting armies on a battlefield with the game's own species: the saved deployment around the
// player's anchor, enemy waves in formation around the enemy's anchor, the living count per side,
// the scene opening with its camera, and the battle HUD's entry.
#include "content/ContentRegistration.h"
#include "content/species/SpeciesCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/ArmyLifeUI.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/animalName.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/deployment/InvertType.h"
#include "game/persistence/AnimalInfoData.h"
#include "game/persistence/DeployedUnit.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/GameModeType.h"
#include "game/persistence/Ondata.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SavedSettings.h"
#include "support/HeadlessWorld.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bw {
namespace {

// Owned animals, saved units and wave entries hold a species as a plain integer, while bodies
// report an animalName. The cast sits here so that expectations on the stored side compare
// integers with integers.
constexpr int32_t Id(animalName species) { return static_cast<int32_t>(species); }

// What a battle mode's placement does: the earlier units go, then both armies come in.
class BattlePlacer : public AnimalPlacer {
public:
    BattlePlacer() = default;
    BattlePlacer(const BattlePlacer&) = default;
    void PlaceArmies() override {
        // Counted before anything spawns, so a camera made halfway through a placement would
        // already read 1 and could not pass for one made ahead of it.
        ++placements;
        // Clearing has to come first: units still standing use up the owned copies, and the second
        // placement of an animal owned once would be refused.
        ClearPlacedUnits();
        allies = SpawnDeployedArmy();
        enemies = SpawnEnemyWave();
    }
    int placements = 0;
    std::vector<AnimalBody*> allies;
    std::vector<AnimalBody*> enemies;
};

// Stands in for the battle camera's template: notes how many placements had run when it was made.
class CameraProbe : public Component {
public:
    CameraProbe() = default;
    CameraProbe(const CameraProbe&) = default;
    // Static because the probe that wakes is made by the scene from a template, so the test has no
    // instance to hand the placer to. It must be set before the step that opens the scene and put
    // back to null before the placer goes away.
    static inline const BattlePlacer* placer = nullptr;
    // -1 means that no probe has woken with a placer set, which keeps it apart from 0, a camera
    // that woke before the first placement.
    static inline int placementsSeen = -1;

protected:
    void Awake() override { placementsSeen = placer ? placer->placements : -1; }
};

// The settings, owned animals, waves and catalogue builder are static and outlive a single test.
// SetUp puts the settings and owned animals back to empty and TearDown gives the catalogue builder
// back. A test that needs waves sets them itself through SetWaves.
class Placement : public test::WorldTest {
protected:
    void SetUp() override {
        // Read before the registrations below, which may install another builder; read afterwards,
        // TearDown would hand back this suite's builder instead of the earlier one.
        previous_ = Catalogue::builder();
        RegisterAllContent();
        // Another suite may have put its own catalogue back since the content first registered.
        species::SpeciesCatalogue::Register();
        PersistenData::settings = SavedSettings{};
        PersistenData::myAnimals.clear();
        // The placers here are tested alone, without a mode controller on the battlefield.
        world.world().Provide<ModeControllerFactory, test::StandInModeControllers>();
    }
    void TearDown() override { Catalogue::SetBuilder(previous_); }

    // A battlefield: the manager with its two anchors facing each other along z, 30 apart.
    template <class Placer = AnimalPlacer>
    Placer* SpawnBattlefield(GameObject* object = nullptr) {
        // A caller may pass its own object to carry the manager and the placer; with none given, a
        // new one is spawned. Each call also makes new anchors and points anchor1 and anchor2 at
        // them, so after a second call the fixture no longer refers to the first pair.
        if (!object) object = world.Spawn("battlefield");
        auto* field = object->AddComponent<BattlefieldManager>();
        anchor1 = world.Spawn("armyPos1")->transform();
        anchor1->SetPositionAndRotation({0.0f, 0.0f, -15.0f}, Quaternion::identity);
        anchor2 = world.Spawn("armyPos2")->transform();
        // The half turn matters to every expected enemy position: this anchor's forward is world
        // -z and its right is world -x, so local (1, 0, 0) lands at world (-1, 0, 15).
        anchor2->SetPositionAndRotation({0.0f, 0.0f, 15.0f}, Quaternion::Euler(0.0f, 180.0f, 0.0f));
        field->armyPos1 = anchor1;
        field->armyPos2 = anchor2;
        // The placer is added last, when the manager already holds both anchors.
        return object->AddComponent<Placer>();
    }

    // Ownership is counted per pair of body and head. The count is the number of copies that may
    // stand on the field at once, so Own(crow, goose, 2) allows two Deploy entries of that pair.
    static void Own(animalName body, animalName head, int count) {
        PersistenData::myAnimals.emplace_back(Id(body), Id(head), count);
    }
    // The offset is in the player anchor's frame, and its height is dropped: y is saved as 0
    // whatever the caller passes. Entries keep the order of the calls, which decides which of two
    // repeats is refused.
    static void Deploy(animalName body, animalName head, Vector3 at) {
        PersistenData::settings->deployedArmy.emplace_back(Id(body), Id(head), at.x, 0.0f, at.z);
    }
    // Sets the list and the index together, as the index is static too and could otherwise point
    // past a shorter list. Passing an index outside the list is allowed and is how the
    // out-of-range case is made.
    static void SetWaves(std::vector<Ondata> waves, int current = 0) {
        GameModeManager::waves = std::move(waves);
        Ondata::currentWave = current;
    }
    // Builds a wave of pure animals, with body and head of the same species, in the order given.
    // That order is also the unit index used by the formation.
    static Ondata Wave(ArmyPlaceType formation, const std::vector<animalName>& bodies) {
        Ondata wave;
        wave.enemyDeployment = formation;
        for (animalName b : bodies) wave.enemyAnimals.push_back({Id(b), Id(b)});
        return wave;
    }

    static void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }

    Transform* anchor1 = nullptr;
    Transform* anchor2 = nullptr;

private:
    Catalogue::Builder previous_;
};

// Each offset is scaled, turned and then moved by the anchor. For the deer, (2, 0, 3) doubles to
// (4, 0, 6); the 6 runs along world +x and the 4 along world -z, giving x = 10 + 6 = 16 and z = -5
// - 4 = -9.
TEST_F(Placement, SavedDeploymentStandsAtItsOffsetsInTheAnchorsFrame) {
    auto* placer = SpawnBattlefield();
    // Turned a quarter to the right and doubled: local +z runs along world +x, local +x along world -z.
    anchor1->SetPositionAndRotation({10.0f, 0.0f, -5.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // A scale other than one tells a full transform from a mere turn and shift: without it the
    // deer would stand at (13, 0, -7).
    anchor1->SetLocalScale({2.0f, 2.0f, 2.0f});
    Own(animalName::deer, animalName::deer, 1);
    Own(animalName::crow, animalName::goose, 2);
    Deploy(animalName::deer, animalName::deer, {2.0f, 0.0f, 3.0f});
    Deploy(animalName::crow, animalName::goose, {-1.0f, 0.0f, 0.0f});
    Deploy(animalName::crow, animalName::goose, {0.0f, 0.0f, -4.0f});

    const std::vector<AnimalBody*> army = placer->SpawnDeployedArmy();

    ASSERT_EQ(army.size(), 3u);
    ExpectNear(army[0]->transform()->position(), {16.0f, 0.0f, -9.0f}, "deer");
    ExpectNear(army[1]->transform()->position(), {10.0f, 0.0f, -3.0f}, "first crow-goose");
    ExpectNear(army[2]->transform()->position(), {2.0f, 0.0f, -5.0f}, "second crow-goose");
    for (AnimalBody* unit : army) {
        EXPECT_LT(Quaternion::Angle(unit->transform()->rotation(), anchor1->rotation()), 0.01f);
        EXPECT_EQ(unit->faction, factionType::ally);
    }
    EXPECT_EQ(army[1]->GetAnimalIndex(), animalName::crow);
    // Asserted rather than expected, because the next line dereferences the head.
    ASSERT_NE(army[1]->GetSelectHead(), nullptr);
    EXPECT_EQ(army[1]->GetSelectHead()->GetAnimalIndex(), animalName::goose);

    ASSERT_EQ(CTools::deployedAnimals.size(), 3u);
    const DeployedAnimalInfo& second = CTools::deployedAnimals[1];
    EXPECT_EQ(second._deployedAnimal.get(), army[1]);
    EXPECT_EQ(second._bodyID, Id(animalName::crow));
    EXPECT_EQ(second._headID, Id(animalName::goose));
    // The record holds the saved offset and not the world position, which for this unit is (10, 0,
    // -3). Code that uses it has to go through the anchor again.
    ExpectNear(second._resetPosition, {-1.0f, 0.0f, 0.0f}, "the home position stays in the anchor's frame");
    EXPECT_EQ(PersistenData::settings->deployedArmy.size(), 3u) << "a clean placement keeps the deployment";
    EXPECT_EQ(AnimalPlacer::GetUndeployedCount(Id(animalName::crow), Id(animalName::goose)), 0);
}

TEST_F(Placement, SideAssignmentPicksTheAnchors) {
    struct Case {
        InvertType side;
        bool playerAtFirst;
    };
    for (const Case c : {Case{InvertType::standard, true}, Case{InvertType::inverted, false}}) {
        // The side is chosen before the battlefield is built and read back through the placer's
        // anchors. The anchors themselves stay where they are; only the roles of player and enemy
        // change.
        GameModeManager::playerSpawnPos = static_cast<int32_t>(c.side);
        auto* placer = SpawnBattlefield();
        Transform* player = c.playerAtFirst ? anchor1 : anchor2;
        Transform* enemy = c.playerAtFirst ? anchor2 : anchor1;
        EXPECT_EQ(placer->GetPlayerArmyAnchor(), player);
        EXPECT_EQ(placer->GetEnemyArmyAnchor(), enemy);
        EXPECT_EQ(placer->GetPlacementAnchor(), placer->transform());

        Own(animalName::fox, animalName::fox, 1);
        Deploy(animalName::fox, animalName::fox, {1.0f, 0.0f, 0.0f});
        SetWaves({Wave(ArmyPlaceType::row, {animalName::wolf})});
        const auto allies = placer->SpawnDeployedArmy();
        const auto enemies = placer->SpawnEnemyWave();
        ASSERT_EQ(allies.size(), 1u);
        ASSERT_EQ(enemies.size(), 1u);
        // The expectation goes through the anchor's own transform, so one line serves both sides:
        // (1, 0, -15) when the player has the first anchor, and (-1, 0, 15) when he has the
        // second.
        ExpectNear(allies[0]->transform()->position(), player->TransformPoint({1.0f, 0.0f, 0.0f}), "ally");
        ExpectNear(enemies[0]->transform()->position(), enemy->position(), "a row of one stands on its anchor");
        // ClearPlacedUnits takes away only the player's units, so the wolf is destroyed by hand.
        // The saved lists are emptied too, or the second pass would deploy two foxes, and the step
        // lets the destroyed objects go before it begins.
        placer->ClearPlacedUnits();
        Object::Destroy(enemies[0]->gameObject());
        PersistenData::settings->deployedArmy.clear();
        PersistenData::myAnimals.clear();
        world.Step();
    }
}

// Two separate results are checked. Spawning follows the list and ends at the first refusal, so
// one deer stands. The saved list is then judged entry by entry against what is owned, so the
// shark keeps its place although it did not spawn.
TEST_F(Placement, AnimalListedTwiceWithOneOwnedStopsAtTheSecondAndDropsOnlyWhatCannotBePlaced) {
    auto* placer = SpawnBattlefield();
    Own(animalName::deer, animalName::deer, 1);
    Own(animalName::shark, animalName::shark, 1);
    Deploy(animalName::deer, animalName::deer, {1.0f, 0.0f, 1.0f});
    Deploy(animalName::deer, animalName::deer, {2.0f, 0.0f, 2.0f});
    Deploy(animalName::shark, animalName::shark, {3.0f, 0.0f, 3.0f});

    const std::vector<AnimalBody*> army = placer->SpawnDeployedArmy();

    ASSERT_EQ(army.size(), 1u);
    EXPECT_EQ(army[0]->GetAnimalIndex(), animalName::deer);
    EXPECT_TRUE(world.log().Contains(" animals has already beed deployed!"));
    // The index is the refused entry's place in the list, counted from zero, and the length is
    // that of the deployment before anything was removed from it.
    EXPECT_TRUE(world.log().Contains(LogLevel::Error,
                                     "An error has occurred, removing placed units... (index = 1) armyLen = 3\n"));
    const std::vector<DeployedUnit> kept = {
        DeployedUnit(Id(animalName::deer), Id(animalName::deer), 1.0f, 0.0f, 1.0f),
        DeployedUnit(Id(animalName::shark), Id(animalName::shark), 3.0f, 0.0f, 3.0f)};
    EXPECT_EQ(PersistenData::settings->deployedArmy, kept) << "only the second deer leaves the deployment";
    EXPECT_EQ(CTools::deployedAnimals.size(), 1u);
    EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::ally), 1) << "the shark after the refusal never came";
}

TEST_F(Placement, TheDeploymentLosesOnlyTheEntriesThatCannotBePlaced) {
    using A = animalName;
    // The number spawned and the entries kept differ because a refusal ends the spawning but not
    // the sorting of the list. In the third case entry 1, a second deer, is refused after one
    // spawn; entries 0, 2 and 4 stay, while 3 and 5 go as a third deer and a third shark.
    struct Case {
        const char* what;
        std::vector<A> listed;     // pure animals; one deer and two sharks are owned
        std::vector<size_t> kept;  // the listed entries left, by their place in the list
        size_t spawned;
    };
    const Case cases[] = {
        {"all placeable", {A::deer, A::shark, A::shark}, {0, 1, 2}, 3},
        {"a repeat later on", {A::deer, A::shark, A::deer, A::shark}, {0, 1, 3}, 2},
        {"repeats after the first refusal", {A::deer, A::deer, A::shark, A::deer, A::shark, A::shark}, {0, 2, 4}, 1},
        {"not owned, then placeable", {A::fox, A::deer, A::shark}, {1, 2}, 0},
        {"nothing placeable", {A::fox, A::wolf}, {}, 0},
    };
    for (const Case& c : cases) {
        auto* placer = SpawnBattlefield();
        Own(A::deer, A::deer, 1);
        Own(A::shark, A::shark, 2);
        for (size_t i = 0; i < c.listed.size(); ++i) {
            // Each entry gets a position of its own, so comparing the lists shows which of several
            // equal animals was kept, and not merely how many.
            Deploy(c.listed[i], c.listed[i], {static_cast<float>(i), 0.0f, -static_cast<float>(i)});
        }
        // Copied out before the spawn, because SpawnDeployedArmy shortens the very list these
        // entries are read from.
        std::vector<DeployedUnit> expected;
        for (size_t i : c.kept) expected.push_back(PersistenData::settings->deployedArmy[i]);

        EXPECT_EQ(placer->SpawnDeployedArmy().size(), c.spawned) << c.what;
        EXPECT_EQ(PersistenData::settings->deployedArmy, expected) << c.what;

        // Units go before the placer's own object, since the call needs a living placer. Without
        // this and the cleared lists, placed animals and owned counts of one case would carry over
        // into the next.
        placer->ClearPlacedUnits();
        Object::Destroy(placer->gameObject());
        PersistenData::settings->deployedArmy.clear();
        PersistenData::myAnimals.clear();
        world.Step();
    }
}

TEST_F(Placement, AnimalNoLongerOwnedIsReportedWithTheWholeDeployment) {
    auto* placer = SpawnBattlefield();
    Own(animalName::deer, animalName::deer, 2);
    Deploy(animalName::deer, animalName::deer, {0.0f, 0.0f, 0.0f});
    Deploy(animalName::fox, animalName::crow, {1.0f, 0.0f, 0.0f});

    // An animal that is not owned counts as 0 copies left instead of failing, and the query itself
    // logs the whole deployment as body.head pairs.
    EXPECT_EQ(AnimalPlacer::GetUndeployedCount(Id(animalName::fox), Id(animalName::crow)), 0);
    EXPECT_TRUE(world.log().Contains("ERROR (animal not owned) array: deer.deer - fox.crow - "));
    EXPECT_EQ(AnimalPlacer::SpawnOwnedAnimal(Id(animalName::fox), Id(animalName::crow), Vector3::zero), nullptr);
    EXPECT_TRUE(CTools::deployedAnimals.empty());

    // Emptied so that the message looked for below can only come from the army's spawn and not
    // from the two calls above.
    world.log().Clear();
    const auto army = placer->SpawnDeployedArmy();
    EXPECT_EQ(army.size(), 1u);
    EXPECT_TRUE(world.log().Contains("(index = 1) armyLen = 2"));
    // Two deer are owned and one was placed before the fox-crow was refused, so one is left. The
    // refusal does not take back units that already stand.
    EXPECT_EQ(AnimalPlacer::GetUndeployedCount(Id(animalName::deer), Id(animalName::deer)), 1);
    EXPECT_EQ(PersistenData::settings->deployedArmy,
              std::vector<DeployedUnit>{DeployedUnit(Id(animalName::deer), Id(animalName::deer), 0.0f, 0.0f, 0.0f)})
        << "the animal no longer owned leaves the deployment, the owned one stays";
}

// No battlefield is spawned here: counting and placing owned animals are static calls that work
// without a placer. Every successful SpawnOwnedAnimal lowers the count for its pair by one, from 3
// to 2 for the elk-boar.
TEST_F(Placement, CopiesLeftCountOnlyTheSameBodyAndHead) {
    Own(animalName::elk, animalName::boar, 3);
    Own(animalName::boar, animalName::elk, 1);
    EXPECT_EQ(AnimalPlacer::GetUndeployedCount(Id(animalName::elk), Id(animalName::boar)), 3);
    AnimalBody* first = AnimalPlacer::SpawnOwnedAnimal(Id(animalName::elk), Id(animalName::boar), {1.0f, 0.0f, 2.0f});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AnimalPlacer::GetUndeployedCount(Id(animalName::elk), Id(animalName::boar)), 2);
    EXPECT_EQ(AnimalPlacer::GetUndeployedCount(Id(animalName::boar), Id(animalName::elk)), 1)
        << "the reversed fusion is another animal";
    ASSERT_NE(AnimalPlacer::SpawnOwnedAnimal(Id(animalName::boar), Id(animalName::elk), Vector3::zero), nullptr);
    // The single copy was used up one line earlier, so the same call now returns null and leaves a
    // warning.
    EXPECT_EQ(AnimalPlacer::SpawnOwnedAnimal(Id(animalName::boar), Id(animalName::elk), Vector3::zero), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "All "));
}

TEST_F(Placement, EnemyWaveSpawnsInItsFormationFacingThePlayer) {
    auto* placer = SpawnBattlefield();
    // The current index 1 picks the second wave. The first differs in both size and formation, so
    // taking the wrong one would show up at once in the count of three.
    SetWaves({Wave(ArmyPlaceType::spear, {animalName::deer}),
              Wave(ArmyPlaceType::row, {animalName::wolf, animalName::shark, animalName::koala})},
             1);

    const std::vector<AnimalBody*> wave = placer->SpawnEnemyWave();

    ASSERT_EQ(wave.size(), 3u);
    // The enemy anchor faces -z, so its right is world -x: a row's +6, 0, -6 land at x = -6, 0, 6.
    ExpectNear(wave[0]->transform()->position(), {-6.0f, 0.0f, 15.0f}, "wolf");
    ExpectNear(wave[1]->transform()->position(), {0.0f, 0.0f, 15.0f}, "shark");
    ExpectNear(wave[2]->transform()->position(), {6.0f, 0.0f, 15.0f}, "koala");
    const animalName order[] = {animalName::wolf, animalName::shark, animalName::koala};
    for (size_t k = 0; k < wave.size(); ++k) {
        const AnimalBody* unit = wave[k];
        EXPECT_EQ(unit->faction, factionType::enemy);
        EXPECT_EQ(unit->GetAnimalIndex(), order[k]);
        ASSERT_NE(unit->GetSelectHead(), nullptr);
        EXPECT_EQ(unit->GetSelectHead()->GetAnimalIndex(), order[k]);
        EXPECT_LT(Quaternion::Angle(unit->transform()->rotation(), anchor2->rotation()), 0.01f) << "unit " << k;
        const Vector3 towardsPlayer = (anchor1->position() - unit->transform()->position()).normalized();
        // The outer units look straight along the anchor's forward rather than at the player's
        // anchor, so they are slightly off: from x = 6 the direction covers 30 of a length of
        // about 30.6, a dot of 0.98. The limit of 0.95 lets that through and still rejects a unit
        // facing away.
        EXPECT_GT(Vector3::Dot(unit->transform()->forward(), towardsPlayer), 0.95f) << "unit " << k;
        ExpectNear(placer->GetEnemyWavePosition(static_cast<int>(k)), unit->transform()->position(),
                   "the wave position matches the spawn");
    }
    EXPECT_TRUE(CTools::deployedAnimals.empty()) << "enemies are not placed units";
    EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::enemy), 3);
}

TEST_F(Placement, CustomEnemyWaveScattersOverTheBoxAroundTheEnemyAnchor) {
    auto* placer = SpawnBattlefield();
    SetWaves({Wave(ArmyPlaceType::custom, std::vector<animalName>(12, animalName::chicken))});
    const std::vector<AnimalBody*> wave = placer->SpawnEnemyWave();
    ASSERT_EQ(wave.size(), 12u);
    std::vector<Vector3> spots;
    for (const AnimalBody* unit : wave) {
        // Checked in the anchor's frame because the range is lopsided, with -12 to 11 across and
        // -10 to 9 in depth. The anchor's half turn would mirror it in world coordinates.
        const Vector3 local = anchor2->InverseTransformPoint(unit->transform()->position());
        EXPECT_NEAR(local.x, std::round(local.x), 1e-3f);
        EXPECT_NEAR(local.z, std::round(local.z), 1e-3f);
        EXPECT_GE(local.x, -12.5f);
        EXPECT_LT(local.x, 11.5f);
        EXPECT_GE(local.z, -10.5f);
        EXPECT_LT(local.z, 9.5f);
        spots.push_back(local);
    }
    // A spot is distinct when it finds exactly one unit within half a metre, namely itself. Spots
    // lie on whole metres, so different ones are at least 1 apart and the half metre cannot
    // confuse neighbours.
    const auto distinct = std::count_if(spots.begin(), spots.end(), [&](const Vector3& a) {
        return std::count_if(spots.begin(), spots.end(),
                             [&](const Vector3& b) { return (a - b).magnitude() < 0.5f; }) == 1;
    });
    EXPECT_GT(distinct, 6) << "a scatter, not a pile";
}

TEST_F(Placement, CustomEnemyWaveNeverDrawsTwoUnitsOntoOneSpot) {
    // A hundred of the box's 480 whole-metre spots drawn at random would almost surely repeat one.
    auto* placer = SpawnBattlefield();
    SetWaves({Wave(ArmyPlaceType::custom, std::vector<animalName>(100, animalName::chicken))});
    const std::vector<AnimalBody*> wave = placer->SpawnEnemyWave();
    ASSERT_EQ(wave.size(), 100u);
    float closest = 1e9f;
    for (size_t a = 0; a < wave.size(); ++a) {
        const Vector3 at = anchor2->InverseTransformPoint(wave[a]->transform()->position());
        EXPECT_LT(std::fabs(at.x), 12.5f) << "a wave this size keeps the box";
        EXPECT_LT(std::fabs(at.z), 10.5f);
        // Looking only at earlier units takes each pair once, 4950 pairs for a hundred units, and
        // keeps a unit from being measured against itself at distance 0.
        for (size_t b = 0; b < a; ++b) {
            closest =
                std::min(closest, (wave[a]->transform()->position() - wave[b]->transform()->position()).magnitude());
        }
    }
    // Different whole-metre spots are at least 1 apart; the limit sits a little lower to leave
    // room for rounding from the anchor's turn.
    EXPECT_GT(closest, 0.9f) << "every unit has a spot of its own";
}

// Uses plain TEST because it needs two worlds one after the other, where the fixture would already
// hold one. The inner block ends the first world before the second is made.
TEST(PlacementState, ANewWorldForgetsTheChosenBattleAndTheLastResult) {
    {
        test::HeadlessWorld first;
        // The values written here differ from those expected of a new world, so a field that was
        // not reset is caught. The mode is left at Multiplayer when the first world ends.
        GameModeManager::gameMode = GameModeType::Sandbox;
        GameModeManager::levelIndex = 4;
        GameModeManager::musicIndex = 2;
        GameModeManager::playerSpawnPos = 1;
        GameModeManager::winPrizeSP = 8;
        GameModeManager::waves.resize(3);
        AnimalPlacer::gameEnded = true;
        AnimalPlacer::placeLimitsX = 3;
        EXPECT_FALSE(GameModeManager::isMultiplayer());
        GameModeManager::gameMode = GameModeType::Multiplayer;
        EXPECT_TRUE(GameModeManager::isMultiplayer());
    }
    test::HeadlessWorld second;
    EXPECT_EQ(GameModeManager::gameMode, GameModeType::Campaign);
    EXPECT_EQ(GameModeManager::levelIndex, 0);
    EXPECT_EQ(GameModeManager::musicIndex, -1);
    EXPECT_EQ(GameModeManager::playerSpawnPos, 0);
    EXPECT_EQ(GameModeManager::winPrizeSP, 0);
    EXPECT_TRUE(GameModeManager::waves.empty());
    // With no waves the current index 0 is already out of range, and the answer is a null pointer
    // rather than an empty wave.
    EXPECT_EQ(GameModeManager::CurrentWave(), nullptr);
    EXPECT_FALSE(AnimalPlacer::gameEnded);
    EXPECT_EQ(AnimalPlacer::placeLimitsX, 12);
    EXPECT_EQ(AnimalPlacer::placeLimitsY, 10);
}

TEST_F(Placement, EnemyWaveOutOfRangeSpawnsNothing) {
    auto* placer = SpawnBattlefield();
    // One wave with index 1 is the smallest step past the end, the case that an off-by-one bound
    // would let through.
    SetWaves({Wave(ArmyPlaceType::row, {animalName::wolf})}, 1);
    EXPECT_TRUE(placer->SpawnEnemyWave().empty());
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "no enemy wave 1"));
    EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::enemy), 0);
}

TEST_F(Placement, CountAliveUnitsCountsOneSideWithLifeLeft) {
    auto* placer = SpawnBattlefield();
    Own(animalName::deer, animalName::deer, 2);
    Deploy(animalName::deer, animalName::deer, {-2.0f, 0.0f, 0.0f});
    Deploy(animalName::deer, animalName::deer, {2.0f, 0.0f, 0.0f});
    SetWaves({Wave(ArmyPlaceType::rows_2, {animalName::wolf, animalName::wolf, animalName::crab, animalName::ant})});
    const auto allies = placer->SpawnDeployedArmy();
    const auto enemies = placer->SpawnEnemyWave();
    ASSERT_EQ(allies.size(), 2u);
    ASSERT_EQ(enemies.size(), 4u);

    // Life of 0 and below both count as dead although the bodies are still in the world, while a
    // life of 1 counts as alive. Together with the destroyed deer this leaves one ally of two and
    // two enemies of four.
    enemies[0]->currentpartlife = 0;
    enemies[1]->currentpartlife = -5;
    allies[1]->currentpartlife = 1;
    Object::Destroy(allies[0]->gameObject());
    world.Step();

    struct Case {
        factionType side;
        int alive;
    };
    for (const Case c : {Case{factionType::ally, 1}, Case{factionType::enemy, 2}, Case{factionType::none, 0}}) {
        EXPECT_EQ(AnimalPlacer::CountAliveUnits(c.side), c.alive) << static_cast<int>(c.side);
    }
}

TEST_F(Placement, ClearPlacedUnitsRemovesThePlayersUnitsSoTheyCanBePlacedAgain) {
    auto* placer = SpawnBattlefield();
    Own(animalName::goat, animalName::goat, 1);
    Deploy(animalName::goat, animalName::goat, {0.0f, 0.0f, 2.0f});
    SetWaves({Wave(ArmyPlaceType::circle, {animalName::crab})});
    const auto first = placer->SpawnDeployedArmy();
    const auto enemies = placer->SpawnEnemyWave();
    ASSERT_EQ(first.size(), 1u);
    // Held through Ref because the units may be destroyed below: a Ref can be asked whether its
    // object still exists, which a raw pointer cannot.
    const Ref<AnimalBody> firstGoat(first[0]);
    const Ref<AnimalBody> crab(enemies.at(0));

    placer->ClearPlacedUnits();
    world.Step();

    EXPECT_FALSE(firstGoat) << "the placed unit is gone";
    EXPECT_TRUE(crab) << "enemies are not the placer's to clear";
    EXPECT_TRUE(CTools::deployedAnimals.empty());
    const auto again = placer->SpawnDeployedArmy();
    ASSERT_EQ(again.size(), 1u) << "the owned copy is free again";
    // One and not two, so the earlier goat no longer counts beside its replacement.
    EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::ally), 1);
}

TEST_F(Placement, OpeningTheSceneClearsTheFadePlacesTheArmiesAndAimsTheCamera) {
    // Starts out true so that the check for false proves that opening the scene resets it.
    AnimalPlacer::gameEnded = true;
    GameObject* canvas = world.Spawn("Canvas");
    canvas->AddComponent<Canvas>();
    Image* screen = world.Spawn("fadeScreen", canvas)->AddComponent<Image>();
    screen->SetColor(Color::black);
    CTools* tools = world.Spawn("CTools")->AddComponent<CTools>();
    GameObject* lens = GameObject::CreateTemplate("battleCamera");
    lens->AddComponent<CameraProbe>();
    tools->gameCamera = lens;
    CameraProbe::placementsSeen = -1;
    BattlePlacer* placer = SpawnBattlefield<BattlePlacer>();
    // Has to be set before the step, since the probe reads it as it wakes. The animals and the
    // wave below must be ready by then too, because the same step places both armies.
    CameraProbe::placer = placer;
    Own(animalName::horse, animalName::horse, 1);
    Deploy(animalName::horse, animalName::horse, {0.0f, 0.0f, 0.0f});
    SetWaves({Wave(ArmyPlaceType::standard, {animalName::panther})});

    world.Step();

    EXPECT_FALSE(AnimalPlacer::gameEnded);
    auto* probe = FindObjectOfType<CameraProbe>();
    ASSERT_NE(probe, nullptr);
    Transform* camera = probe->transform();
    EXPECT_TRUE(probe->gameObject()->CompareTag("MainCamera"));
    EXPECT_EQ(CameraProbe::placementsSeen, 0) << "the camera exists before the armies come";
    EXPECT_EQ(placer->placements, 1);
    EXPECT_EQ(placer->allies.size(), 1u);
    EXPECT_EQ(placer->enemies.size(), 1u);
    // Player anchor at (0, 0, -15) facing +z: back 8, right 8, up 5.
    ExpectNear(camera->position(), {8.0f, 5.0f, -23.0f}, "camera");
    const Vector3 target = anchor2->position() + Vector3::up;
    // The camera looks at a point one metre above the enemy anchor, (0, 1, 15). A dot above 0.9999
    // allows less than one degree of error.
    EXPECT_GT(Vector3::Dot(camera->forward(), (target - camera->position()).normalized()), 0.9999f);
    world.StepSeconds(0.3f, 0.01f);
    EXPECT_EQ(screen->color().a, 0.0f) << "the black screen has faded away";
    // The pointer is static and the placer belongs to this test's world, so keeping it would leave
    // it dangling for the next probe.
    CameraProbe::placer = nullptr;
}

TEST_F(Placement, TheBasePlacementOnlyWarns) {
    SpawnBattlefield();
    Own(animalName::horse, animalName::horse, 1);
    // An owned and deployed horse is waiting, so the empty field afterwards shows that the base
    // class places nothing even when it could.
    Deploy(animalName::horse, animalName::horse, {0.0f, 0.0f, 0.0f});
    world.Step();
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "Shouldent go here"));
    EXPECT_TRUE(CTools::deployedAnimals.empty());
    EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::ally), 0);
}

TEST_F(Placement, StartFightOpensTheFightWithFreshHealthBars) {
    auto* placer = SpawnBattlefield();
    // The scene's opening is over before the numbers are set, so the zeros below can be put down
    // to StartFight.
    world.Step();
    ArmyLifeUI::currentAlliesHP = 500;
    ArmyLifeUI::currentEnemiesHP = 700;
    ASSERT_FALSE(CTools::fightStarted);
    placer->StartFight();
    EXPECT_TRUE(CTools::fightStarted);
    EXPECT_EQ(ArmyLifeUI::currentAlliesHP, 0);
    EXPECT_EQ(ArmyLifeUI::currentEnemiesHP, 0);
}

class BattleHud : public Placement {
protected:
    // The overlay as the battle scene has it between fights: the panel and its bars hidden.
    void BuildOverlay() {
        GameObject* canvas = world.Spawn("Canvas");
        panel = world.Spawn("battlePanel", canvas);
        // Unlike the panel and the bars, the end panel is not switched off here. The check that it
        // is off once the HUD shows therefore proves that ShowBattleHud hides it.
        endPanel = world.Spawn("endBattlePanel", panel);
        lifes = world.Spawn("lifes", panel);
        bars = RectTransform::Of(lifes);
        bars->SetAnchoredPosition({0.0f, 20.0f});
        lifes->SetActive(false);
        panel->SetActive(false);
    }
    GameObject* panel = nullptr;
    GameObject* endPanel = nullptr;
    GameObject* lifes = nullptr;
    RectTransform* bars = nullptr;
};

TEST_F(BattleHud, ShowsThePanelAndSlidesTheBarsDownInAQuarterSecond) {
    auto* placer = SpawnBattlefield();
    Own(animalName::elephant, animalName::elephant, 1);
    Deploy(animalName::elephant, animalName::elephant, {0.0f, 0.0f, 0.0f});
    SetWaves({Wave(ArmyPlaceType::row, {animalName::ant, animalName::ant})});
    // Both armies have to stand before the HUD starts, because it takes their total life at that
    // moment as the full length of the bars.
    placer->SpawnDeployedArmy();
    placer->SpawnEnemyWave();
    BuildOverlay();
    world.Step();

    // The coroutine runs up to its first wait inside this call, so the panels and the maximum life
    // are checked without a step in between. The bars have not moved yet.
    const Coroutine hud = placer->StartCoroutine(placer->ShowBattleHud());

    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(endPanel->activeSelf());
    EXPECT_TRUE(lifes->activeSelf());
    EXPECT_EQ(ArmyLifeUI::alliesMaxHP, CTools::GetTotalAliveAnimalLife(factionType::ally))
        << "the bars take the armies as they stand as full";
    EXPECT_EQ(ArmyLifeUI::enemiesMaxHP, CTools::GetTotalAliveAnimalLife(factionType::enemy));
    EXPECT_NE(ArmyLifeUI::alliesMaxHP, 2000);
    EXPECT_EQ(bars->anchoredPosition(), Vector2(0.0f, 20.0f));

    const float dt = 0.0625f;  // four frames to the quarter second, exactly
    float previous = 20.0f;
    for (int frame = 1; frame <= 3; ++frame) {
        world.Step(dt);
        const float y = bars->anchoredPosition().y;
        // The slide is linear over 40 units, from 20 down to -20, so the three frames read 10, 0
        // and -10.
        EXPECT_NEAR(y, 20.0f - 40.0f * (static_cast<float>(frame) * dt / 0.25f), 1e-3f) << "frame " << frame;
        EXPECT_LT(y, previous);
        previous = y;
        EXPECT_TRUE(hud.IsRunning());
    }
    world.Step(dt);
    EXPECT_EQ(bars->anchoredPosition(), Vector2(0.0f, -20.0f)) << "lands exactly";
    // The bars arrive on the fourth frame, and the coroutine is asked about its end only after one
    // more step.
    world.Step(dt);
    EXPECT_FALSE(hud.IsRunning());
}

TEST_F(BattleHud, StopsWhenTheBarsGoAndToleratesAMissingOverlay) {
    auto* placer = SpawnBattlefield();
    BuildOverlay();
    world.Step();
    const Coroutine hud = placer->StartCoroutine(placer->ShowBattleHud());
    world.Step(0.05f);
    Object::Destroy(lifes);
    // With the first step this makes 0.2 seconds, short of the quarter second the slide takes. The
    // coroutine can therefore only have ended because its bars are gone.
    world.StepFrames(3, 0.05f);
    EXPECT_FALSE(hud.IsRunning());

    // The panel's parent is the canvas, so the whole overlay goes and the second run finds neither
    // panel nor bars.
    Object::Destroy(panel->transform()->parent()->gameObject());
    world.Step();
    const Coroutine bare = placer->StartCoroutine(placer->ShowBattleHud());
    world.StepFrames(2);
    EXPECT_FALSE(bare.IsRunning()) << "no overlay: nothing to slide";
    // Covers both halves: neither losing the bars midway nor starting without an overlay may log
    // an error.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace bw
