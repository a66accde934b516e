// A battle button as the singleplayer menu holds it: the starter component with the "Text" and
// "info" labels it fills in. Built inactive, so that it is set up before it is shown.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace bw::launch {

template <class Starter>
Starter* MakeMenuButton(const char* name) {
    GameObject* button = GameObject::Create(name);
    button->SetActive(false);
    for (const char* child : {"Text", "info"}) {
        GameObject* label = GameObject::Create(child);
        label->transform()->SetParent(button->transform(), false);
        label->AddComponent<Text>();
    }
    return button->AddComponent<Starter>();
}

}  // namespace bw::launch
