// The session controller's pause menu and settings, its two audio channels and the music.
#include "game/battle/CTools.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameServices.h"
#include "game/core/HeadquartersLink.h"
#include "game/localization/Language.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/PersistenData.h"

#include <cmath>

namespace bw {

namespace {
constexpr float kEffectsVolume = 0.7f;
constexpr float kMusicStartFactor = 0.7f;  // the music channel starts at musicLimiter x this
constexpr float kUnsavedMusicVolume = 0.8f;
constexpr float kSaveInterval = 5.0f;  // closing the menu again within this many game seconds does not save

// The two channels, made on the controller's object on first use, and the fade count: a newer fade or
// track ends the older fade. They belong to the World.
struct AudioChannels {
    Ref<AudioSource> music;
    Ref<AudioSource> effects;
    int fadeGeneration = 0;
};
Ref<AudioSource>& MusicChannel() { return WorldField<&AudioChannels::music>::get(); }
Ref<AudioSource>& EffectsChannel() { return WorldField<&AudioChannels::effects>::get(); }
int& FadeGeneration() { return WorldField<&AudioChannels::fadeGeneration>::get(); }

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

float SavedMusicVolume() {
    return PersistenData::settings ? PersistenData::settings->musicVolume : kUnsavedMusicVolume;
}

bool InHeadquarters() {
    if (HeadquartersLink* headquarters = SceneService<HeadquartersLink>()) return headquarters->HasHeadquartersCamera();
    const Scene* scene = SceneManager::GetActiveScene();
    return scene && scene->name() == "menu";
}

void SetHeadquartersMenu(bool enabled) {
    if (HeadquartersLink* headquarters = SceneService<HeadquartersLink>()) headquarters->SetMenuEnabled(enabled);
}

AudioSource* MakeChannel(Ref<AudioSource>& channel, bool loop, float volume) {
    if (channel) return channel.get();
    CTools* tools = CTools::instance();
    if (!tools) return nullptr;
    auto* source = tools->gameObject()->AddComponent<AudioSource>();
    source->SetLoop(loop);
    source->SetPlayOnAwake(false);
    source->SetVolume(volume);
    channel = source;
    return source;
}

void OpenPause(GameObject* panel) {
    if (panel)
        panel->SetActive(true);
    else
        Debug::LogError("Error: the overlay has no \"PausePanel\"");
    CTools::PlayOneShotforward();
    if (GameObject* goToMenu = PanelChild(panel, "goToMenu")) goToMenu->SetActive(!InHeadquarters());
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
        CTools::UpdateAudioSettings();
        AudioSource* music = CTools::audioSource();
        if (PersistenData::settings && music) PersistenData::settings->musicVolume = music->volume();
    }
    const float now = Time::time();
    if (now > static_cast<float>(CTools::currentTime) + kSaveInterval && PersistenData::settings) {
        PersistenData::SaveSettings();
        CTools::currentTime = static_cast<int>(now);
    }
}
}  // namespace

// ---------------------------------------------------------------- pause menu

GameObject* CTools::PausePanel() {
    GameObject* root = GameObject::Find("Canvas");
    if (!root) return nullptr;
    Transform* panel = root->transform()->Find("PausePanel");
    return panel ? panel->gameObject() : nullptr;
}

void CTools::setPauseLCL(bool pause) { setPauseLCLState(pause); }

void CTools::setPauseLCLState(bool pause) {
    // Nothing may freeze the clock while a scene is being loaded.
    if (loadingState) pause = false;
    const bool wasOpen = isPaused;
    isPaused = pause;
    GameObject* panel = PausePanel();
    if (pause)
        OpenPause(panel);
    else
        ClosePause(panel, wasOpen);
}

void CTools::UpdateAudioSettings() {
    GameObject* panel = PausePanel();
    if (auto* master = PanelPart<Slider>(panel, "SETTINGS/global_volume")) AudioListener::SetVolume(master->value());
    auto* music = PanelPart<Slider>(panel, "SETTINGS/music_volume");
    AudioSource* channel = audioSource();
    if (music && channel) channel->SetVolume(music->value() * musicLimiter);
}

void CTools::setShowGUILCL(const Toggle* toggle) {
    if (toggle) guiState = toggle->isOn();
}

void CTools::setAnimsEnabledLCL(const Toggle* toggle) {
    if (toggle) animationsON = toggle->isOn();
}

void CTools::enableControllerLCL(const Toggle*) { EventManager::InvokByMethodName("LanguageUpdated"); }

void CTools::DropdownChangeLanguage(const Dropdown* dropdown) {
    if (dropdown) Language::currentlanguage(static_cast<LanguageType>(dropdown->value()));
}

void CTools::SetCurrentLanguage() {
    if (auto* language = PanelPart<Dropdown>(PausePanel(), "SETTINGS/Language")) {
        language->SetValueWithoutNotify(static_cast<int>(Language::currentlanguage()));
    }
}

// ---------------------------------------------------------------- channels

AudioSource* CTools::audioSource() { return MakeChannel(MusicChannel(), true, musicLimiter * kMusicStartFactor); }

AudioSource* CTools::effectsSource() {
    AudioSource* channel = MakeChannel(EffectsChannel(), false, kEffectsVolume);
    // Menu clicks go on while the listener is paused.
    if (channel) channel->SetIgnoreListenerPause(true);
    return channel;
}

void CTools::PlayEffectSound(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (AudioSource* channel = effectsSource()) channel->PlayOneShot(clip);
}

void CTools::SyncControllerToggle() {
    if (auto* toggle = PanelPart<Toggle>(PausePanel(), "SETTINGS/enable_controller"))
        toggle->SetIsOnWithoutNotify(false);
}

void CTools::PlayOneShotforward() {
    const CTools* tools = instance();
    AudioSource* channel = effectsSource();
    if (tools && channel && tools->click_forward) channel->PlayOneShot(tools->click_forward);
}

void CTools::PlayOneShotbackward() {
    const CTools* tools = instance();
    AudioSource* channel = effectsSource();
    if (tools && channel && tools->click_backward) channel->PlayOneShot(tools->click_backward);
}

// ---------------------------------------------------------------- music

void CTools::PlayMusic(int index) {
    if (index < 0 || index >= static_cast<int>(musics.size())) {
        PlayMusicRandom();
        return;
    }
    PlauMusicByClip(musics[static_cast<size_t>(index)].clip);
}

void CTools::PlayMusicRandom() {
    if (musics.empty()) {
        Debug::LogWarning("No battle music to play");
        return;
    }
    PlauMusicByClip(musics[static_cast<size_t>(Random::Range(0, static_cast<int>(musics.size())))].clip);
}

void CTools::PlauMusicByClip(std::shared_ptr<AudioClip> clip) {
    musicFading = false;
    ++FadeGeneration();
    AudioSource* channel = audioSource();
    if (!channel) return;
    channel->Stop();
    if (!clip) {
        Debug::LogWarning("No music clip to play");
        return;
    }
    channel->SetClip(std::move(clip));
    musicvolume = 1.0f;
    channel->SetVolume(musicvolume * SavedMusicVolume() * musicLimiter);
    channel->SetLoop(true);
    channel->Play();
}

void CTools::SetMusicVolum(float duration) { StartCoroutine(FadeOutMusic(duration)); }

Routine CTools::FadeOutMusic(float duration) {
    musicFading = true;
    const int generation = ++FadeGeneration();
    auto current = [generation] { return musicFading && generation == FadeGeneration(); };
    const float start = musicvolume;
    float elapsed = 0.0f;
    while (elapsed < duration && current()) {
        musicvolume = start + (0.0f - start) * elapsed / duration;
        if (AudioSource* channel = audioSource()) channel->SetVolume(musicLimiter * musicvolume * SavedMusicVolume());
        elapsed += Time::deltaTime();
        co_await WaitForEndOfFrame();
    }
    // A track started meanwhile cleared the flag and keeps playing.
    if (!current()) co_return;
    musicvolume = 0.0f;
    if (AudioSource* channel = audioSource()) {
        channel->SetVolume(0.0f);
        channel->Stop();
    }
    musicFading = false;
}

}  // namespace bw
