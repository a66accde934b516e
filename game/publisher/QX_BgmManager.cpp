/*
 * Plays a looping track of its own beside the game's music source and settles each frame which of
 * the two is heard. The switch and the volume live in the preferences; the static setters write
 * them first and then change the sole instance if there is one, so a setting made without a
 * manager takes effect when one starts. KeepOneMusic is the one place that weighs the switch, the
 * own track and the game's clip. The settings component only shows the stored values and calls the
 * setters.
 */
#include "game/publisher/QX_BgmManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CTools.h"
#include "game/publisher/SoleInstance.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bw {

namespace {
// A stored value outside the range is pulled back into it, so 14 reads as 10.
int StoredVolume() { return std::clamp(PlayerPrefs::GetInt(QX_BgmManager::BGM_VOLUME_TYPE, QX_BgmManager::kDefaultVolume), 0, 10); }
}  // namespace

QX_BgmManager* QX_BgmManager::instance() { return SoleInstance<QX_BgmManager>(); }

void QX_BgmManager::Awake() {
    if (!ClaimSole(this)) return;
    SceneManager::DontDestroyOnLoad(gameObject());
    source = gameObject()->GetComponent<AudioSource>();
    if (!source) source = gameObject()->AddComponent<AudioSource>();
    source->SetLoop(true);
    source->SetIgnoreListenerPause(true);
    source->SetPlayOnAwake(false);
}

void QX_BgmManager::OnDestroy() {
    // A component that is not the sole instance must not unmute the game's source, which the real
    // one still governs.
    if (instance() != this) return;
    ReleaseSole(this);
    // The game's own music is heard again once nothing stands in for it.
    if (CTools::Find())
        if (AudioSource* game = CTools::audioSource()) game->SetMute(false);
}

void QX_BgmManager::LateUpdate() { KeepOneMusic(); }

void QX_BgmManager::KeepOneMusic() {
    if (!source) return;
    const CTools* tools = CTools::Find();
    AudioSource* game = tools ? CTools::audioSource() : nullptr;
    const bool hasTrack = source->clip() != nullptr;
    // Only a playing clip other than the menu theme counts as a battle track; a stopped source or
    // the menu theme leaves the own track free to play.
    const bool battleTrack = game && game->isPlaying() && game->clip() && game->clip() != tools->menuMusic;
    // With the switch on and a track set, the menu theme is muted and a battle track is heard.
    // With no track the game's source stays audible, and with the switch off it is muted in either
    // case.
    if (game) game->SetMute(!switchedOn_ || (hasTrack && !battleTrack));
    const bool play = switchedOn_ && hasTrack && !battleTrack;
    if (play && !source->isPlaying())
        source->Play();
    else if (!play && source->isPlaying())
        source->Pause();
}

void QX_BgmManager::Start() {
    // The clip and volume are set before the switch is applied, because BGM_ON decides at once
    // whether there is a track to play.
    if (_backGroundMusic && source) source->SetClip(_backGroundMusic);
    if (source) source->SetVolume(static_cast<float>(StoredVolume()) / 10.0f);
    // A preference never stored counts as on.
    if (PlayerPrefs::GetInt(BGM_TYPE, 1) == 1)
        BGM_ON();
    else
        BGM_OFF();
}

void QX_BgmManager::BGM_ON() {
    Debug::Log("BGM 开启");
    PlayerPrefs::SetInt(BGM_TYPE, 1);
    PlayerPrefs::Save();
    if (QX_BgmManager* manager = instance()) {
        manager->switchedOn_ = true;
        manager->KeepOneMusic();
    }
}

void QX_BgmManager::BGM_OFF() {
    Debug::Log("BGM 关闭");
    PlayerPrefs::SetInt(BGM_TYPE, 0);
    PlayerPrefs::Save();
    if (QX_BgmManager* manager = instance(); manager && manager->source) {
        manager->switchedOn_ = false;
        manager->source->Pause();
        manager->KeepOneMusic();
    }
}

void QX_BgmManager::SetVolume(int value) {
    // The clamped value is what gets stored: 12 becomes 10 and sounds at 1.0, while 7 sounds at
    // 0.7.
    value = std::clamp(value, 0, 10);
    PlayerPrefs::SetInt(BGM_VOLUME_TYPE, value);
    PlayerPrefs::Save();
    if (QX_BgmManager* manager = instance(); manager && manager->source)
        manager->source->SetVolume(static_cast<float>(value) / 10.0f);
}

void QX_MusicSetting::Start() {
    if (!QX_BgmManager::instance()) return;
    Ref<QX_MusicSetting> self = this;
    if (_BGMController) {
        // Set without notifying, and before the listener exists, so showing the stored state does
        // not count as a switch by the player.
        _BGMController->SetIsOnWithoutNotify(PlayerPrefs::GetInt(QX_BgmManager::BGM_TYPE, 1) == 1);
        _BGMController->onValueChanged.AddListener([](bool on) {
            if (on)
                QX_BgmManager::BGM_ON();
            else
                QX_BgmManager::BGM_OFF();
        });
    }
    if (_volumeSlider) {
        _volumeSlider->SetMinValue(0.0f);
        _volumeSlider->SetMaxValue(10.0f);
        _volumeSlider->SetWholeNumbers(true);
        _volumeSlider->SetValueWithoutNotify(static_cast<float>(StoredVolume()));
        if (_volumeValue) _volumeValue->SetText("音量：" + std::to_string(StoredVolume()));
        _volumeSlider->onValueChanged.AddListener([self](float value) {
            // Rounded, since a plain cast would turn 6.9999 into 6.
            const int whole = static_cast<int>(std::lround(value));
            QX_BgmManager::SetVolume(whole);
            // The label belongs to this component, which may be gone when the slider moves; the
            // volume is stored all the same.
            if (self && self->_volumeValue) self->_volumeValue->SetText("音量：" + std::to_string(whole));
        });
    }
}

}  // namespace bw
