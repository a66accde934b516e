/*
 * Shows a message panel first and, once the player continues, hides it and starts the picture
 * stage in PopComponent.
 */
#include "game/publisher/PopOutManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/publisher/DebugWipe.h"
#include "game/publisher/PopComponent.h"

namespace bw {

GameObject* PopOutManager::Panel() const {
    Transform* self = transform();
    // The message panel is found by position, so it has to stay the first child.
    return self->childCount() > 0 ? self->GetChild(0)->gameObject() : nullptr;
}

void PopOutManager::Start() {
    Ref<PopOutManager> self = this;
    if (continueButton)
        continueButton->onClick.AddListener([self] {
            if (self) self->Continue();
        });
    if (messageText) messageText->SetText(message);
    if (GameObject* panel = Panel()) panel->SetActive(true);
}

void PopOutManager::Update() { DebugWipeOnR(); }

void PopOutManager::Continue() {
    // Without a popComponent, continuing just closes the message.
    if (GameObject* panel = Panel()) panel->SetActive(false);
    if (popComponent) popComponent->Show();
}

}  // namespace bw
