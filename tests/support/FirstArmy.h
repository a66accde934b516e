// A new player's first step in the headquarters: the first-army chooser waits for a button, so
// tests that only need the headquarters ready press its first button when it shows.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/deployment/ChooseFirstArmy.h"

#include <functional>

namespace bw::test {

// The chooser's button of the army type at `index` (0 to 3), or null while no chooser is up.
inline Button* FirstArmyButton(int index = 0) {
    auto* chooser = FindObjectOfType<ChooseFirstArmy>();
    if (!chooser || chooser->transform()->childCount() == 0) return nullptr;
    Transform* frame = chooser->transform()->GetChild(0);
    if (index + 1 >= frame->childCount()) return nullptr;
    return frame->GetChild(index + 1)->gameObject()->GetComponent<Button>();
}

// `done`, answering the chooser with its first button whenever it is up.
inline std::function<bool()> ChoosingTheFirstArmy(std::function<bool()> done) {
    return [done = std::move(done)] {
        if (Button* button = FirstArmyButton()) button->Press();
        return done();
    };
}

}  // namespace bw::test
