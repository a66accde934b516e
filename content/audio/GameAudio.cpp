/*
 * Synthesises the game's music and sound effects in code and hands them out as shared clips. Songs
 * go through SongRenderer, while clicks and other effects are mixed from short tones, noises and
 * note sequences made by AudioSynth. Most clips are made on the first request and held in a
 * function-local static until the program ends, so that first call bears the cost of rendering.
 * BattleMusic holds its tracks only weakly, but once BattleMusics has run, its own list keeps all
 * of them alive. ConfigureController puts three of the clips on a controller.
 */
#include "content/audio/GameAudio.h"

#include "content/audio/SongRenderer.h"
#include "content/audio/Songs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "game/battle/CTools.h"

#include <array>
#include <future>
#include <mutex>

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
    // Two of the envelope values scale with the length, so that it fits clicks of different
    // lengths: for 0.07 s they are 0.028 and 0.035.
    body.envelope = {0.002f, seconds * 0.4f, 0.35f, seconds * 0.5f};
    ToneRecipe tick;
    tick.waveform = Waveform::Sine;
    // Twice the pitch the body ends on, so the tick sits an octave above it: 2700 for a glide that
    // ends at 1350.
    tick.frequency = to * 2.0f;
    tick.duration = 0.012f;
    tick.peak = 1.0f;
    tick.envelope = {0.001f, 0.004f, 0.3f, 0.007f};
    const std::array<MixPart, 2> parts{MixPart{synth.Tone(name + " body", body), 0.0f, 1.0f},
                                       MixPart{synth.Tone(name + " tick", tick), 0.0f, 0.25f}};
    return synth.Mix(name, parts, 0.55f);
}

}  // namespace

// The rendering tasks must not call this function, directly or otherwise: they run while its
// static is being built, and would wait on it for ever.
const std::vector<NamedClip>& BattleMusics() {
    // The tracks are independent pure computations: rendered side by side, the first call waits for the
    // slowest track rather than for all of them in turn (or renders in place where no thread can start).
    // Every clip here is built once per run and never changes, so there is no state to reset.
    static const std::vector<NamedClip> tracks = [] {
        const std::vector<std::string>& names = BattleMusicNames();
        std::vector<std::future<std::shared_ptr<AudioClip>>> rendering;
        for (size_t i = 0; i < names.size(); ++i)
            rendering.push_back(std::async(std::launch::async | std::launch::deferred, [i] { return BattleMusic(i); }));
        std::vector<NamedClip> out;
        // Results are collected by index, so a track stays with its name whatever order the tasks
        // finish in. If a task threw, get() rethrows here, the static stays unset and the next
        // call starts over.
        for (size_t i = 0; i < names.size(); ++i) out.push_back({names[i], rendering[i].get()});
        return out;
    }();
    return tracks;
}

// Reads the names without rendering anything. The order is that of Songs::Battle(), which
// BattleMusic indexes too, so a position in this list is a valid index there.
const std::vector<std::string>& BattleMusicNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Song& song : Songs::Battle()) out.push_back(song.name);
        return out;
    }();
    return names;
}

// Returns the track at this index, or null when the index is past the end. The clip lasts as long
// as some caller keeps the pointer, and callers that overlap share one clip.
std::shared_ptr<AudioClip> BattleMusic(size_t index) {
    static const std::vector<Song> songs = Songs::Battle();
    // Weak: a track nobody plays any more gives its samples back; the next battle that wants it makes
    // it again (the same samples, the synthesiser being exact). Locked because BattleMusics builds the
    // tracks side by side.
    static std::mutex lock;
    // Sized once from the songs and never resized, so the bounds check below covers both lists. It
    // has to be declared after songs, whose size it uses.
    static std::vector<std::weak_ptr<AudioClip>> made(songs.size());
    if (index >= songs.size()) return nullptr;
    {
        // Held only for the lookup and released before rendering. Keeping it during the render
        // would make the tracks of BattleMusics wait for one another.
        const std::lock_guard<std::mutex> hold(lock);
        if (auto clip = made[index].lock()) return clip;
    }
    std::shared_ptr<AudioClip> clip = SongRenderer::Render(songs[index]);
    // Two threads can both miss the lookup and render the same track. The later one finds the
    // stored clip here and drops its own, so both return the same object.
    const std::lock_guard<std::mutex> hold(lock);
    if (auto other = made[index].lock()) return other;  // made meanwhile on another thread
    made[index] = clip;
    return clip;
}

// Unlike a battle track, this clip is held by a strong pointer and is never rendered twice. The
// static's initialisation is thread-safe, so simultaneous first calls still make one clip.
std::shared_ptr<AudioClip> MenuMusic() {
    static const std::shared_ptr<AudioClip> clip = SongRenderer::Render(Songs::Menu());
    return clip;
}

std::shared_ptr<AudioClip> PhoneMusic() {
    static const std::shared_ptr<AudioClip> clip = SongRenderer::Render(Songs::Phone());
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

std::shared_ptr<AudioClip> SkipCutsceneSound() {
    static const std::shared_ptr<AudioClip> clip = [] {
        const AudioSynth synth(SongRenderer::kRate);
        NoiseRecipe swish;
        swish.duration = 0.28f;
        swish.peak = 1.0f;
        swish.brightness = 0.6f;
        swish.envelope = {0.01f, 0.1f, 0.4f, 0.15f};
        ToneRecipe drop;
        drop.waveform = Waveform::Triangle;
        drop.frequency = 1200.0f;
        drop.endFrequency = 300.0f;
        drop.duration = 0.22f;
        drop.peak = 1.0f;
        drop.envelope = {0.003f, 0.08f, 0.4f, 0.1f};
        // Both parts start together, and the noise outlasts the falling tone by 0.06 s.
        const std::array<MixPart, 2> parts{MixPart{synth.Noise("skip swish", swish), 0.0f, 0.5f},
                                           MixPart{synth.Tone("skip drop", drop), 0.0f, 0.8f}};
        return synth.Mix("skip_cutscene", parts, 0.5f);
    }();
    return clip;
}

std::shared_ptr<AudioClip> DeliveryBoxSound() {
    static const std::shared_ptr<AudioClip> clip = [] {
        const AudioSynth synth(SongRenderer::kRate);
        NoiseRecipe thump;
        thump.duration = 0.35f;
        thump.peak = 1.0f;
        thump.brightness = 0.08f;
        thump.envelope = {0.002f, 0.12f, 0.2f, 0.2f};
        ToneRecipe creak;
        creak.waveform = Waveform::Sawtooth;
        creak.frequency = 140.0f;
        creak.endFrequency = 210.0f;
        creak.duration = 0.7f;
        creak.peak = 0.6f;
        creak.envelope = {0.05f, 0.2f, 0.6f, 0.3f};
        // Copied after thump is filled in, so it keeps that length, peak and envelope; a later
        // change to thump alters the falling walls as well.
        NoiseRecipe fall = thump;
        fall.brightness = 0.2f;
        fall.seed = 7;
        SequenceRecipe chime;
        chime.waveform = Waveform::Sine;
        chime.envelope = {0.004f, 0.2f, 0.3f, 0.5f};
        chime.peak = 0.7f;
        // Four rising notes, started 0.12 s apart.
        for (const auto& [at, note] : {std::pair{0.0f, "C5"}, std::pair{0.12f, "E5"}, std::pair{0.24f, "G5"}, std::pair{0.36f, "C6"}})
            chime.notes.push_back({at, 0.7f, AudioSynth::NoteFrequency(note), 1.0f});
        // The parts are laid out in time: the thump ends at 0.37 s, the creak runs from 1.2 to
        // 1.9, and the walls fall at 2.1 and, more quietly, at 2.25. The second fall ends at 2.6,
        // just as the chime begins, so changing a length means moving the starts too.
        const std::array<MixPart, 5> parts{MixPart{synth.Noise("box thump", thump), 0.02f, 1.0f},
                                           MixPart{synth.Tone("box creak", creak), 1.2f, 0.35f},
                                           MixPart{synth.Noise("box walls", fall), 2.1f, 0.9f},
                                           MixPart{synth.Noise("box walls 2", fall), 2.25f, 0.7f},
                                           MixPart{synth.Sequence("box chime", chime), 2.6f, 0.6f}};
        return synth.Mix("animal_box", parts, 0.7f);
    }();
    return clip;
}

std::shared_ptr<AudioClip> MixMachineSound() {
    static const std::shared_ptr<AudioClip> clip = [] {
        const AudioSynth synth(SongRenderer::kRate);
        ToneRecipe hum;
        hum.waveform = Waveform::Square;
        hum.frequency = 55.0f;
        hum.endFrequency = 110.0f;
        hum.duration = 4.2f;
        hum.peak = 0.5f;
        hum.envelope = {0.4f, 0.5f, 0.8f, 0.6f};
        SequenceRecipe bubbles;
        bubbles.waveform = Waveform::Sine;
        bubbles.envelope = {0.003f, 0.05f, 0.2f, 0.06f};
        bubbles.peak = 0.6f;
        // Steps of 7 modulo 12 go 0, 7, 2, 9, 4 and so on, reaching all twelve semitones before
        // repeating at i = 12. The last bubble starts at 3.49 s, and the final value climbs from
        // 0.6 to 0.94.
        for (int i = 0; i < 18; ++i)
            bubbles.notes.push_back({0.6f + 0.17f * static_cast<float>(i), 0.1f,
                                     AudioSynth::NoteFrequency(72 + (i * 7) % 12), 0.6f + 0.02f * static_cast<float>(i)});
        NoiseRecipe steam;
        steam.duration = 0.9f;
        steam.peak = 1.0f;
        steam.brightness = 0.9f;
        steam.envelope = {0.05f, 0.3f, 0.5f, 0.4f};
        ToneRecipe bell;
        bell.waveform = Waveform::Sine;
        bell.frequency = AudioSynth::NoteFrequency("A5");
        bell.duration = 1.0f;
        bell.peak = 1.0f;
        bell.envelope = {0.002f, 0.3f, 0.2f, 0.6f};
        // The steam starts at 3.3 s and ends at 4.2 together with the hum. The bell comes in at
        // 4.1, just before both stop, and rings on alone.
        const std::array<MixPart, 4> parts{MixPart{synth.Tone("machine hum", hum), 0.0f, 0.4f},
                                           MixPart{synth.Sequence("machine bubbles", bubbles), 0.0f, 0.5f},
                                           MixPart{synth.Noise("machine steam", steam), 3.3f, 0.45f},
                                           MixPart{synth.Tone("machine bell", bell), 4.1f, 0.5f}};
        return synth.Mix("mix_machine", parts, 0.7f);
    }();
    return clip;
}

// Overwrites whatever these three fields held. The first call renders the clips, and later
// controllers get the same shared ones.
void ConfigureController(CTools& controller) {
    controller.skip_cutscene = SkipCutsceneSound();
    controller.win_battle_sound = WinSound();
    controller.lose_battle_sound = LoseSound();
}

}  // namespace bw::audio
