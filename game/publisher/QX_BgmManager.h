// The publisher's own background music, with a switch and a volume that the preferences keep. One music
// plays at a time: the publisher's track stands in for the headquarters theme (and fills the front
// screen and the loadings, which have none), a battle keeps its battle track, and the switch turned off
// silences the game's music channel as well.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string_view>

namespace bw {

class AudioClip;
class AudioSource;
class Slider;
class Text;
class Toggle;

class QX_BgmManager : public Component {
public:
    QX_BgmManager() = default;
    QX_BgmManager(const QX_BgmManager&) = default;
    static constexpr const char* kObjectName = "QX_BGM Manager";
    static constexpr std::string_view BGM_TYPE = "BGM_TYPE";                // 1 on, 0 off
    static constexpr std::string_view BGM_VOLUME_TYPE = "BGM_VOLUME_TYPE";  // 0 to 10
    static constexpr int kDefaultVolume = 6;
    static QX_BgmManager* instance();

    std::shared_ptr<const AudioClip> _backGroundMusic;
    Ref<AudioSource> source;

    static void BGM_ON();
    static void BGM_OFF();
    // The stored volume (0 to 10) as the music's volume.
    static void SetVolume(int value);
    bool switchedOn() const { return switchedOn_; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Decides, once a frame, which of the two musics is heard.
    void KeepOneMusic();
    bool switchedOn_ = true;
};

// The switch and the volume slider of the settings.
class QX_MusicSetting : public Component {
public:
    QX_MusicSetting() = default;
    QX_MusicSetting(const QX_MusicSetting&) = default;
    Ref<Toggle> _BGMController;
    Ref<Slider> _volumeSlider;
    Ref<Text> _volumeValue;

protected:
    void Start() override;
};

}  // namespace bw
