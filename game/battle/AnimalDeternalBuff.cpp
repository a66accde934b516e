/*
 * Runs a countdown on a unit's object, with a looping pair of visuals: an effect parented to the
 * unit and a shade that empties. Grant either adds the component or rewinds the one already there,
 * so a unit granted through it holds a single buff. Awake sets up the visuals, Update drains the
 * time, and Finish removes component, effect and shade.
 */
#include "game/battle/AnimalDeternalBuff.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/battle/AnimalBody.h"

namespace bw {

namespace {
constexpr const char* kEffectPath = "aaa/DeternalEffect";
}  // namespace

AnimalDeternalBuff* AnimalDeternalBuff::Grant(AnimalBody* unit) {
    if (!unit) return nullptr;
    // A second grant only resets the clock: with 3 s left it returns to 20 s, and the effect made
    // in Awake stays instead of being doubled.
    if (auto* buff = unit->GetComponent<AnimalDeternalBuff>()) {
        buff->time = kDuration;
        return buff;
    }
    return unit->gameObject()->AddComponent<AnimalDeternalBuff>();
}

void AnimalDeternalBuff::Awake() {
    if (GameObject* effect = Resources::Load(kEffectPath)) {
        GameObject* copy = Instantiate(effect, transform());
        copy->transform()->SetLocalPosition(Vector3::zero);
        obj = copy;
    }
    GameObject* button = GameObject::Find("DeternalButton");
    Transform* shade = button ? button->transform()->Find("DeternalShade") : nullptr;
    DeternalShade = shade ? shade->gameObject()->GetComponent<Image>() : nullptr;
    if (DeternalShade) {
        DeternalShade->SetFillAmount(1.0f);
        DeternalShade->SetEnabled(true);
    } else {
        Debug::LogWarning("No \"DeternalButton/DeternalShade\" picture to show the invulnerability on");
    }
}

void AnimalDeternalBuff::Update() {
    // Once the time has run out, Finish must not run again should another Update still arrive.
    if (time <= 0.0f) return;
    time -= Time::deltaTime();
    // With 5 of 20 seconds left the fill is 0.25.
    if (DeternalShade) DeternalShade->SetFillAmount(time / kDuration);
    if (time <= 0.0f) Finish();
}

void AnimalDeternalBuff::Finish() {
    Object::Destroy(this);
    if (obj) Object::Destroy(obj.get());
    // Cleared so that OnDestroy does not destroy the effect a second time.
    obj = nullptr;
    if (DeternalShade) DeternalShade->SetEnabled(false);
}

void AnimalDeternalBuff::OnDestroy() {
    // Removed from outside (the unit's scene ends): take the effect along.
    if (obj) Object::Destroy(obj.get());
}

}  // namespace bw
