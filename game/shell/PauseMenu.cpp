/*
 * Opens and closes the pause panel and carries settings between its controls and the game.
 * SetPaused is the way in: it records the new state in CTools::isPaused, looks the panel up and
 * hands it to OpenPause or ClosePause. Controls are found by path on each call and not cached, so
 * a missing one skips its own step while the rest still runs. Opening holds the clock under
 * kPauseMenuHold and closing releases that same hold.
 */
#include "game/shell/PauseMenu.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CTools.h"
#include "game/core/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameServices.h"
#include "game/core/HeadquartersLink.h"
#include "game/localization/Language.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/PersistenData.h"

namespace bw {

namespace {
constexpr float kSaveInterval = 5.0f;  // closing the menu again within this many game seconds does not save

// Null stands for no panel, no element at the path or no component T on it, so callers need just
// one test.
template <class T>
T* PanelPart(GameObject* panel, std::string_view path) {
    if (!panel) return nullptr;
    Transform* part = panel->transform()->Find(path);
    return part ? part->gameObject()->GetComponent<T>() : nullptr;
}

GameObject* PanelChild(GameObject* panel, std::string_view path) {
    if (!panel) return nullptr;
    Transform* part = panel->transform()->Find(path);
    return part ? part->gameObject() : nullptr;
}

// Where the scene has a headquarters link, its answer is final; the scene name decides only
// without one.
bool InHeadquarters() {
    if (HeadquartersLink* headquarters = SceneService<HeadquartersLink>()) return headquarters->HasHeadquartersCamera();
    const Scene* scene = SceneManager::GetActiveScene();
    return scene && scene->name() == "menu";
}

void SetHeadquartersMenu(bool enabled) {
    if (HeadquartersLink* headquarters = SceneService<HeadquartersLink>()) headquarters->SetMenuEnabled(enabled);
}

void OpenPause(GameObject* panel) {
    if (panel)
        panel->SetActive(true);
    else
        Debug::LogError("Error: the overlay has no \"PausePanel\"");
    CTools::PlayOneShotforward();
    if (GameObject* goToMenu = PanelChild(panel, "goToMenu")) goToMenu->SetActive(!InHeadquarters());
    // The stored volume is the channel's, already multiplied by the limiter, so it is divided back
    // for the slider. With a limiter of 0.5, a slider at 0.8 stores 0.4 and comes back as 0.8.
    if (auto* music = PanelPart<Slider>(panel, "SETTINGS/music_volume"); music && PersistenData::settings) {
        music->SetValueWithoutNotify(PersistenData::settings->musicVolume / CTools::musicLimiter);
    }
    if (auto* master = PanelPart<Slider>(panel, "SETTINGS/global_volume")) {
        master->SetValueWithoutNotify(AudioListener::volume());
    }
    if (auto* language = PanelPart<Dropdown>(panel, "SETTINGS/Language"); language && language->IsExpanded()) {
        language->Hide();
    }
    Cursor::SetVisible(true);
    Cursor::SetLockState(CursorLockMode::None);
    // A multiplayer game runs on behind the menu, so no hold is taken there.
    if (!GameModeManager::isMultiplayer()) GameClock::Hold(kPauseMenuHold);
    SetHeadquartersMenu(false);
    if (EventSystem* events = EventSystem::current()) {
        if (GameObject* resume = PanelChild(panel, "resume")) events->SetSelectedGameObject(resume);
    }
}

void ClosePause(GameObject* panel, bool wasOpen) {
    if (panel)
        panel->SetActive(false);
    else
        Debug::LogError("Error: the overlay has no \"PausePanel\"");
    CTools::PlayOneShotbackward();
    // Time goes on only once no other panel holds it still, at the scale it would run at by then (a slow
    // motion still under way goes on); a menu closed without having held time frees a clock nobody holds.
    GameClock::Release(kPauseMenuHold);
    if (!GameClock::Held()) GameClock::Run(GameClock::runningScale());
    SetHeadquartersMenu(true);
    // Every loading closes the menu. A panel not opened in this scene still shows its built-in
    // values, not the player's, and applying them would overwrite the volumes the player chose.
    if (wasOpen) {
        // The sliders are applied before the channel's volume is read back; in the other order the
        // settings would keep the volume from before the change.
        CTools::UpdateAudioSettings();
        AudioSource* music = CTools::audioSource();
        if (PersistenData::settings && music) PersistenData::settings->musicVolume = music->volume();
    }
    const float now = Time::time();
    // The time of the last save is kept in whole seconds: a save at 12.7 is stored as 12, so the
    // next one needs a time above 17. A close that comes too early still leaves the new volume in
    // the settings in memory, for a later save to write.
    if (now > static_cast<float>(CTools::currentTime) + kSaveInterval && PersistenData::settings) {
        PersistenData::SaveSettings();
        CTools::currentTime = static_cast<int>(now);
    }
}
}  // namespace

GameObject* PauseMenu::PausePanel() {
    GameObject* root = GameObject::Find("Canvas");
    if (!root) return nullptr;
    Transform* panel = root->transform()->Find("PausePanel");
    return panel ? panel->gameObject() : nullptr;
}

void PauseMenu::SetPaused(bool pause) {
    // Nothing may freeze the clock while a scene is being loaded.
    if (CTools::loadingState) pause = false;
    // Read before isPaused is overwritten, since ClosePause must know whether the panel was really
    // open. A close request on a closed menu still runs the rest of ClosePause.
    const bool wasOpen = CTools::isPaused;
    CTools::isPaused = pause;
    GameObject* panel = PausePanel();
    if (pause)
        OpenPause(panel);
    else
        ClosePause(panel, wasOpen);
}

// The two sliders work independently, and without a panel both volumes stay as they are. The music
// value written here is what ClosePause reads back from the channel.
void PauseMenu::UpdateAudioSettings() {
    GameObject* panel = PausePanel();
    if (auto* master = PanelPart<Slider>(panel, "SETTINGS/global_volume")) AudioListener::SetVolume(master->value());
    auto* music = PanelPart<Slider>(panel, "SETTINGS/music_volume");
    AudioSource* channel = CTools::audioSource();
    if (music && channel) channel->SetVolume(music->value() * CTools::musicLimiter);
}

void PauseMenu::SetShowGUI(const Toggle* toggle) {
    if (toggle) CTools::guiState = toggle->isOn();
}

void PauseMenu::SetAnimationsEnabled(const Toggle* toggle) {
    if (toggle) CTools::animationsON = toggle->isOn();
}

void PauseMenu::EnableController(const Toggle*) { EventManager::InvokByMethodName("LanguageUpdated"); }

void PauseMenu::ChangeLanguage(const Dropdown* dropdown) {
    // The list position is used directly as the enum value, and SetCurrentLanguage does the
    // reverse. The entries must therefore stay in the order of LanguageType's values.
    if (dropdown) Language::currentlanguage(static_cast<LanguageType>(dropdown->value()));
}

void PauseMenu::SetCurrentLanguage() {
    if (auto* language = PanelPart<Dropdown>(PausePanel(), "SETTINGS/Language")) {
        language->SetValueWithoutNotify(static_cast<int>(Language::currentlanguage()));
    }
}

void PauseMenu::SyncControllerToggle() {
    if (auto* toggle = PanelPart<Toggle>(PausePanel(), "SETTINGS/enable_controller"))
        toggle->SetIsOnWithoutNotify(false);
}

}  // namespace bw
