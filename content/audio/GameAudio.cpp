#include "content/audio/GameAudio.h"

namespace bw::audio {

const std::vector<NamedClip>& BattleMusics() {
    static const std::vector<NamedClip> none;
    return none;
}
std::shared_ptr<AudioClip> MenuMusic() { return nullptr; }
std::shared_ptr<AudioClip> ClickForward() { return nullptr; }
std::shared_ptr<AudioClip> ClickBackward() { return nullptr; }
std::shared_ptr<AudioClip> WinSound() { return nullptr; }
std::shared_ptr<AudioClip> LoseSound() { return nullptr; }
std::shared_ptr<AudioClip> KillShotSound() { return nullptr; }
void ConfigureController(CTools&) {}

}  // namespace bw::audio
