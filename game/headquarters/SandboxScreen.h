// The sandbox menu: the custom levels stored on this device as a list of entries, and the buttons
// to play, edit or delete the selected one (with a question before deleting) or to make a new one.
// The menu controller offers it to the level entries as the SandboxMenu service.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/headquarters/MenuScreen.h"

#include <vector>

namespace bw {

class Button;
class ContentExpander;
class CustomLevelMaker;
class SandboxLevel;
class Text;

class SandboxScreen : public MenuScreen {
public:
    SandboxScreen() { type = menuGUIType::sandboxMenu; }
    SandboxScreen(const SandboxScreen&) = default;

    // Entries stand 200 apart along the list, the first 120 from its start.
    static constexpr float kEntryStep = 200.0f;
    static constexpr float kEntryFirst = 120.0f;

    // --- authored by the scene's builder
    Ref<RectTransform> content;          // the entries' parent, with its ContentExpander
    Ref<ContentExpander> expander;
    Ref<SandboxLevel> sandboxLevelObj;   // the entry template
    Ref<Button> add;
    Ref<Button> play;
    Ref<Button> edit;
    Ref<Button> deleteButton;
    Ref<RectTransform> confirmDelete;    // the delete question
    Ref<Text> confirmText;               // its "text"
    Ref<GameObject> confirmFocus;        // what the question gives focus to
    Ref<GameObject> emptyHint;           // shown while no level is stored
    Ref<GameObject> customLevel;         // the level editor's panel; none in a build without the editor
    Ref<CustomLevelMaker> editor;        // on the panel's first child, which slides in
    Vector2 editorHidden{0.0f, -350.0f};
    Vector2 questionShown{0.0f, 80.0f};
    Vector2 questionHidden{0.0f, -65.0f};

    // The live menu's screen, or null.
    static SandboxScreen* Live();

    Routine OpenSteps(MenuGui& gui) override;
    Routine CloseSteps(MenuGui& gui) override;

    // --- the buttons
    void CreateNewSBMission();
    void EditSelectedSBMission();
    void PlaySelectedSBMission();
    void DeleteSelectedSBMission();
    void ConfirmDeleteSelectedSBMission();

    // --- what the level entries and the editor call
    void OpenDeleteSBLevelWindow();
    void CloseDeleteSBLevelWindow();
    // The list made again from the level files.
    void RefreshSandboxList();
    // Takes in the import folder's level files, telling the player of each one taken or refused.
    void ImportLevels();
    void EnableSandboxLevelButtons(bool editable);
    void DisableSandboxLevelButtons();
    bool IsLevelEditorOpen() const;
    void CloseLevelEditorPanel();

    const std::vector<Ref<SandboxLevel>>& entries() const { return entries_; }

protected:
    // Keeps the entry that keyboard or gamepad focus is on inside the view.
    void LateUpdate() override;

private:
    Routine HideQuestionAfterSlide();
    // Shows the editor's panel, its first child sliding up into place.
    void OpenLevelEditorPanel();

    std::vector<Ref<SandboxLevel>> entries_;
    Ref<GameObject> lastFocused_;
};

}  // namespace bw
