#include "game/shell/PauseMenuKeeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "game/battle/CTools.h"
#include "game/core/GameServices.h"
#include "game/core/HeadquartersLink.h"
#include "game/shell/QualityManager.h"

namespace bw {

namespace {
bool PauseKeyPressed() {
    if (Input::GetKeyDown(KeyCode::Escape)) return true;
    for (int pad = 0; pad < Input::gamepadCount(); ++pad) {
        if (Input::GetGamepadButtonDown(pad, GamepadButton::Start)) return true;
    }
    return false;
}

// Escape or the gamepad's B in a headquarters menu that has a way back.
bool BackPressed() {
    if (Input::GetKeyDown(KeyCode::Escape)) return true;
    for (int pad = 0; pad < Input::gamepadCount(); ++pad) {
        if (Input::GetGamepadButtonDown(pad, GamepadButton::East)) return true;
    }
    return false;
}

// Escape on an open drop-down list only closes the list.
bool LanguageListOpen() {
    GameObject* panel = CTools::PausePanel();
    Transform* language = panel ? panel->transform()->Find("SETTINGS/Language") : nullptr;
    const auto* dropdown = language ? language->gameObject()->GetComponent<Dropdown>() : nullptr;
    return dropdown && dropdown->IsExpanded();
}
}  // namespace

void PauseMenuKeeper::Update() {
    if (!CTools::isPaused && BackPressed()) {
        // The headquarters' menus take it first; only where nothing goes back does Escape pause.
        HeadquartersLink* headquarters = SceneService<HeadquartersLink>();
        if (headquarters && headquarters->Back()) return;
    }
    if (!PauseKeyPressed() || LanguageListOpen()) return;
    CTools::setPauseLCLState(!CTools::isPaused);
}

void PauseMenuKeeper::LateUpdate() { QualityManager::KeepInStep(); }

}  // namespace bw
