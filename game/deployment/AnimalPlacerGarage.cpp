/*
 * Runs the garage scene from loading the save to storing a rearranged army. Starting the component
 * registers it in state kept per world, and the static operations then work through that state
 * together with the shared CTools::deployedAnimals list. Loading leads to placement, which either
 * spawns the saved deployment or, when no animal is owned, goes through the chooser, builds a
 * deployment and returns to the same placement step. Positions are stored in the anchor's frame
 * and turned into world points only when a unit is moved. Each fixed step then checks two timers,
 * one for clamping and one for wandering.
 */
#include "game/deployment/AnimalPlacerGarage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/catalogue/animalName.h"
#include "game/core/GameServices.h"
#include "game/core/HeadquartersLink.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"

#include <algorithm>
#include <string>

namespace bw {

namespace {
constexpr float kClampInterval = 0.15f;
// Caps owned entries, not units: an entry with a count of 3 uses one of the eight places but
// yields three units.
constexpr size_t kDeployedEntries = 8;
// With whole draws from 0 to 99, the values 67 to 99 pass, so a unit walks in 33 of 100 passes.
constexpr int kWanderChance = 67;  // of 100: a draw at or above it sends the unit for a walk
const Vector2 kChooserHidden(0.0f, -320.0f);
constexpr float kChooserSlide = 0.25f;

// The live garage and the anchor and limits it copied when it started.
struct LiveGarage {
    Ref<AnimalPlacerGarage> current;
    Ref<Transform> _anchor;
    int32_t _placeLimitsX = 12;
    int32_t _placeLimitsY = 10;
};
LiveGarage& Live() { return World::Current().State<LiveGarage>(); }

// Prefers the anchor stored by Start and falls back to the live garage's own while none is stored.
// Null means there is no garage, so callers have to check.
Transform* Anchor() {
    LiveGarage& live = Live();
    if (live._anchor) return live._anchor.get();
    return live.current ? live.current->GetPlacementAnchor() : nullptr;
}

// The upper bound is exclusive: a limit of 12 gives x from -12 to 11. The result is in the
// anchor's frame and still needs TransformPoint before it serves as a world position.
Vector3 RandomLocalPoint(int32_t limitX, int32_t limitY) {
    const int x = Random::Range(-limitX, limitX);
    const int z = Random::Range(-limitY, limitY);
    return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

// The chooser's frame rises into place over game time, as the menus' panels move.
Routine SlideIn(Ref<RectTransform> frame) {
    // The frame is tested on every pass because it can be destroyed while the slide waits. After
    // 0.1 s the fraction is 0.4, which puts y at -192.
    for (float elapsed = 0.0f; frame && elapsed < kChooserSlide; elapsed += Time::deltaTime()) {
        frame->SetAnchoredPosition(Vector2::Lerp(kChooserHidden, Vector2::zero, elapsed / kChooserSlide));
        co_await WaitForEndOfFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact resting place is set here.
    if (frame) frame->SetAnchoredPosition(Vector2::zero);
}

// Without a headquarters link this is false, so the units are free to wander.
bool EditingArmy() {
    HeadquartersLink* headquarters = SceneService<HeadquartersLink>();
    return headquarters && headquarters->EditingArmy();
}
}  // namespace

// Live() needs a current world, so the test comes first and a call outside one yields null.
AnimalPlacerGarage* AnimalPlacerGarage::instance() { return World::TryCurrent() ? Live().current.get() : nullptr; }

const std::vector<Animal>& AnimalPlacerGarage::FirstArmy() {
    // Built once on the first call and shared by reference afterwards. Each pair is body first,
    // then head.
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

// GetPlayerArmyAnchor also leads here, so the saved deployment is spawned in the same frame in
// which the garage clamps and stores positions.
Transform* AnimalPlacerGarage::GetPlacementAnchor() { return placingPosRef ? placingPosRef.get() : transform(); }

void AnimalPlacerGarage::Start() {
    LiveGarage& live = Live();
    // Registered before the load begins, so Anchor() can already fall back to this garage while
    // the stored anchor is unset.
    live.current = this;
    // Only forgets the entries, since the list is shared across the program and may hold units
    // from before this garage. ClearPlacedUnits, by contrast, also destroys them.
    CTools::deployedAnimals.clear();
    BeginLoad();
    live._anchor = GetPlacementAnchor();
    // The static helpers use these copies, so changing the class-wide limits later does not move
    // the box until a garage starts again.
    live._placeLimitsY = placeLimitsY;
    live._placeLimitsX = placeLimitsX;
}

void AnimalPlacerGarage::OnDestroy() {
    if (!World::TryCurrent()) return;
    LiveGarage& live = Live();
    // Resets the state only if this garage is still the registered one; otherwise a garage that
    // started later would lose its anchor and limits.
    if (live.current.get() == this) live = LiveGarage{};
}

void AnimalPlacerGarage::BeginLoad() {
    if (!loadingDeployment) StartCoroutine(LoadAndPlace());
}

Routine AnimalPlacerGarage::LoadAndPlace() {
    // Set before the first wait, so a second BeginLoad during the load does nothing. It is cleared
    // once PlaceArmies returns, which can be while the first-army chooser is still open.
    loadingDeployment = true;
    CTools::StartLoading();
    // The headquarters opens under black, like every scene, and stays so until the army stands.
    co_await CTools::FadeScreen(Color::black, Color::black);
    CTools::LoadingFinish();
    if (GameObject* canvas = CTools::canvas())
        if (Transform* login = canvas->transform()->Find("SteamLogin")) Object::Destroy(login->gameObject());
    // Awaited because placement reads the settings, game data and owned animals that the load
    // fills in.
    if (PersistenData* store = PersistenData::instance()) co_await store->LoadAll();
    CTools::FadeScreenByColor(Color::clear);
    PlaceArmies();
    loadingDeployment = false;
}

void AnimalPlacerGarage::PlaceArmies() {
    // Units still standing would count as copies already out, so they must go before the
    // deployment is spawned again.
    ClearPlacedUnits();
    SpawnDeploymentInGarage();
}

void AnimalPlacerGarage::SpawnDeploymentInGarage() {
    if (!PersistenData::settings || !PersistenData::gameData) {
        Debug::LogError("The save is not loaded; the garage stays empty");
        return;
    }
    // The chooser routine calls this method again when it finishes. If nothing is owned even then,
    // the chooser comes up once more.
    if (PersistenData::myAnimals.empty()) {
        StartCoroutine(DoShowSelectFirstArmyMenu());
        return;
    }
    const size_t before = PersistenData::settings->deployedArmy.size();
    // A copy, because SpawnDeployedArmy can remove entries from the deployment and the names are
    // needed afterwards.
    const std::vector<DeployedUnit> saved = PersistenData::settings->deployedArmy;
    SpawnDeployedArmy();
    // A deployment that could not be placed whole was dropped (from memory only): say what it held.
    if (before > 0 && PersistenData::settings->deployedArmy.empty()) {
        std::string names = "Animals:";
        for (const DeployedUnit& entry : saved)
            names += "\n" + CTools::GetNewName(static_cast<animalName>(entry.body()), static_cast<animalName>(entry.head()));
        Debug::Log(names);
    }
}

void AnimalPlacerGarage::LogDeployment() const {
    if (!PersistenData::settings) return;
    std::string names = "Animals:";
    for (const DeployedUnit& entry : PersistenData::settings->deployedArmy)
        names += "\n" + CTools::GetNewName(static_cast<animalName>(entry.body()), static_cast<animalName>(entry.head()));
    Debug::Log(names);
}

Routine AnimalPlacerGarage::DoShowSelectFirstArmyMenu() {
    GameObject* canvas = CTools::canvas();
    Ref<GameObject> chooser;
    if (chooseFirstArmy && canvas) {
        // Made under the overlay: its creation grants the first army and closes it again.
        chooser = Instantiate(chooseFirstArmy.get(), canvas->transform());
        if (chooser) {
            chooser->SetActive(true);
            // With six children, the chooser included, the index is 4, leaving one sibling drawn
            // above it. The lower bound covers a canvas whose only child is the chooser, where the
            // sum gives -1.
            chooser->transform()->SetSiblingIndex(std::max(0, canvas->transform()->childCount() - 2));
        }
    } else {
        Debug::LogWarning("The garage has no first-army chooser; the first army is granted at once");
        for (const Animal& animal : FirstArmy()) PersistenData::AddAnimalData(animal.bodyID, animal.headID);
    }
    CTools::SetPostProcessFocusDistance(1.0f);
    if (chooser && chooser->transform()->childCount() > 0) {
        Ref<RectTransform> frame = RectTransform::Of(chooser->transform()->GetChild(0)->gameObject());
        StartCoroutine(SlideIn(frame));
    }
    // Keyboard and gamepad stay on the chooser while it is up.
    while (chooser) {
        // The wait ends when the chooser object is destroyed, which empties the reference. The
        // children are looked up anew on each pass, as the frame may have too few of them.
        if (Transform* frame = chooser->transform()->childCount() > 0 ? chooser->transform()->GetChild(0) : nullptr;
            frame && frame->childCount() > 1) {
            EventSystem* events = EventSystem::current();
            GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
            bool onChooser = false;
            // Children 1 to 4 of the frame count as valid selections and child 0 does not. If the
            // selection is anywhere else, it returns to child 1.
            for (int i = 1; i <= 4 && i < frame->childCount(); ++i) onChooser |= frame->GetChild(i)->gameObject() == selected;
            if (events && !onChooser) events->SetSelectedGameObject(frame->GetChild(1)->gameObject());
        }
        co_await WaitForFixedUpdate();
    }
    // The order matters: the deployment must exist before the save starts and before the spawn
    // reads it. The save is started without waiting, so the units do not depend on its end.
    DeployAllOwned();
    if (PersistenData* store = PersistenData::instance()) StartCoroutine(store->SaveWithLoading(true));
    SpawnDeploymentInGarage();
    Debug::Log("New army assigned!");
    CTools::SetPostProcessFocusDistance(0.0f);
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
            // Stored in the anchor's frame, hence the local point and not GetRandomPosInLimit,
            // which returns a world position.
            positions.push_back(RandomLocalPoint(placeLimitsX, placeLimitsY));
        }
    }
    PersistenData::settings->SaveDeployedUnitData(bodies, heads, positions);
}

Vector3 AnimalPlacerGarage::CaculateDeployedAnimalPos(Vector3 world) {
    Transform* anchor = Anchor();
    if (!anchor) return world;
    const LiveGarage& live = Live();
    // Clamping in the anchor's frame lets the box turn with the anchor. With limits 12 and 10, a
    // local point (15, 2, -11) becomes (12, 2, -10).
    Vector3 local = anchor->InverseTransformPoint(world);
    local.x = Mathf::Clamp(local.x, static_cast<float>(-live._placeLimitsX), static_cast<float>(live._placeLimitsX));
    local.z = Mathf::Clamp(local.z, static_cast<float>(-live._placeLimitsY), static_cast<float>(live._placeLimitsY));
    return anchor->TransformPoint(local);
}

Vector3 AnimalPlacerGarage::GetRandomPosInLimit() {
    const LiveGarage& live = Live();
    const Vector3 local = RandomLocalPoint(live._placeLimitsX, live._placeLimitsY);
    Transform* anchor = Anchor();
    return anchor ? anchor->TransformPoint(local) : local;
}

AnimalBody* AnimalPlacerGarage::SpawnInGarage(int32_t bodyID, int32_t headID, Vector3 resetPosition) {
    AnimalBody* unit = SpawnOwnedAnimal(bodyID, headID, resetPosition);
    if (!unit) return nullptr;
    // The reset position is only recorded as the unit's home, in the anchor's frame; the unit
    // itself starts on the anchor until the caller moves it.
    if (Transform* anchor = Anchor()) unit->transform()->SetPositionAndRotation(anchor->position(), anchor->rotation());
    return unit;
}

bool AnimalPlacerGarage::RemovePlacedUnit(AnimalBody* unit) {
    if (!unit) return false;
    auto& placed = CTools::deployedAnimals;
    // Matches the very unit, not its kind, so other copies of the same animal stay placed.
    const auto found = std::find_if(placed.begin(), placed.end(),
                                    [unit](const DeployedAnimalInfo& info) { return info._deployedAnimal.get() == unit; });
    if (found == placed.end()) return false;
    Object::Destroy(unit->gameObject());
    // Erasing shifts the shared list, so this must not be called from inside a loop over it.
    placed.erase(found);
    return true;
}

void AnimalPlacerGarage::ResetPlacedUnits() {
    Transform* anchor = Anchor();
    if (!anchor) return;
    for (const DeployedAnimalInfo& placed : CTools::deployedAnimals) {
        AnimalBody* unit = placed._deployedAnimal.get();
        if (!unit) continue;
        // Stopped first, since a walk begun by the wander pass would otherwise carry the unit away
        // from its home point.
        unit->StopMoving();
        unit->transform()->SetPositionAndRotation(anchor->TransformPoint(placed._resetPosition), anchor->rotation());
    }
}

void AnimalPlacerGarage::SaveGarageDeployment() {
    Transform* anchor = Anchor();
    if (!PersistenData::settings || !anchor) {
        Debug::LogError("The deployment cannot be stored: no settings or no garage");
        return;
    }
    std::vector<int32_t> bodies;
    std::vector<int32_t> heads;
    std::vector<Vector3> positions;
    for (DeployedAnimalInfo& placed : CTools::deployedAnimals) {
        const AnimalBody* body = placed.GetAnimalBody();
        const AnimalHead* head = placed.GetAnimalHead();
        // The unit's actual parts take precedence; the recorded ids stand in when a part is gone,
        // so the entry is still stored. The three lists must stay equal in length, as they are
        // matched by index.
        bodies.push_back(body ? static_cast<int32_t>(body->animal) : placed._bodyID);
        heads.push_back(head ? static_cast<int32_t>(head->animal) : placed._headID);
        const AnimalBody* unit = placed._deployedAnimal.get();
        const Vector3 local = unit ? anchor->InverseTransformPoint(unit->transform()->position()) : placed._resetPosition;
        // The stored spot also becomes the new home point, so a later ResetPlacedUnits returns to
        // this arrangement and not the earlier one.
        placed._resetPosition = local;
        positions.push_back(local);
    }
    PersistenData::settings->SaveDeployedUnitData(bodies, heads, positions);
    CTools::AddMessColor(Language::FormationUpdatedMessage(), Color::white);
}

void AnimalPlacerGarage::FixedUpdate() {
    const float now = Time::time();
    // Both timers start at zero, so the first passes run as soon as game time is above zero.
    // Between clamping passes a unit can be outside the box for about 0.15 s.
    if (now > delyTime) {
        delyTime = now + kClampInterval;
        for (const DeployedAnimalInfo& placed : CTools::deployedAnimals) {
            AnimalBody* unit = placed._deployedAnimal.get();
            if (unit) unit->transform()->SetPosition(CaculateDeployedAnimalPos(unit->transform()->position()));
        }
    }
    // The timer does not advance while the army is being edited, so an overdue pass runs on the
    // first fixed step after editing ends.
    if (now > nextWanderTime && !EditingArmy()) {
        // The draw gives 2, 3 or 4 seconds, as the upper bound is exclusive. Each unit then draws
        // for itself whether it walks.
        nextWanderTime = now + static_cast<float>(Random::Range(2, 5));
        for (const DeployedAnimalInfo& placed : CTools::deployedAnimals) {
            AnimalBody* unit = placed._deployedAnimal.get();
            if (unit && Random::Range(0, 100) >= kWanderChance) unit->MoveTo(GetRandomPosInLimit());
        }
    }
}

}  // namespace bw
