/*
 * Binds a list entry to a stored level, tracks which entry is selected and hands the chosen level
 * to the battle. SetLevelData copies the record into the inherited starter fields, and PlayLevel
 * later passes those on to GameModeManager before the scene loads. One static reference holds the
 * selection for all entries, so changing it repaints both the old and the new button and switches
 * the menu's buttons. The button's normal colour has to be captured before the first highlight.
 */
#include "game/modes/SandboxLevel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/CTools.h"
#include "game/core/GameServices.h"
#include "game/localization/Language.h"
#include "game/modes/SandboxMenu.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/PersistenData.h"

namespace bw {

namespace {
const bool g_reset = StaticReset::Register("SandboxLevel", [] { SandboxLevel::ResetStatics(); });

SandboxMenu* Menu() { return SceneService<SandboxMenu>(); }
}  // namespace

void SandboxLevel::ResetStatics() { selected_ = nullptr; }

void SandboxLevel::Awake() {
    (void)g_reset;
    CaptureNormalColor();
}

void SandboxLevel::Start() { CaptureNormalColor(); }

void SandboxLevel::CaptureNormalColor() {
    // Runs from Awake, Start and ShowSelected, and the first success wins: a capture after
    // highlighting would store the highlight as the normal colour.
    if (normalColorCaptured_) return;
    if (const Button* button = GetComponent<Button>()) {
        normalColor = button->colors().normalColor;
        normalColorCaptured_ = true;
    }
}

// ---------------------------------------------------------------- the level shown

void SandboxLevel::SetLevelData(const SandboxLevelData& record) {
    levelData = record;
    waves = record.ondate;
    map = record.map;
    Debug::Log("地图数据" + std::string(PlacerStateTypeName(map)));
    maxWinPrize = 0;
    minWinPrize = 0;
    musicIndex = record.music_index;
    SetChildText(0, record.levelName);
    SetChildText(1, record.GetLevelInfoText());
    if (transform()->childCount() > 3) {
        // Child 3 is the shared marker; children 0 and 1 hold the name and the description.
        transform()->GetChild(3)->gameObject()->SetActive(record.uploaded);
    } else {
        Debug::LogWarningf("The level entry \"{}\" has no shared marker", name());
    }
}

void SandboxLevel::SetChildText(int child, const std::string& text) {
    Transform* found = transform()->childCount() > child ? transform()->GetChild(child) : nullptr;
    Text* label = found ? found->gameObject()->GetComponent<Text>() : nullptr;
    if (!label) {
        Debug::LogWarningf("The level entry \"{}\" has no text in child {}", name(), child);
        return;
    }
    label->SetText(text);
}

bool SandboxLevel::editable() const { return levelData.ownerID == PersistenData::ID; }

std::string SandboxLevel::levelFileName() const {
    return SandboxLevelData::MakeFileName(levelData.author, levelData.levelName);
}

// ---------------------------------------------------------------- selection

void SandboxLevel::selectedLevel(SandboxLevel* value) {
    // The old entry is restored first, so selecting the same entry again ends highlighted rather
    // than plain.
    if (SandboxLevel* previous = selected_.get()) previous->ShowDeselected();
    selected_ = value;
    if (value) {
        value->ShowSelected();
        if (SandboxMenu* menu = Menu()) menu->EnableSandboxLevelButtons(value->editable());
    } else if (SandboxMenu* menu = Menu()) {
        menu->DisableSandboxLevelButtons();
    }
}

void SandboxLevel::ShowSelected() {
    CaptureNormalColor();
    Button* button = GetComponent<Button>();
    if (!button) return;
    ColorBlock colors = button->colors();
    // The highlight takes the place of the resting colour, which keeps the entry marked once the
    // pointer leaves.
    colors.normalColor = colors.highlightedColor;
    button->SetColors(colors);
}

void SandboxLevel::ShowDeselected() {
    Button* button = GetComponent<Button>();
    if (!button) return;
    ColorBlock colors = button->colors();
    colors.normalColor = normalColor;
    button->SetColors(colors);
}

void SandboxLevel::PressButton() {
    if (SandboxMenu* menu = Menu()) {
        if (menu->IsLevelEditorOpen()) menu->CloseLevelEditorPanel();
        // Closing this window clears the selection, so it must come before selectedLevel(this);
        // the other way round the entry would lose its selection at once.
        menu->CloseDeleteSBLevelWindow();
    }
    selectedLevel(this);
}

// ---------------------------------------------------------------- playing

void SandboxLevel::PlayLevel() {
    if (starting) return;
    if (!PassesBattleEntryCheck()) return;
    // Set only after the entry check, so a refused attempt leaves the entry startable.
    starting = true;
    GameModeManager::gameMode = GameModeType::Sandbox;
    GameModeManager::waves = waves;
    Ondata::currentWave = 0;
    GameModeManager::playerSpawnPos = playerSpawnPos;
    GameModeManager::levelIndex = -1;
    GameModeManager::musicIndex = musicIndex;
    GameModeManager::winPrizeSP = 0;
    CTools::CloseAllMenus();
    const std::string scene = GetSceneName(map);
    if (scene.empty()) {
        // Nothing will load: the entry can be started again.
        starting = false;
        return;
    }
    CTools::StartLoadLevelAsync(scene);
    Debug::Log("map`  " + std::string(PlacerStateTypeName(map)));
}

}  // namespace bw
