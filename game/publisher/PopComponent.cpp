/*
 * Shows a random picture with the game clock held until the player continues. Show holds the clock
 * and locks the button; the timed wait or the host's callback unlocks it, whichever comes first;
 * Continue hides everything and releases the clock.
 */
#include "game/publisher/PopComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/core/GameClock.h"
#include "game/publisher/HostCallbacks.h"

namespace bw {

void PopComponent::Awake() {
    HostCallbacks::Get().Register(this, "Native_CallBack", [this](std::string_view) { Native_CallBack(); });
}

namespace {
constexpr std::string_view kClockHolder = "PopComponent";
}

void PopComponent::OnDestroy() {
    HostCallbacks::Get().Unregister(this);
    // If the object goes away while a picture is up, the hold would otherwise remain and the game
    // stay stopped.
    GameClock::Release(kClockHolder);
}

void PopComponent::Start() {
    Ref<PopComponent> self = this;
    if (continueButton)
        continueButton->onClick.AddListener([self] {
            if (self) self->Continue();
        });
    HideImages();
}

void PopComponent::HideImages() {
    for (const Ref<GameObject>& image : images)
        if (image) image->SetActive(false);
    if (continueButton) continueButton->gameObject()->SetActive(false);
}

void PopComponent::Show() {
    HideImages();
    if (!images.empty()) {
        // Relies on the upper bound being left out: three images must give an index from 0 to 2.
        const Ref<GameObject>& image = images[static_cast<size_t>(Random::Range(0, static_cast<int>(images.size())))];
        if (image) image->SetActive(true);
    }
    GameClock::Hold(kClockHolder);
    if (continueButton) {
        continueButton->gameObject()->SetActive(true);
        continueButton->SetInteractable(false);
    }
    // A wait left from an earlier Show would unlock the button too soon.
    StopAllCoroutines();
    StartCoroutine(EnableButtonLater());
}

// Real time: the game stands still meanwhile.
Routine PopComponent::EnableButtonLater() {
    co_await WaitForSecondsRealtime(kButtonWait);
    if (continueButton) continueButton->SetInteractable(true);
}

void PopComponent::Native_CallBack() {
    // The timed wait goes on, but unlocking a second time changes nothing.
    if (continueButton) continueButton->SetInteractable(true);
}

void PopComponent::Continue() {
    StopAllCoroutines();
    HideImages();
    GameClock::Release(kClockHolder);
}

}  // namespace bw
