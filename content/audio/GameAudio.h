// The game's music and interface sounds, made with the synthesiser. Clips are built on first use
// and shared afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bw {
class AudioClip;
class CTools;
}  // namespace bw

namespace bw::audio {

struct NamedClip {
    std::string name;
    std::shared_ptr<AudioClip> clip;
};

// The battle tracks, each with its name; a mission's music index points into this list. Builds and
// keeps every track: the game itself takes them one at a time through BattleMusic.
const std::vector<NamedClip>& BattleMusics();
// The battle tracks' names, in the same order.
const std::vector<std::string>& BattleMusicNames();
// One battle track (null past the end), built when first asked for and kept only while someone holds
// it: a battle has one playing, and the others need not take memory.
std::shared_ptr<AudioClip> BattleMusic(size_t index);
std::shared_ptr<AudioClip> MenuMusic();
// The phone build's background music, which its own music player plays.
std::shared_ptr<AudioClip> PhoneMusic();
std::shared_ptr<AudioClip> ClickForward();
std::shared_ptr<AudioClip> ClickBackward();
std::shared_ptr<AudioClip> WinSound();
std::shared_ptr<AudioClip> LoseSound();
std::shared_ptr<AudioClip> KillShotSound();
// A cut-scene cut short: a quick falling swish.
std::shared_ptr<AudioClip> SkipCutsceneSound();
// The delivery box: a thump as it lands, the creak of the lid, the walls falling open, a chime.
std::shared_ptr<AudioClip> DeliveryBoxSound();
// The Mix Machine at work: a motor hum rising, bubbling, a hiss of steam and a bell at the end.
std::shared_ptr<AudioClip> MixMachineSound();

// Gives the session controller its authored sounds (the result sounds and the like).
void ConfigureController(CTools& controller);

}  // namespace bw::audio
