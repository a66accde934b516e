// The delivery box of the headquarters: an ordered animal stands inside it while the box opens in a
// short cut-scene watched from the box's own camera spot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace bw {

class AnimalBody;
class Animation;
class AudioSource;
class GameObject;
class Transform;

class AnimalBox : public Component {
public:
    AnimalBox() = default;
    AnimalBox(const AnimalBox&) = default;

    // The box of the loaded headquarters, or null.
    static AnimalBox* instance();

    // --- authored by the scene's builder
    Ref<Transform> output_animal_pos;  // where the delivered animal stands
    Ref<Transform> cameraPos;          // the camera's spot during the delivery
    Ref<AudioSource> sound;            // the box's sound
    // The box model is the first child; its animation plays its default clip.

    // Puts the object inside the box (what stood there before goes); a unit loses its movement body.
    void Init(GameObject* object);
    // The box opens round the unit; ends on the box's last frame (early when the player skips).
    Routine Born(Ref<AnimalBody> unit);
    // The box and what stood in it go.
    void Hide();
    void HideBorn();

    GameObject* model() const;
    Animation* modelAnimation() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bw
