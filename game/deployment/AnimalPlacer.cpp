#include "game/deployment/AnimalPlacer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/ArmyLifeUI.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/catalogue/animalName.h"
#include "game/persistence/AnimalInfoData.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/Ondata.h"
#include "game/persistence/PersistenData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw {

namespace {

const bool g_reset = StaticReset::Register("AnimalPlacer", [] {
    AnimalPlacer::placeLimitsX = 12;
    AnimalPlacer::placeLimitsY = 10;
    AnimalPlacer::gameEnded = false;
});

constexpr Vector2 kLifesHidden{0.0f, 20.0f};
constexpr Vector2 kLifesShown{0.0f, -20.0f};
constexpr float kLifesSlideSeconds = 0.25f;

// The enumeration's own names, as the "not owned" report lists them.
std::string_view SpeciesEnumName(int32_t id) {
    static constexpr std::array<std::string_view, animalNameCount> names = {
        "deer",    "crow",         "crocodile", "ant",     "fox",      "horse",       "goat",      "snake",  "goose",
        "panther", "velociraptor", "flamingo",  "coyote",  "phoenix",  "penguin",     "crab",      "dragon", "chicken",
        "barnOwl", "condor",       "giraffe",   "seagull", "alpaca",   "hummingbird", "elephant",  "elk",    "boar",
        "wolf",    "pteranodon",   "camel",     "possum",  "kangoroo", "koala",       "tasmanian", "shark",
    };
    if (id < 0 || id >= animalNameCount) return "unknown";
    return names[static_cast<size_t>(id)];
}

std::vector<DeployedUnit>* SavedDeployment() {
    return PersistenData::settings ? &PersistenData::settings->deployedArmy : nullptr;
}

// The deployment without the entries that cannot be placed: the one at `failed`, and any animal not
// owned or listed more often than it is owned (the later listings go). The rest keep their order
// and positions.
std::vector<DeployedUnit> PlaceableEntries(const std::vector<DeployedUnit>& army, size_t failed) {
    std::vector<DeployedUnit> kept;
    std::vector<std::pair<int32_t, int32_t>> listed;  // body and head of every entry seen, repeats included
    for (size_t i = 0; i < army.size(); ++i) {
        const int32_t body = CTools::ConvertToIntByanimalName(static_cast<animalName>(army[i].body()));
        const int32_t head = CTools::ConvertToIntByanimalName(static_cast<animalName>(army[i].head()));
        listed.emplace_back(body, head);
        if (i == failed) continue;
        const auto copies = std::count(listed.begin(), listed.end(), std::make_pair(body, head));
        if (copies <= PersistenData::CountOwned(body, head)) kept.push_back(army[i]);
    }
    return kept;
}

// Row and column (both from 1 and 0) of unit k in a triangle of rows holding 1, 2, 3, ... units.
void TriangleSlot(int k, int& row, int& column) {
    row = 1;
    int first = 0;  // index of the row's first unit
    while (k >= first + row) {
        first += row;
        ++row;
    }
    column = k - first;
}

// Across a line of n evenly spread slots filling the box's width, from +LX down to -LX.
float SpreadX(int k, int n, float lx) { return lx - 2.0f * lx * static_cast<float>(k + 1) / static_cast<float>(n + 1); }

// The packed rows place units at whole-unit steps alternating either side of the middle.
float PackedRowX(int k, int perRow, int row) {
    const int d = k - row * perRow;
    const int m = (-d) % 2 == 0 ? -d : d;
    return static_cast<float>(m - 1);
}

// Two units of a wave never stand closer than this once the wave outgrows its formation's box: the
// packed rows already put neighbours a whole metre apart in waves of any size.
constexpr float kMinSpacing = 1.0f;
// Up to this many units, whole-degree steps of 360 / n still give every unit an angle of its own.
constexpr int kWholeDegreeLimit = 360;
// Square metres of its box the custom scatter keeps per unit, so a free spot is quick to draw.
constexpr float kScatterAreaPerUnit = 4.0f;

// Unit k of a wave split into ranks of `perRank`: which rank, its place in it and the rank's size.
struct Rank {
    int rank = 0;
    int index = 0;
    int count = 1;
};

Rank RankOf(int k, int n, int perRank) {
    const int per = std::max(1, perRank);
    const int rank = k / per;
    return {rank, k - rank * per, std::clamp(n - rank * per, 1, per)};
}

// How many units one line spreads across the box's width without crowding.
int LineCapacity(float lx) { return std::max(1, static_cast<int>(2.0f * lx / kMinSpacing) - 1); }

Vector3 StandardOffset(int k, int n, float lx, float ly) {
    int row = 1;
    int column = 0;
    TriangleSlot(k, row, column);
    const float x = lx - 2.0f * lx * static_cast<float>(column + 1) / static_cast<float>(row + 1);
    const float z = ly - (ly / std::sqrt(static_cast<float>(n))) * static_cast<float>(row);
    return {x, 0.0f, z};
}

Vector3 SpearOffset(int k, int n, float lx, float ly) {
    const float behind = static_cast<float>(std::abs(k - n / 2)) / (-0.5f * static_cast<float>(n));
    return {SpreadX(k, n, lx), 0.0f, 0.9f * ly + behind * 1.8f * ly};
}

// A spear too big for one line: spears of `perRank` units one behind another, each far enough back
// that its arms keep the spacing from the arms ahead; the last, shorter spear is the middle of a
// full one, so it runs parallel to the others.
Vector3 SpearRanksOffset(int k, int n, int perRank, float lx, float ly) {
    const Rank rank = RankOf(k, n, perRank);
    const int slot = rank.index + (perRank - rank.count) / 2;
    const Vector3 at = SpearOffset(slot, perRank, lx, ly);
    // The arm's rise per unit across, over a spacing measured square to the arm.
    const float slope = lx > 0.0f ? 1.8f * (ly / lx) * (1.0f + 1.0f / static_cast<float>(perRank)) : 0.0f;
    const float depth = kMinSpacing * std::sqrt(1.0f + slope * slope);
    return {at.x, 0.0f, at.z - static_cast<float>(rank.rank) * depth};
}

// The custom formation and any unknown value scatter the units at random.
bool Scatters(ArmyPlaceType formation) {
    const auto value = static_cast<int32_t>(formation);
    return value < static_cast<int32_t>(ArmyPlaceType::standard) || value > static_cast<int32_t>(ArmyPlaceType::rows_3);
}

// Draws of a scattered unit's spot before it settles for one another unit already stands on; the
// scatter box leaves most spots free, so running out means a freak run of luck, not a full box.
constexpr int kSpotDraws = 32;

bool SpotTaken(const std::vector<Vector3>& taken, const Vector3& spot) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const Vector3& other) { return (other - spot).magnitude() < 0.5f * kMinSpacing; });
}

// Whole-degree steps on a radius that grows by half the box's depth every 30 units.
Vector3 CircleOffset(int k, int n, int limitY) {
    const int angle = k * (360 / n);
    const int radius = limitY / 3 + (limitY / 2) * (n / 30);
    const float radians = static_cast<float>(angle) * Mathf::Deg2Rad;
    return {static_cast<float>(radius) * std::sin(radians), 0.0f, static_cast<float>(radius) * std::cos(radians)};
}

// Too many for whole degrees: rings a spacing apart from the circle's smallest radius outwards, each
// as full as the spacing allows and the outermost holding the rest evenly.
Vector3 RingsOffset(int k, int n, int limitY) {
    const int smallest = limitY / 3;  // the whole-degree circle's radius for its smallest waves
    float radius = std::max(kMinSpacing, static_cast<float>(smallest));
    int first = 0;  // index of the ring's first unit
    for (;;) {
        // As many as keep the chord between neighbours at the spacing or more.
        const int capacity = std::max(1, static_cast<int>(Mathf::PI / std::asin(kMinSpacing / (2.0f * radius))));
        if (k < first + capacity || first + capacity >= n) {
            const int onRing = std::clamp(n - first, 1, capacity);
            const float radians = 2.0f * Mathf::PI * static_cast<float>(k - first) / static_cast<float>(onRing);
            return {radius * std::sin(radians), 0.0f, radius * std::cos(radians)};
        }
        first += capacity;
        radius += kMinSpacing;
    }
}

// Two or three rows at whole-unit steps; the last row takes every unit left over.
Vector3 PackedRowsOffset(int k, int n, int rows, float ly) {
    const int perRow = static_cast<int>(static_cast<float>(n) / static_cast<float>(rows));
    const int row = perRow > 0 ? std::min(rows, k / perRow + 1) : rows;
    const float z = (static_cast<float>(row) / static_cast<float>(rows)) * 1.2f * ly - 0.8f * ly;
    return {PackedRowX(k, perRow, row), 0.0f, z};
}

GameObject* FindHudElement(Transform* root, std::string_view path) {
    if (root) {
        Transform* found = root->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    return GameObject::Find(path);
}

}  // namespace

// ---------------------------------------------------------------- anchors

Transform* AnimalPlacer::GetPlacementAnchor() { return transform(); }

Transform* AnimalPlacer::GetPlayerArmyAnchor() {
    const BattlefieldManager* field = GetComponent<BattlefieldManager>();
    return field ? field->PlayerArmyAnchor(GameModeManager::playerSpawnPos) : nullptr;
}

Transform* AnimalPlacer::GetEnemyArmyAnchor() {
    const BattlefieldManager* field = GetComponent<BattlefieldManager>();
    return field ? field->EnemyArmyAnchor(GameModeManager::playerSpawnPos) : nullptr;
}

// ---------------------------------------------------------------- scene opening

Transform* AnimalPlacer::CreateBattleCamera() {
    const CTools* tools = CTools::Find();
    if (!tools || !tools->gameCamera) return nullptr;
    GameObject* camera = Instantiate(tools->gameCamera.get());
    if (!camera) return nullptr;
    camera->SetTag("MainCamera");
    return camera->transform();
}

void AnimalPlacer::Start() {
    (void)g_reset;
    gameEnded = false;
    // The scene opens from black; a scene without the session controller has no screen fade.
    if (CTools::Find()) CTools::FadeScreenByColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    Transform* camera = CreateBattleCamera();
    PlaceArmies();
    if (!camera) return;
    const Transform* player = GetPlayerArmyAnchor();
    const Transform* enemy = GetEnemyArmyAnchor();
    if (!player || !enemy) {
        Debug::LogWarning("The battle camera cannot be placed: the battlefield has no army anchors");
        return;
    }
    camera->SetPosition(player->position() - 8.0f * player->forward() + 8.0f * player->right() + 5.0f * Vector3::up);
    camera->LookAt(enemy->position() + Vector3::up);
}

void AnimalPlacer::PlaceArmies() { Debug::LogWarning("Shouldent go here"); }

void AnimalPlacer::StartFight() {
    ArmyLifeUI::CheckGameIsEnd();
    CTools::fightStarted = true;
}

// ---------------------------------------------------------------- the player's army

void AnimalPlacer::ClearPlacedUnits() {
    for (const DeployedAnimalInfo& info : CTools::deployedAnimals) {
        if (info._deployedAnimal) Object::Destroy(info._deployedAnimal->gameObject());
    }
    CTools::deployedAnimals.clear();
}

std::vector<AnimalBody*> AnimalPlacer::SpawnDeployedArmy() {
    std::vector<AnimalBody*> spawned;
    std::vector<DeployedUnit>* saved = SavedDeployment();
    if (!saved || saved->empty()) return spawned;

    Transform* anchor = GetPlayerArmyAnchor();
    if (!anchor) {
        Debug::LogWarning("The battlefield has no army anchors; the army is placed around the placer");
        anchor = GetPlacementAnchor();
    }
    // Copied: a failure below replaces the saved list.
    const std::vector<DeployedUnit> army = *saved;
    const size_t count = army.size();
    spawned.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const DeployedUnit& entry = army[i];
        const int32_t body = CTools::ConvertToIntByanimalName(static_cast<animalName>(entry.body()));
        const int32_t head = CTools::ConvertToIntByanimalName(static_cast<animalName>(entry.head()));
        const Vector3 home = entry.position();
        AnimalBody* unit = SpawnOwnedAnimal(body, head, home);
        if (!unit) {
            Debug::LogErrorf(
                "An error has occurred, removing placed units... (index = {}) armyLen = {}\n"
                "no unit could be placed for body {} with head {}",
                i, count, SpeciesEnumName(body), SpeciesEnumName(head));
            // Only what cannot be placed leaves the deployment, so the saves that follow keep the rest
            // of the player's army as it was arranged.
            if (std::vector<DeployedUnit>* live = SavedDeployment()) *live = PlaceableEntries(army, i);
            break;
        }
        unit->transform()->SetPositionAndRotation(anchor->TransformPoint(home), anchor->rotation());
        spawned.push_back(unit);
    }
    return spawned;
}

AnimalBody* AnimalPlacer::SpawnOwnedAnimal(int32_t bodyID, int32_t headID, Vector3 resetPosition) {
    if (GetUndeployedCount(bodyID, headID) <= 0) {
        Debug::LogWarning("All " +
                          CTools::GetNewName(static_cast<animalName>(bodyID), static_cast<animalName>(headID)) +
                          " animals has already beed deployed!");
        return nullptr;
    }
    AnimalBody* unit = CTools::MegerAnimal(bodyID, headID);
    if (!unit) return nullptr;
    CTools::deployedAnimals.emplace_back(unit, bodyID, headID, resetPosition);
    unit->Setfaction(factionType::ally);
    return unit;
}

int32_t AnimalPlacer::GetUndeployedCount(int32_t bodyID, int32_t headID) {
    const AnimalInfoData* owned = DeployedAnimalInfo::FindOwned(bodyID, headID);
    if (!owned) {
        std::string report = "ERROR (animal not owned) array: ";
        if (const std::vector<DeployedUnit>* saved = SavedDeployment()) {
            for (const DeployedUnit& entry : *saved) {
                report += SpeciesEnumName(entry.body());
                report += ".";
                report += SpeciesEnumName(entry.head());
                report += " - ";
            }
        }
        Debug::LogError(report);
        return 0;
    }
    int32_t placed = 0;
    for (const DeployedAnimalInfo& info : CTools::deployedAnimals) {
        if (info._bodyID == bodyID && info._headID == headID) ++placed;
    }
    return owned->_count - placed;
}

// ---------------------------------------------------------------- formations

Vector3 AnimalPlacer::GetFormationOffset(ArmyPlaceType formation, int index, int count) {
    // A formation of no units has no geometry; treat it as one so nothing divides by zero.
    const int n = count > 0 ? count : 1;
    const float lx = static_cast<float>(placeLimitsX);
    const float ly = static_cast<float>(placeLimitsY);

    switch (formation) {
        case ArmyPlaceType::standard: {
            // The triangle fills a box that grows with the wave once its rows would crowd.
            int rows = 1;
            int lastColumn = 0;
            TriangleSlot(n - 1, rows, lastColumn);
            float scale = 1.0f;
            if (lx > 0.0f && ly > 0.0f) {
                scale = std::max({1.0f, kMinSpacing * static_cast<float>(rows + 1) / (2.0f * lx),
                                  kMinSpacing * std::sqrt(static_cast<float>(n)) / ly});
            }
            return StandardOffset(index, n, scale * lx, scale * ly);
        }
        case ArmyPlaceType::circle:
            if (n <= kWholeDegreeLimit) return CircleOffset(index, n, placeLimitsY);
            return RingsOffset(index, n, placeLimitsY);
        case ArmyPlaceType::spear: {
            // A line holds what fits across the box; a bigger wave stands in ranks one behind another.
            const int perRank = LineCapacity(lx);
            return n <= perRank ? SpearOffset(index, n, lx, ly) : SpearRanksOffset(index, n, perRank, lx, ly);
        }
        case ArmyPlaceType::row: {
            const Rank rank = RankOf(index, n, LineCapacity(lx));
            return {SpreadX(rank.index, rank.count, lx), 0.0f, -static_cast<float>(rank.rank) * kMinSpacing};
        }
        case ArmyPlaceType::rows_2:
            return PackedRowsOffset(index, n, 2, ly);
        case ArmyPlaceType::rows_3:
            return PackedRowsOffset(index, n, 3, ly);
        case ArmyPlaceType::custom:
        default:
            break;
    }
    // Whole-metre spots in a box that keeps room to spare for every unit.
    const float box = 4.0f * lx * ly;
    const float scale =
        box > 0.0f ? std::sqrt(std::max(1.0f, static_cast<float>(n) * kScatterAreaPerUnit / box)) : 1.0f;
    const int sx = static_cast<int>(std::ceil(lx * scale));
    const int sz = static_cast<int>(std::ceil(ly * scale));
    const int x = Random::Range(-sx, sx);
    const int z = Random::Range(-sz, sz);
    return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

// ---------------------------------------------------------------- the enemy wave

Vector3 AnimalPlacer::GetEnemyWavePosition(int index) {
    const Ondata* wave = GameModeManager::CurrentWave();
    const Transform* anchor = GetEnemyArmyAnchor();
    if (!anchor) anchor = GetPlacementAnchor();
    if (!wave) return anchor->position();
    const Vector3 offset =
        GetFormationOffset(wave->enemyDeployment, index, static_cast<int>(wave->enemyAnimals.size()));
    return anchor->position() + offset.x * anchor->right() + offset.z * anchor->forward();
}

std::vector<AnimalBody*> AnimalPlacer::SpawnEnemyWave() {
    std::vector<AnimalBody*> spawned;
    const Ondata* wave = GameModeManager::CurrentWave();
    if (!wave) {
        Debug::LogErrorf("There is no enemy wave {} to spawn ({} waves)", Ondata::currentWave,
                         GameModeManager::waves.size());
        return spawned;
    }
    const Transform* anchor = GetEnemyArmyAnchor();
    if (!anchor) {
        Debug::LogWarning("The battlefield has no army anchors; the enemy is placed around the placer");
        anchor = GetPlacementAnchor();
    }
    // Copied: spawning runs unit callbacks, which may choose the next battle.
    const std::vector<Animal> enemies = wave->enemyAnimals;
    const bool scattered = Scatters(wave->enemyDeployment);
    std::vector<Vector3> taken;  // the scattered units' spots so far
    spawned.reserve(enemies.size());
    for (size_t k = 0; k < enemies.size(); ++k) {
        const Animal& enemy = enemies[k];
        const AnimalBody* bodyTemplate = CTools::GetAnimalBody(enemy.bodyID);
        const AnimalHead* headTemplate = CTools::GetAnimalHead(enemy.headID);
        if (!bodyTemplate || !headTemplate) {
            Debug::LogErrorf("Enemy {} of the wave is skipped: species {} and {} have no templates", k, enemy.bodyID,
                             enemy.headID);
            continue;
        }
        Vector3 position = GetEnemyWavePosition(static_cast<int>(k));
        if (scattered) {
            // Two units drawn onto one spot would start inside each other.
            for (int draw = 1; draw < kSpotDraws && SpotTaken(taken, position); ++draw) {
                position = GetEnemyWavePosition(static_cast<int>(k));
            }
            taken.push_back(position);
        }
        GameObject* copy = Instantiate(bodyTemplate->gameObject(), position, anchor->rotation());
        AnimalBody* body = copy ? copy->GetComponent<AnimalBody>() : nullptr;
        AnimalHead* head = Instantiate(headTemplate);
        if (!body || !head) {
            if (copy) Object::Destroy(copy);
            if (head) Object::Destroy(head->gameObject());
            Debug::LogErrorf("Enemy {} of the wave could not be created", k);
            continue;
        }
        body->Meger(head);
        body->Setfaction(factionType::enemy);
        spawned.push_back(body);
    }
    return spawned;
}

// ---------------------------------------------------------------- the fight

int32_t AnimalPlacer::CountAliveUnits(factionType faction) {
    int32_t alive = 0;
    for (const Ref<AnimalBody>& unit : CTools::aliveAnimals) {
        if (unit && unit->faction == faction && unit->currentpartlife > 0) ++alive;
    }
    return alive;
}

Routine AnimalPlacer::ShowBattleHud() {
    // The HUD is optional: a headless battle has no overlay.
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* root = canvas ? canvas->transform() : nullptr;
    if (GameObject* panel = FindHudElement(root, "battlePanel")) panel->SetActive(true);
    if (GameObject* end = FindHudElement(root, "battlePanel/endBattlePanel")) end->SetActive(false);
    GameObject* lifes = FindHudElement(root, "battlePanel/lifes");
    if (lifes) lifes->SetActive(true);
    ArmyLifeUI::ShowArmyLifeUI();
    if (!lifes) co_return;

    const Ref<RectTransform> bars(RectTransform::Of(lifes));
    float elapsed = 0.0f;
    while (elapsed < kLifesSlideSeconds) {
        if (!bars) co_return;
        bars->SetAnchoredPosition(Vector2::Lerp(kLifesHidden, kLifesShown, elapsed / kLifesSlideSeconds));
        co_await NextFrame{};
        elapsed += Time::deltaTime();
    }
    if (bars) bars->SetAnchoredPosition(kLifesShown);
}

}  // namespace bw
