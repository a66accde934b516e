// Twenty seconds of invulnerability for one unit (a reward): an effect around the unit and a shrinking
// radial shade on the interface's "DeternalButton" while it lasts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {

class AnimalBody;
class GameObject;
class Image;

class AnimalDeternalBuff : public Component {
public:
    static constexpr float kDuration = 20.0f;

    AnimalDeternalBuff() = default;
    AnimalDeternalBuff(const AnimalDeternalBuff& other) = default;

    float time = kDuration;  // seconds left
    Ref<GameObject> obj;     // the effect instance
    Ref<Image> DeternalShade;

    // Gives the unit the buff, or winds an existing one back to the full 20 s.
    static AnimalDeternalBuff* Grant(AnimalBody* unit);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Finish();
};

}  // namespace bw
