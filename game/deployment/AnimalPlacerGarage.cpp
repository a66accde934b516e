#include "game/deployment/AnimalPlacerGarage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/animalName.h"
#include "game/persistence/PersistenData.h"

#include <algorithm>

namespace bw {

namespace {
constexpr float kClampInterval = 0.15f;
constexpr size_t kDeployedEntries = 8;

struct LiveGarage {
    Ref<AnimalPlacerGarage> current;
};
Ref<AnimalPlacerGarage>& Live() { return World::Current().State<LiveGarage>().current; }
}  // namespace

AnimalPlacerGarage* AnimalPlacerGarage::instance() { return World::TryCurrent() ? Live().get() : nullptr; }

const std::vector<Animal>& AnimalPlacerGarage::FirstArmy() {
    static const std::vector<Animal> army = [] {
        const auto id = [](animalName name) { return static_cast<int32_t>(name); };
        return std::vector<Animal>{
            Animal{id(animalName::seagull), id(animalName::seagull)},
            Animal{id(animalName::seagull), id(animalName::goose)},
            Animal{id(animalName::crow), id(animalName::crow)},
            Animal{id(animalName::chicken), id(animalName::flamingo)},
            Animal{id(animalName::barnOwl), id(animalName::barnOwl)},
        };
    }();
    return army;
}

Transform* AnimalPlacerGarage::GetPlacementAnchor() { return placingPosRef ? placingPosRef.get() : transform(); }

void AnimalPlacerGarage::Start() {
    Live() = this;
    CTools::deployedAnimals.clear();
    if (!loadingDeployment) StartCoroutine(LoadAndPlace());
}

void AnimalPlacerGarage::OnDestroy() {
    if (World::TryCurrent() && Live().get() == this) Live() = nullptr;
}

Routine AnimalPlacerGarage::LoadAndPlace() {
    loadingDeployment = true;
    if (PersistenData* store = PersistenData::instance()) co_await store->LoadAll();
    // The headquarters opens under black, like every scene; the garage lifts it once the army stands.
    co_await NextFrame();
    CTools::FadeScreenByColor(Color::clear);
    PlaceArmies();
    loadingDeployment = false;
}

void AnimalPlacerGarage::PlaceArmies() {
    ClearPlacedUnits();
    SpawnDeploymentInGarage();
}

void AnimalPlacerGarage::SpawnDeploymentInGarage() {
    if (!PersistenData::settings || !PersistenData::gameData) {
        Debug::LogError("The save is not loaded; the garage stays empty");
        return;
    }
    if (PersistenData::myAnimals.empty()) {
        // A first run: the first army, every animal of it deployed.
        for (const Animal& animal : FirstArmy()) PersistenData::AddAnimalData(animal.bodyID, animal.headID);
        DeployAllOwned();
        Debug::Log("New army assigned!");
    }
    SpawnDeployedArmy();
}

void AnimalPlacerGarage::DeployAllOwned() {
    if (!PersistenData::settings) return;
    std::vector<int32_t> bodies;
    std::vector<int32_t> heads;
    std::vector<Vector3> positions;
    const size_t entries = std::min(PersistenData::myAnimals.size(), kDeployedEntries);
    for (size_t i = 0; i < entries; ++i) {
        const AnimalInfoData& owned = PersistenData::myAnimals[i];
        for (int32_t copy = 0; copy < owned._count; ++copy) {
            bodies.push_back(owned.bodyID());
            heads.push_back(owned.headID());
            const int x = Random::Range(-placeLimitsX, placeLimitsX);
            const int z = Random::Range(-placeLimitsY, placeLimitsY);
            positions.emplace_back(static_cast<float>(x), 0.0f, static_cast<float>(z));
        }
    }
    PersistenData::settings->SaveDeployedUnitData(bodies, heads, positions);
}

Vector3 AnimalPlacerGarage::CaculateDeployedAnimalPos(Vector3 world) {
    Transform* anchor = GetPlacementAnchor();
    Vector3 local = anchor->InverseTransformPoint(world);
    local.x = Mathf::Clamp(local.x, static_cast<float>(-placeLimitsX), static_cast<float>(placeLimitsX));
    local.z = Mathf::Clamp(local.z, static_cast<float>(-placeLimitsY), static_cast<float>(placeLimitsY));
    return anchor->TransformPoint(local);
}

void AnimalPlacerGarage::FixedUpdate() {
    if (Time::time() <= delyTime) return;
    delyTime = Time::time() + kClampInterval;
    for (const DeployedAnimalInfo& placed : CTools::deployedAnimals) {
        AnimalBody* unit = placed.GetAnimalBody();
        if (unit) unit->transform()->SetPosition(CaculateDeployedAnimalPos(unit->transform()->position()));
    }
}

}  // namespace bw
