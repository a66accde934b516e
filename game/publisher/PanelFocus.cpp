#include "game/publisher/PanelFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

namespace bw {

namespace {
// The buttons of the panels showing, the latest shown last: only that one keeps the focus, so two
// panels up at once do not pull it to and fro.
struct Holders {
    std::vector<Ref<GameObject>> buttons;
    void Remove(const GameObject* button) {
        std::erase_if(buttons, [button](const Ref<GameObject>& held) { return !held || held.get() == button; });
    }
    bool OnTop(const GameObject* button) {
        Remove(nullptr);
        return !buttons.empty() && buttons.back().get() == button;
    }
};
Holders& AllHolders() { return World::Current().State<Holders>(); }
}  // namespace

void PanelFocus::Take(const Button* button) {
    EventSystem* events = EventSystem::current();
    if (!events || !button) return;
    GameObject* own = button->gameObject();
    // Shown again while still up: what had the focus before the first showing keeps its claim.
    if (!holding_) {
        GameObject* had = events->currentSelectedGameObject();
        previous_ = had != own ? had : nullptr;
        holding_ = true;
    }
    Holders& holders = AllHolders();
    holders.Remove(own);
    holders.buttons.emplace_back(own);
    events->SetSelectedGameObject(own);
}

void PanelFocus::Keep(const Button* button) {
    if (!holding_) return;
    if (!button || !button->gameObject()->activeInHierarchy()) {
        GiveBack(button);
        return;
    }
    GameObject* own = button->gameObject();
    EventSystem* events = EventSystem::current();
    if (!events || !AllHolders().OnTop(own)) return;
    GameObject* now = events->currentSelectedGameObject();
    if (now == own) return;
    if (now && now->activeInHierarchy()) previous_ = now;
    events->SetSelectedGameObject(own);
}

void PanelFocus::GiveBack(const Button* button) {
    if (!holding_) return;
    holding_ = false;
    Ref<GameObject> previous = previous_;
    previous_ = nullptr;
    AllHolders().Remove(button ? button->gameObject() : nullptr);
    EventSystem* events = EventSystem::current();
    if (!events) return;
    GameObject* now = events->currentSelectedGameObject();
    // Focus someone moved elsewhere meanwhile, to something still on the screen, stays there.
    const bool ours = !now || (button && now == button->gameObject()) || !now->activeInHierarchy();
    if (!ours) return;
    events->SetSelectedGameObject(previous && previous->activeInHierarchy() ? previous.get() : nullptr);
}

}  // namespace bw
