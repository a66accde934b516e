/*
 * Runs the test tools' text panel. Report finds or creates the one manager, ShowText fills the
 * panel and starts the slide, and Update moves it until the slide ends. Awake claims the sole
 * place that instance() reads.
 */
#include "game/publisher/NativeTestManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publisher/SoleInstance.h"

namespace bw {

NativeTestManager* NativeTestManager::instance() { return SoleInstance<NativeTestManager>(); }

NativeTestManager* NativeTestManager::Ensure() {
    if (NativeTestManager* live = instance()) return live;
    const GameObject* original = Resources::Load(kResource);
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original);
    auto* manager = copy->GetComponent<NativeTestManager>();
    if (!manager) Debug::LogWarningf("{} has no test panel on it", kResource);
    return manager;
}

void NativeTestManager::Report(std::string_view text) {
    if (NativeTestManager* manager = Ensure()) manager->ShowText(text);
}

void NativeTestManager::Awake() {
    // A second manager that fails the claim leaves its panel and slide untouched.
    if (!ClaimSole(this)) return;
    // Puts the panel at the slide's starting position before it is first shown.
    slide_.ApplyTo(panel.get());
    if (panel) panel->gameObject()->SetActive(false);
}

void NativeTestManager::OnDestroy() { ReleaseSole(this); }

void NativeTestManager::ShowText(std::string_view value) {
    if (text) text->SetText(value);
    if (panel) panel->gameObject()->SetActive(true);
    slide_.Open();
}

void NativeTestManager::Close() { slide_.Close(); }

void NativeTestManager::Update() {
    if (!slide_.moving()) return;
    // Unscaled time keeps the panel sliding while the game is stopped.
    slide_.Advance(Time::unscaledDeltaTime());
    slide_.ApplyTo(panel.get());
    // Hides the panel only after a finished closing slide; one that finished opening stays
    // visible.
    if (!slide_.moving() && !slide_.opening() && panel) panel->gameObject()->SetActive(false);
}

}  // namespace bw
