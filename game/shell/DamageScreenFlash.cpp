/*
 * Fades the hit picture by an end time shared in `CTools`. `Damage` sets that time one second
 * ahead and starts `Flash` if no fade was under way; a hit during a fade just moves the time,
 * which the running routine reads again every frame.
 */
#include "game/shell/DamageScreenFlash.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/battle/CTools.h"

namespace bw {

namespace {

// Null when the canvas, its "damage" child or the image on it is missing.
Image* DamagePicture() {
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* damage = canvas ? canvas->transform()->Find("damage") : nullptr;
    return damage ? damage->gameObject()->GetComponent<Image>() : nullptr;
}

void SetAlpha(Image* picture, float alpha) {
    Color color = picture->color();
    color.a = alpha;
    picture->SetColor(color);
}

// Fades at the end of every frame from the latest end time, so a new hit restarts it at alpha 1.
Routine Flash(Ref<Image> picture) {
    while (Time::time() < CTools::damageEffectEndTime) {
        if (!picture) co_return;
        // The seconds left serve directly as alpha: 0.25 s left gives 0.25. That fits only a fade
        // of one second.
        SetAlpha(picture.get(), CTools::damageEffectEndTime - Time::time());
        co_await WaitForEndOfFrame();
    }
    if (!picture) co_return;
    SetAlpha(picture.get(), 0.0f);
    picture->SetEnabled(false);
}

}  // namespace

bool DamageScreenFlash::InDamageEffect() { return Time::time() < CTools::damageEffectEndTime; }

void DamageScreenFlash::Damage() {
    // Must be read before the end time moves, or it would be true at every hit and no fade would
    // start.
    const bool running = InDamageEffect();
    CTools::damageEffectEndTime = Time::time() + 1.0f;
    if (!running) {
        if (Image* picture = DamagePicture()) {
            picture->SetEnabled(true);
            picture->StartCoroutine(Flash(Ref<Image>(picture)));
        } else {
            Debug::LogWarning("No \"damage\" picture under \"Canvas\" to flash");
        }
    }
    // Outside the branch, so hits during a fade rumble too.
    CTools::Rumble(CTools::FrequencyType::highFrequency, 0.1f);
}

}  // namespace bw
