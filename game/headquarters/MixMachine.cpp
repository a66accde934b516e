/*
 * Runs the Mix Machine: it stands copies of the chosen animals on the input spots, plays the
 * output clip and shows the result. The machine and its two slot bodies are kept as World state,
 * so the static queries work without a machine at hand. A mix plays the clip round the new unit
 * first and empties the slots afterwards.
 */
#include "game/headquarters/MixMachine.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/headquarters/CutSceneClip.h"

namespace bw {

namespace {
constexpr float kRestBeforeEnd = 0.02f;

struct MixMachineState {
    Ref<MixMachine> current;
    Ref<AnimalBody> animalBody1;  // the first slot's species
    Ref<AnimalBody> animalBody;   // the second slot's
};
MixMachineState& Machine() { return World::Current().State<MixMachineState>(); }

}  // namespace

MixMachine* MixMachine::instance() { return World::TryCurrent() ? Machine().current.get() : nullptr; }

// Registers this machine as the current one, replacing whichever was registered before, and starts
// with the smoke off.
void MixMachine::Awake() {
    Machine().current = this;
    stopSmoke();
}

void MixMachine::OnDestroy() {
    // If another machine has registered since, the state is no longer this one's to clear.
    // Otherwise the reset below drops both slot bodies along with the machine.
    if (!World::TryCurrent() || Machine().current.get() != this) return;
    Machine() = MixMachineState{};
}

AnimalBody* MixMachine::GetAnimalBody1() { return World::TryCurrent() ? Machine().animalBody1.get() : nullptr; }
AnimalBody* MixMachine::GetAnimalBody() { return World::TryCurrent() ? Machine().animalBody.get() : nullptr; }

void MixMachine::Fill(Ref<Transform> spot, AnimalBody* body) {
    if (!body || !spot) return;
    // The same species is given twice, which makes the copy a pure animal. The slot itself keeps
    // the body that was passed in, not this copy.
    const int species = static_cast<int>(body->animal);
    if (AnimalBody* copy = CTools::MegerAnimal(species, species)) StandAtSpot(spot.get(), copy->gameObject());
}

void MixMachine::MixFirstAnimalBody(AnimalBody* body) {
    // Has to come before the assignment, because it also sets the slot to null. With a null body
    // the slot simply ends up empty.
    DestroyFirstAnimalBody();
    Machine().animalBody1 = body;
    Fill(placeAnimal_1, body);
}

void MixMachine::MixSecondAnimalBody(AnimalBody* body) {
    DestroySecondAnimalBody();
    Machine().animalBody = body;
    Fill(placeAnimal_2, body);
}

void MixMachine::DestroyFirstAnimalBody() {
    ClearSpot(placeAnimal_1.get());
    Machine().animalBody1 = nullptr;
}

void MixMachine::DestroySecondAnimalBody() {
    ClearSpot(placeAnimal_2.get());
    Machine().animalBody = nullptr;
}

void MixMachine::DestryAllAnimalBodyToMix() {
    DestroyFirstAnimalBody();
    DestroySecondAnimalBody();
}

int32_t MixMachine::CountInMachine(const AnimalBody* body) {
    if (!body || !World::TryCurrent()) return 0;
    int32_t count = 0;
    // The same species in both slots counts as 2, so a caller can compare the result with the
    // number of animals owned.
    for (const Ref<AnimalBody>& slot : {Machine().animalBody1, Machine().animalBody})
        if (slot && slot->animal == body->animal) ++count;
    return count;
}

bool MixMachine::IsInMachine(const AnimalBody* body) { return CountInMachine(body) > 0; }

Routine MixMachine::DoMixAnimal(Ref<AnimalBody> unit) {
    stopSmoke();
    co_await PlayCutSceneClip(animation, kOutputClip, sound, kRestBeforeEnd, false, unit);
    // Emptied after the clip, so until then CountInMachine still counts both animals.
    DestryAllAnimalBodyToMix();
    // The hatch lifts on a puff of steam.
    startSmoke();
}

void MixMachine::InitNewAnimalObject(GameObject* object) {
    // The spot is cleared even when the object is null, so passing null just empties the output.
    DestroyPreAnimalObject();
    if (object && placeAnimal_final) StandAtSpot(placeAnimal_final.get(), object);
}

void MixMachine::DestroyPreAnimalObject() { ClearSpot(placeAnimal_final.get()); }

void MixMachine::PlayMixMachine_OutPutAnim() {
    if (animation) PoseClip(animation.get(), kOutputClip, 0.0f, 0.0f);
    DestroyPreAnimalObject();
}

void MixMachine::startSmoke() {
    if (smokeEffect) smokeEffect->Play();
}

void MixMachine::stopSmoke() {
    if (smokeEffect) smokeEffect->Stop();
}

}  // namespace bw
