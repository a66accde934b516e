/*
 * Runs the sandbox menu, where stored levels are listed and can be played, edited, deleted or
 * newly made. The buttons work on one selection held by SandboxLevel; playing, editing and
 * confirming a deletion read it before CloseDeleteSBLevelWindow clears it. Opening resets the
 * editor, the selection and the question, then imports level files and rebuilds the list before
 * the base class slides the widgets in. LateUpdate scrolls a newly focused entry into view.
 */
#include "game/headquarters/SandboxScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CTools.h"
#include "game/headquarters/ContentExpander.h"
#include "game/headquarters/CustomLevelMaker.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/PanelSlide.h"
#include "game/localization/Language.h"
#include "game/modes/SandboxLevel.h"
#include "game/persistence/LevelExchange.h"
#include "game/persistence/PersistenData.h"

#include <algorithm>

namespace bw {

namespace {
constexpr float kSlideTime = 0.25f;

void SetInteractable(const Ref<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// Looks the text up by key and falls back to the given English words when the language has none.
std::string Keyed(std::string_view key, std::string_view fallback) {
    const std::optional<std::string> text = Language::GetText(key);
    return text ? *text : std::string(fallback);
}
}  // namespace

// Reached through the controller, so the result is null when there is no controller or it has no
// sandbox screen.
SandboxScreen* SandboxScreen::Live() {
    MenuGui* gui = MenuGui::instance();
    return gui ? gui->sandbox() : nullptr;
}

// ---------------------------------------------------------------- opening and closing

Routine SandboxScreen::OpenSteps(MenuGui& gui) {
    if (panel) panel->SetActive(true);
    CloseLevelEditorPanel();
    // Nothing is selected yet: the level buttons wait for an entry.
    SandboxLevel::selectedLevel(nullptr);
    DisableSandboxLevelButtons();
    if (confirmDelete) {
        // Put away at once rather than slid out, so the menu never opens with a question left over
        // from last time.
        confirmDelete->SetAnchoredPosition(questionHidden);
        confirmDelete->gameObject()->SetActive(false);
    }
    // Comes before the refresh, so that levels just imported are already in the list.
    ImportLevels();
    RefreshSandboxList();
    co_await MenuScreen::OpenSteps(gui);
}

Routine SandboxScreen::CloseSteps(MenuGui& gui) {
    // Starts the question's slide out without waiting for it, so it leaves while the menu's own
    // widgets do.
    CloseDeleteSBLevelWindow();
    co_await MenuScreen::CloseSteps(gui);
}

// ---------------------------------------------------------------- the list

void SandboxScreen::RefreshSandboxList() {
    // The selected entry is going: the level buttons grey out with it.
    if (SandboxLevel* selected = SandboxLevel::selectedLevel();
        selected && std::any_of(entries_.begin(), entries_.end(), [selected](const Ref<SandboxLevel>& e) { return e.get() == selected; }))
        SandboxLevel::selectedLevel(nullptr);
    for (const Ref<SandboxLevel>& entry : entries_)
        if (entry) Destroy(entry->gameObject());
    // The destroyed entries are dropped from the list before the early return below, so it holds
    // no stale references even when nothing can be rebuilt.
    entries_.clear();
    // Forgotten so that focus on a rebuilt entry counts as new and LateUpdate brings it into view.
    lastFocused_ = nullptr;
    if (!content || !sandboxLevelObj) return;
    const std::vector<SandboxLevelData> levels = PersistenData::ReadAllLevels();
    for (size_t i = 0; i < levels.size(); ++i) {
        SandboxLevel* entry = Instantiate(sandboxLevelObj.get(), content->transform());
        if (!entry) continue;
        entry->gameObject()->SetActive(true);
        // The place follows from the level's index: entry 0 stands at kEntryFirst and entry 2 at
        // kEntryFirst + 2 * kEntryStep. An entry that could not be made leaves its gap.
        RectTransform::Of(entry->gameObject())
            ->SetAnchoredPosition(Vector2(static_cast<float>(i) * kEntryStep + kEntryFirst, 0.0f));
        entry->SetLevelData(levels[i]);
        if (auto* button = entry->GetComponent<Button>())
            button->onClick.AddListener([e = Ref<SandboxLevel>(entry)] {
                // The listener holds a reference rather than a bare pointer and tests it, as a
                // refresh may have destroyed the entry.
                if (e) e->PressButton();
            });
        entries_.push_back(entry);
    }
    // Runs after the entries are placed, so that the expander works on the finished list.
    if (expander) expander->Expand();
    if (emptyHint) emptyHint->SetActive(entries_.empty());
}

// Reports each level by name, imported ones in white and failed ones in red with their file and
// reason. One bad file does not keep the others from being reported.
void SandboxScreen::ImportLevels() {
    const LevelExchange::ImportReport report = LevelExchange::ImportAll();
    for (const SandboxLevelData& level : report.imported)
        CTools::AddMessColor(Keyed("level_imported", "Level imported:") + " " + level.levelName, Color::white);
    for (const LevelExchange::Failed& failed : report.failed)
        CTools::AddMessColor(Keyed("level_import_failed", "Could not import:") + " " + failed.file + " (" + failed.reason + ")",
                             Color::red);
}

void SandboxScreen::LateUpdate() {
    // An entry reached with the keys or the stick may stand outside the view; bring it in once.
    EventSystem* events = EventSystem::current();
    GameObject* focused = events ? events->currentSelectedGameObject() : nullptr;
    // Acting on a change of focus alone leaves the player free to scroll away from the focused
    // entry afterwards.
    if (focused == lastFocused_.get()) return;
    lastFocused_ = focused;
    // Focus on something other than a direct child of the content, such as one of the level
    // buttons, moves nothing.
    if (!focused || !content || focused->transform()->parent() != content->transform()) return;
    const Transform* viewport = content->transform()->parent();
    if (!viewport) return;
    const Rect view = RectTransform::Of(viewport->gameObject())->screenRect();
    const Rect entry = RectTransform::Of(focused)->screenRect();
    float shift = 0.0f;  // screen pixels
    // The left edge is tested first, so an entry wider than the view that sticks out on both sides
    // is lined up at its left. With the view starting at 100 and the entry at 40, the shift is 60
    // pixels to the right.
    if (entry.x < view.x) shift = view.x - entry.x;
    else if (entry.xMax() > view.xMax()) shift = view.xMax() - entry.xMax();
    // Rectangles are in screen pixels but the anchored position is in canvas units: at a scale of
    // 2, a shift of 60 pixels moves the content by 30. A scale of zero would make the division
    // meaningless.
    const float scale = content->screenScale().x;
    if (shift == 0.0f || scale <= 0.0f) return;
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2(shift / scale, 0.0f));
}

// ---------------------------------------------------------------- the level buttons

void SandboxScreen::EnableSandboxLevelButtons(bool editable) {
    SetInteractable(play, true);
    SetInteractable(deleteButton, true);
    // Editing needs the editor as well as a level made here.
    SetInteractable(edit, editable && customLevel);
}

void SandboxScreen::DisableSandboxLevelButtons() {
    SetInteractable(play, false);
    SetInteractable(edit, false);
    SetInteractable(deleteButton, false);
}

void SandboxScreen::CreateNewSBMission() {
    // An editor already open is left as it is, so the level being worked on isn't replaced. The
    // null test is also what allows OpenLevelEditorPanel to use customLevel unchecked.
    if (IsLevelEditorOpen() || !customLevel) return;
    CTools::PlayOneShotforward();
    SandboxLevel::selectedLevel(nullptr);
    CloseDeleteSBLevelWindow();
    // The editor starts on a new level when it is shown.
    OpenLevelEditorPanel();
}

void SandboxScreen::EditSelectedSBMission() {
    CTools::PlayOneShotforward();
    // Showing the editor clears the selection: the level is taken first.
    if (SandboxLevel* selected = SandboxLevel::selectedLevel(); selected && customLevel) {
        // A copy, so the level no longer depends on the entry or on the selection once the editor
        // is shown.
        const SandboxLevelData level = selected->levelData;
        // Asked before the editor opens: a level that is too big brings the message and leaves the
        // panel shut.
        if (editor && !editor->Fits(level)) {
            CTools::AddMessColor(Keyed("level_too_big_to_edit", "This level is too big for the editor."), Color::red);
        } else {
            OpenLevelEditorPanel();
            // Must follow the opening, because the editor starts on a new level when shown and
            // would replace one loaded earlier.
            if (editor) editor->EditLevel(level);
        }
    }
    CloseDeleteSBLevelWindow();
}

// Needs customLevel to be set, which both callers check first. The object is activated before the
// slide, so the sheet is visible as it comes in.
void SandboxScreen::OpenLevelEditorPanel() {
    customLevel->SetActive(true);
    if (editor)
        if (RectTransform* sheet = RectTransform::Of(editor->gameObject()))
            StartCoroutine(DoPanelSlide(Ref<RectTransform>(sheet), editorHidden, Vector2::zero, kSlideTime));
}

void SandboxScreen::PlaySelectedSBMission() {
    CTools::PlayOneShotforward();
    SandboxLevel* selected = SandboxLevel::selectedLevel();
    // A level that is not playable gets the update message instead of starting. With nothing
    // selected neither branch runs.
    if (selected && !selected->levelData.IsPlayable())
        CTools::AddMessColor(Language::UpdateRequiredMessage(), Color::red);
    else if (selected)
        selected->PlayLevel();
    // Clears the selection as well, so it has to come after the level was started from it.
    CloseDeleteSBLevelWindow();
}

// ---------------------------------------------------------------- deleting

void SandboxScreen::DeleteSelectedSBMission() {
    // Only asks; the file goes in ConfirmDeleteSelectedSBMission. The selection is kept meanwhile,
    // as it names the level to delete.
    if (SandboxLevel::selectedLevel()) OpenDeleteSBLevelWindow();
}

void SandboxScreen::OpenDeleteSBLevelWindow() {
    if (!confirmDelete) return;
    confirmDelete->gameObject()->SetActive(true);
    // Starts from wherever the question stands now, so there is no jump if it is asked again while
    // still sliding out.
    StartCoroutine(DoPanelSlide(confirmDelete, questionShown, kSlideTime));
    if (confirmText) confirmText->SetText(Language::DeleteLevelQuestion());
    // The safe answer first.
    if (confirmFocus)
        if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(confirmFocus.get());
}

void SandboxScreen::ConfirmDeleteSelectedSBMission() {
    SandboxLevel* selected = SandboxLevel::selectedLevel();
    if (!selected) return;
    CTools::PlayOneShotbackward();
    // A file already gone deletes nothing; the list shows what is there all the same.
    PersistenData::DeleteLevelFile(selected->levelFileName());
    RefreshSandboxList();
    CloseDeleteSBLevelWindow();
}

// Drops the selection even when no question is open, so callers must be done with the selected
// level before they call this.
void SandboxScreen::CloseDeleteSBLevelWindow() {
    if (confirmDelete && confirmDelete->gameObject()->activeInHierarchy()) StartCoroutine(HideQuestionAfterSlide());
    SandboxLevel::selectedLevel(nullptr);
}

Routine SandboxScreen::HideQuestionAfterSlide() {
    // Holds its own reference across the wait, and the test after the slide covers a question
    // destroyed in the meantime.
    const Ref<RectTransform> question = confirmDelete;
    co_await DoPanelSlide(question, questionHidden, kSlideTime);
    // Out of the way of the keys too, unless it was asked again meanwhile.
    if (question && question->anchoredPosition() == questionHidden) question->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- the editor's panel

bool SandboxScreen::IsLevelEditorOpen() const { return customLevel && customLevel->activeSelf(); }

// Hides the editor at once, with no slide out. Since IsLevelEditorOpen reads this same active
// flag, CreateNewSBMission can open it again straight away.
void SandboxScreen::CloseLevelEditorPanel() {
    if (!customLevel) return;
    CTools::PlayOneShotforward();
    customLevel->SetActive(false);
}

}  // namespace bw
