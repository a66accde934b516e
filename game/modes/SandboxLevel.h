// One entry of the sandbox menu's level list, bound to one stored custom level: shows its name and
// description, is selected by its button and starts the level's battle under SandboxMode.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/modes/LevelStarter.h"
#include "game/persistence/SandboxLevelData.h"

#include <string>

namespace bw {

class SandboxLevel : public LevelStarter {
public:
    SandboxLevel() = default;
    SandboxLevel(const SandboxLevel& other) = default;

    SandboxLevelData levelData;
    Color normalColor = Color::white;  // the button's normal colour when the entry was made
    bool starting = false;             // a start was requested; further requests are ignored

    // Binds the entry to the level: its waves, map and music, its name and description.
    void SetLevelData(const SandboxLevelData& record);
    // Levels made on this device belong to the local player and may be edited.
    bool editable() const;
    std::string levelFileName() const;

    // The selected entry, or null. Selecting swaps the looks and updates the menu's buttons.
    static SandboxLevel* selectedLevel() { return selected_.get(); }
    static void selectedLevel(SandboxLevel* value);
    void ShowSelected();
    void ShowDeselected();

    // The entry's button: closes the editor and the delete question, then selects this entry.
    void PressButton() override;
    // Starts the level's battle (the menu has checked that it is playable).
    void PlayLevel();

    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    // An entry is not a mission button: nothing to unlock or fill in when it is shown.
    void OnEnable() override {}

private:
    void SetChildText(int child, const std::string& text);
    // normalColor from the button, once (an entry put together in code may get its button after
    // this component).
    void CaptureNormalColor();
    bool normalColorCaptured_ = false;
    static inline Ref<SandboxLevel> selected_;
};

}  // namespace bw
