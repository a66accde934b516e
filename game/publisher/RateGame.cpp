/*
 * Slides the rating panel in and, after the first answer, out again before destroying it; both
 * answers share the done flag and the Leave routine.
 */
#include "game/publisher/RateGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/headquarters/PanelSlide.h"
#include "game/persistence/PersistenData.h"

namespace bw {

namespace {
const Vector2 kAway(0.0f, -270.0f);
const Vector2 kShown(0.0f, 0.0f);
}  // namespace

void RateGame::Start() { StartCoroutine(DoPanelSlide(RectTransform::Of(gameObject()), kAway, kShown, kSlide)); }

void RateGame::Rate() {
    // The buttons can still be pressed during the slide out, and a second answer must not start
    // another Leave.
    if (done) return;
    done = true;
    if (PersistenData::settings) PersistenData::settings->ratedOnSteam = true;
    PersistenData::SaveSettings();
    StartCoroutine(Leave());
}

void RateGame::Later() {
    if (done) return;
    done = true;
    StartCoroutine(Leave());
}

Routine RateGame::Leave() {
    co_await DoPanelSlide(RectTransform::Of(gameObject()), kAway, kSlide);
    Transform* parent = transform()->parent();
    // Destroying the parent takes the panel with it; a panel without a parent destroys itself.
    Object::Destroy(parent ? parent->gameObject() : gameObject());
}

}  // namespace bw
