// The Mix Machine of the headquarters: two input spots where the chosen pure animals stand, the
// output spot where the new animal appears, its camera spots, its clip "mixMachine_output" (the
// machine at work, ending with the output hatch open), its sound and its smoke.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace bw {

class AnimalBody;
class Animation;
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;

class MixMachine : public Component {
public:
    MixMachine() = default;
    MixMachine(const MixMachine&) = default;

    static constexpr const char* kOutputClip = "mixMachine_output";

    // The machine of the loaded headquarters, or null.
    static MixMachine* instance();

    // --- authored by the scene's builder
    Ref<ParticleSystem> smokeEffect;
    Ref<Transform> camPos1, camPos2, camPosFinal;
    Ref<Transform> placeAnimal_1, placeAnimal_2, placeAnimal_final;
    Ref<Animation> animation;  // holds the output clip
    Ref<AudioSource> sound;

    // --- the two slots (the catalogue bodies of their species; class-wide)
    static AnimalBody* GetAnimalBody1();
    static AnimalBody* GetAnimalBody();
    // A pure animal of the body's species stands in the slot; what stood there goes.
    void MixFirstAnimalBody(AnimalBody* body);
    void MixSecondAnimalBody(AnimalBody* body);
    void DestroyFirstAnimalBody();
    void DestroySecondAnimalBody();
    void DestryAllAnimalBodyToMix();
    // How many slots hold the body's species (0 to 2); whether any does.
    static int32_t CountInMachine(const AnimalBody* body);
    static bool IsInMachine(const AnimalBody* body);

    // --- the output
    // The machine works round the new unit (skippable after 1.5 s), rests open, and empties its slots.
    Routine DoMixAnimal(Ref<AnimalBody> unit);
    // The new animal stands at the output; the previous one goes.
    void InitNewAnimalObject(GameObject* object);
    void DestroyPreAnimalObject();
    // The machine shut again, the output empty.
    void PlayMixMachine_OutPutAnim();
    void startSmoke();
    void stopSmoke();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(Ref<Transform> spot, AnimalBody* body);
};

}  // namespace bw
