/*
 * Keeps track of one delivery box per World and switches its model and its output spot on and off.
 * A delivery runs Init to fill the spot, Born to show the model and play the clip, then Hide to
 * clear both.
 */
#include "game/headquarters/AnimalBox.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/AnimalBody.h"
#include "game/headquarters/CutSceneClip.h"

namespace bw {

namespace {
constexpr float kRestBeforeEnd = 0.06f;

struct LiveAnimalBox {
    Ref<AnimalBox> current;
};
Ref<AnimalBox>& Live() { return World::Current().State<LiveAnimalBox>().current; }
}  // namespace

AnimalBox* AnimalBox::instance() { return World::TryCurrent() ? Live().get() : nullptr; }

void AnimalBox::Awake() { Live() = this; }

void AnimalBox::OnDestroy() {
    // The box may be destroyed when no World is left to hold the state. The comparison keeps an
    // older box from wiping out a newer one that has already registered itself.
    if (World::TryCurrent() && Live().get() == this) Live() = nullptr;
}

GameObject* AnimalBox::model() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

Animation* AnimalBox::modelAnimation() const {
    GameObject* box = model();
    return box ? box->GetComponent<Animation>() : nullptr;
}

void AnimalBox::Init(GameObject* object) {
    // The spot is emptied first, so a second Init replaces the earlier animal instead of adding to
    // it.
    HideBorn();
    StandAtSpot(output_animal_pos.get(), object);
}

Routine AnimalBox::Born(Ref<AnimalBody> unit) {
    if (GameObject* box = model()) box->SetActive(true);
    co_await PlayCutSceneClip(modelAnimation(), {}, sound, kRestBeforeEnd, true, unit);
}

void AnimalBox::Hide() {
    // The model is only switched off, so Born can switch it on again for the next delivery.
    if (GameObject* box = model()) box->SetActive(false);
    HideBorn();
}

void AnimalBox::HideBorn() { ClearSpot(output_animal_pos.get()); }

}  // namespace bw
