#include "content/audio/GameAudio.h"

#include "content/audio/SongRenderer.h"
#include "content/audio/Songs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "game/battle/CTools.h"

#include <array>
#include <future>

namespace bw::audio {

namespace {

// A short interface blip: a soft tone gliding between two pitches with a tiny bright tick on top.
std::shared_ptr<AudioClip> Click(const std::string& name, float from, float to, float seconds) {
    const AudioSynth synth(SongRenderer::kRate);
    ToneRecipe body;
    body.waveform = Waveform::Triangle;
    body.frequency = from;
    body.endFrequency = to;
    body.duration = seconds;
    body.peak = 1.0f;
    body.envelope = {0.002f, seconds * 0.4f, 0.35f, seconds * 0.5f};
    ToneRecipe tick;
    tick.waveform = Waveform::Sine;
    tick.frequency = to * 2.0f;
    tick.duration = 0.012f;
    tick.peak = 1.0f;
    tick.envelope = {0.001f, 0.004f, 0.3f, 0.007f};
    const std::array<MixPart, 2> parts{MixPart{synth.Tone(name + " body", body), 0.0f, 1.0f},
                                       MixPart{synth.Tone(name + " tick", tick), 0.0f, 0.25f}};
    return synth.Mix(name, parts, 0.55f);
}

}  // namespace

const std::vector<NamedClip>& BattleMusics() {
    // The tracks are independent pure computations: rendered side by side, the first call waits for the
    // slowest track rather than for all of them in turn (or renders in place where no thread can start).
    // Every clip here is built once per run and never changes, so there is no state to reset.
    static const std::vector<NamedClip> tracks = [] {
        const std::vector<Song> songs = Songs::Battle();
        std::vector<std::future<std::shared_ptr<AudioClip>>> rendering;
        for (const Song& song : songs) {
            rendering.push_back(
                std::async(std::launch::async | std::launch::deferred, [&song] { return SongRenderer::Render(song); }));
        }
        std::vector<NamedClip> out;
        for (size_t i = 0; i < songs.size(); ++i) out.push_back({songs[i].name, rendering[i].get()});
        return out;
    }();
    return tracks;
}

std::shared_ptr<AudioClip> MenuMusic() {
    static const std::shared_ptr<AudioClip> clip = SongRenderer::Render(Songs::Menu());
    return clip;
}

std::shared_ptr<AudioClip> ClickForward() {
    static const std::shared_ptr<AudioClip> clip = Click("click_forward", 900.0f, 1350.0f, 0.07f);
    return clip;
}

std::shared_ptr<AudioClip> ClickBackward() {
    static const std::shared_ptr<AudioClip> clip = Click("click_backward", 1000.0f, 620.0f, 0.08f);
    return clip;
}

std::shared_ptr<AudioClip> WinSound() {
    static const std::shared_ptr<AudioClip> clip = SongRenderer::Render(Songs::Victory());
    return clip;
}

std::shared_ptr<AudioClip> LoseSound() {
    static const std::shared_ptr<AudioClip> clip = SongRenderer::Render(Songs::Defeat());
    return clip;
}

std::shared_ptr<AudioClip> KillShotSound() {
    static const std::shared_ptr<AudioClip> clip = SongRenderer::Render(Songs::KillShot());
    return clip;
}

void ConfigureController(CTools& controller) {
    controller.win_battle_sound = WinSound();
    controller.lose_battle_sound = LoseSound();
}

}  // namespace bw::audio
