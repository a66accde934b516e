/*
 * Checks the game's music and sound effects by measuring their samples instead of comparing them
 * with stored recordings. Music() and Sounds() gather the clips under names, and ClipMeasure turns
 * each into figures that are held to limits. Below that level, single voices and tiny scores are
 * rendered and their pitch is recovered by Period(), which matches a wave with a delayed copy of
 * itself. The score tests also read the log of the fixture's world, where the renderer reports
 * mistakes in the notation.
 */
#include "content/audio/GameAudio.h"
#include "content/audio/SongRenderer.h"
#include "content/audio/Songs.h"
#include "content/audio/Voices.h"
#include "engine/audio/AudioClip.h"
#include "game/battle/CTools.h"
#include "support/HeadlessWorld.h"
#include "tests/content/audio/ClipMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::ClipMeasure;
using test::WorldTest;

// Pairs a clip with a label, which serves as the trace in failure messages and as the file name
// when clips are written out.
struct Named {
    std::string name;
    std::shared_ptr<AudioClip> clip;
};

std::vector<Named> Music() {
    std::vector<Named> out;
    for (const audio::NamedClip& track : audio::BattleMusics()) out.push_back({track.name, track.clip});
    out.push_back({"menu", audio::MenuMusic()});
    out.push_back({"phone", audio::PhoneMusic()});
    return out;
}

// The order matters: the bounds array in the sound test is matched to this list by index.
std::vector<Named> Sounds() {
    return {{"click_forward", audio::ClickForward()},
            {"click_backward", audio::ClickBackward()},
            {"win", audio::WinSound()},
            {"lose", audio::LoseSound()},
            {"kill shot", audio::KillShotSound()}};
}

// Target loudness of the music, the same for every track so that a change of track never jumps.
constexpr float kMusicRms = 0.14f;

using GameAudioMusicTest = WorldTest;

TEST_F(GameAudioMusicTest, TracksAreNamedDistinctlyAndLastHalfAMinuteToAMinute) {
    const auto& tracks = audio::BattleMusics();
    ASSERT_GE(tracks.size(), 4u);
    ASSERT_LE(tracks.size(), 6u);
    std::set<std::string> names;
    // Holds raw addresses, so the same clip offered under two names is caught even though the
    // names differ.
    std::set<const AudioClip*> clips;
    for (const Named& track : Music()) {
        SCOPED_TRACE(track.name);
        ASSERT_NE(track.clip, nullptr);
        EXPECT_FALSE(track.name.empty());
        EXPECT_TRUE(names.insert(track.name).second) << "two tracks share a name";
        EXPECT_TRUE(clips.insert(track.clip.get()).second);
        EXPECT_GE(track.clip->length(), 30.0f);
        EXPECT_LE(track.clip->length(), 60.0f);
        EXPECT_EQ(track.clip->channels(), 1);
    }
    // Built once and shared.
    EXPECT_EQ(&audio::BattleMusics(), &tracks);
    // Compares the pointers of two separate calls, so a clip rebuilt on each call would fail even
    // if it sounded the same.
    EXPECT_EQ(audio::MenuMusic(), audio::MenuMusic());
    EXPECT_EQ(audio::BattleMusics()[0].clip->name(), tracks[0].name);
}

TEST_F(GameAudioMusicTest, ATrackTakenAloneIsTheSameTrack) {
    const auto& names = audio::BattleMusicNames();
    const auto& tracks = audio::BattleMusics();
    ASSERT_EQ(names.size(), tracks.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(names[i], tracks[i].name);
        const std::shared_ptr<AudioClip> alone = audio::BattleMusic(i);
        ASSERT_NE(alone, nullptr);
        // The list in tracks keeps its clips alive here, so asking for one track by index must
        // hand back that same object and not render a second one.
        EXPECT_EQ(alone, tracks[i].clip) << "one clip while held";
        EXPECT_EQ(alone->name(), names[i]);
    }
    // An index one past the last track must give null.
    EXPECT_EQ(audio::BattleMusic(names.size()), nullptr);
}

TEST_F(GameAudioMusicTest, EveryTrackIsEvenlyLoudCleanAndLoopsWithoutASeam) {
    for (const Named& track : Music()) {
        ASSERT_NE(track.clip, nullptr) << track.name;
        const ClipMeasure m = ClipMeasure::Of(*track.clip);
        SCOPED_TRACE(track.name + ": " + m.Describe());
        EXPECT_TRUE(m.finite);
        EXPECT_LE(m.peak, 0.9f) << "too close to clipping";
        // Allows 12 % either way, so the RMS must lie between about 0.123 and 0.157.
        EXPECT_NEAR(m.rms, kMusicRms, kMusicRms * 0.12f) << "louder or quieter than the other tracks";
        EXPECT_LT(std::fabs(m.mean), 0.002f) << "offset from zero";
        EXPECT_LT(m.seamRatio, 4.0f) << "clicks where the loop wraps";
        // With the limit below this allows the last second to be anything from a third of the
        // first second's loudness to three times it.
        EXPECT_GT(m.seamLoudness, 0.33f) << "drops at the loop";
        EXPECT_LT(m.seamLoudness, 3.0f) << "jumps at the loop";
        EXPECT_GT(m.quietestWindow, 0.1f) << "falls silent somewhere";
        EXPECT_LT(m.brightness, 0.6f) << "harsh";
    }
}

TEST_F(GameAudioMusicTest, TheSeamMeasureCatchesMusicCutAtAnArbitraryPoint) {
    // Guards the loop check above: the calm menu theme cut short clicks at its new seam far more often
    // than not (a cut that lands where the wave happens to meet itself again stays smooth).
    const auto& full = *audio::MenuMusic();
    int clicks = 0;
    constexpr int kCuts = 20;
    for (int i = 0; i < kCuts; ++i) {
        // The cuts start a third of the way in and lie 26021 frames apart, so the last is 494399
        // frames after the first. It must still fall inside the track, since subspan may not ask
        // for more than there is; the menu theme therefore needs roughly 741600 frames.
        const int cut = full.samples() / 3 + i * 26021;
        auto shortened = AudioClip::Create("cut", cut, 1, full.frequency());
        ASSERT_TRUE(shortened->SetData(full.data().subspan(0, static_cast<size_t>(cut)), 0));
        // Uses the same limit of 4 that the tracks must stay under, so both tests have to change
        // together.
        if (ClipMeasure::Of(*shortened).seamRatio >= 4.0f) ++clicks;
    }
    EXPECT_GE(clicks, kCuts / 2);
}

TEST_F(GameAudioMusicTest, ScoresPlayWithoutMistakes) {
    std::vector<audio::Song> songs = audio::Songs::Battle();
    songs.push_back(audio::Songs::Menu());
    songs.push_back(audio::Songs::Phone());
    songs.push_back(audio::Songs::Victory());
    songs.push_back(audio::Songs::Defeat());
    songs.push_back(audio::Songs::KillShot());
    for (const audio::Song& song : songs) {
        SCOPED_TRACE(song.name);
        // The log is emptied for each song, so a warning counts against the song that caused it
        // and not the ones after it.
        world.log().Clear();
        const auto clip = audio::SongRenderer::Render(song);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(world.log().Count(LogLevel::Warning) + world.log().Count(LogLevel::Error), 0);
        const float bars = audio::SongRenderer::Length(song);
        // A looping song must last exactly as long as its bars, or it would lose time at each
        // repeat. One that does not loop gets its tail added after the last bar.
        EXPECT_NEAR(clip->length(), song.loop ? bars : bars + song.tail, 0.001f);
    }
}

// The period (in frames) at which the note best matches itself: its pitch, for a tuned voice.
double Period(const std::vector<float>& note, size_t from, size_t span, int minLag, int maxLag) {
    // Tries each lag and keeps the one with the best normalised correlation. The caller must
    // supply at least from + span + maxLag + 1 samples, because the refinement below also reads
    // one lag further.
    double best = -1.0;
    int bestLag = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0.0, a = 0.0, b = 0.0;
        for (size_t i = from; i < from + span; ++i) {
            sum += static_cast<double>(note[i]) * note[i + static_cast<size_t>(lag)];
            a += static_cast<double>(note[i]) * note[i];
            b += static_cast<double>(note[i + static_cast<size_t>(lag)]) * note[i + static_cast<size_t>(lag)];
        }
        // Dividing by the energy of both stretches keeps a fading note from favouring short lags
        // just because the earlier samples are louder. The small constant avoids dividing zero by
        // zero in silence.
        const double score = sum / std::sqrt(a * b + 1e-12);
        if (score > best) {
            best = score;
            bestLag = lag;
        }
    }
    // Refine between lags with a parabola through the neighbours.
    auto at = [&](int lag) {
        double sum = 0.0;
        for (size_t i = from; i < from + span; ++i)
            sum += static_cast<double>(note[i]) * note[i + static_cast<size_t>(lag)];
        return sum;
    };
    const double l = at(bestLag - 1), c = at(bestLag), r = at(bestLag + 1);
    // The peak of the parabola through three points. With l = 0.8, c = 1.0 and r = 0.9 the shift
    // is -0.1 / -0.6, about 0.17 of a lag towards the louder neighbour.
    const double shift = (l - r) / (2.0 * (l - 2.0 * c + r));
    // Three equal values make the shift 0 / 0, which is replaced by 0. Otherwise it is held to
    // half a lag, as a larger move would belong to the next whole lag.
    return bestLag + (std::isfinite(shift) ? std::clamp(shift, -0.5, 0.5) : 0.0);
}

TEST_F(GameAudioMusicTest, EveryVoicePlaysInTuneForItsLengthAndEndsInSilence) {
    using audio::Voice;
    const Voice voices[] = {Voice::Pluck, Voice::EPiano, Voice::Bell,  Voice::Marimba, Voice::Pad,    Voice::Strings,
                            Voice::Brass, Voice::Lead,   Voice::Flute, Voice::Bass,    Voice::SubBass};
    constexpr int kRate = audio::SongRenderer::kRate;
    for (const Voice voice : voices) {
        // Bass voices at A2, the rest at A4 and the high A5 where plucked strings drift most.
        const bool low = voice == Voice::Bass || voice == Voice::SubBass;
        for (const float hz : low ? std::vector<float>{110.0f} : std::vector<float>{440.0f, 880.0f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(voice)) + " at " + std::to_string(hz));
            const int gate = kRate / 2;
            const std::vector<float> note = audio::Voices::Note(voice, hz, gate, kRate);
            // The gate is how long the note is held, here half a second, and the voice's own
            // release comes on top of it.
            ASSERT_EQ(static_cast<int>(note.size()), gate + audio::Voices::ReleaseFrames(voice, kRate));
            float peak = 0.0f;
            for (float s : note) peak = std::max(peak, std::fabs(s));
            EXPECT_GT(peak, 0.1f);
            EXPECT_LT(peak, 2.0f);
            // A thousandth of the peak is 60 dB down, so the note has died away before its samples
            // stop.
            EXPECT_LT(std::fabs(note.back()), peak * 1e-3f);
            EXPECT_LT(std::fabs(note.front()), peak * 0.05f) << "starts with a click";
            // The bell's partials are inharmonic by design (that is what makes it a bell): no period to check.
            if (voice == Voice::Bell) continue;
            const double expected = kRate / static_cast<double>(hz);
            // Listens from 100 ms to 150 ms, past the attack and well before the release. The lags
            // reach just under four semitones either way, which shuts out matches at half or
            // double the period.
            const double period = Period(note, static_cast<size_t>(kRate / 10), static_cast<size_t>(kRate / 20),
                                         static_cast<int>(expected * 0.8), static_cast<int>(expected * 1.25));
            // A semitone is 100 cents, and a positive result means the note is sharp. The limit of
            // 10 lets a note at 440 Hz reach about 442.5 Hz.
            const double cents = 1200.0 * std::log2(expected / period);
            EXPECT_LT(std::fabs(cents), 10.0) << "period " << period;
        }
    }
}

// A one-part song in C major at 120 BPM (a bar is 2 s): only the melody, or only the bass, sounds.
audio::Song OnePart(const std::string& chords, const std::string& melody, const std::string& bass) {
    audio::Song song;
    song.name = "probe";
    song.bpm = 120.0f;
    song.tonic = 60;
    song.scale = audio::Scale::Major;
    song.melodyStep = 16;  // one melody token a bar
    song.lead = {audio::Voice::Flute, 0.5f, 0.0f, 0};
    // In MIDI numbering 36 is C2, or 65.41 Hz, the first bass pitch that the notation test
    // expects.
    song.bass = {audio::Voice::SubBass, 0.5f, 0.0f, 36};
    // Without reverb, an earlier bar does not ring on into the one whose pitch is being measured.
    song.reverb = 0.0f;
    audio::Section section;
    section.chords = chords;
    section.melody = melody;
    section.bass = bass;
    section.pad = false;
    section.groove = -1;
    song.sections = {section};
    song.form = "A";
    return song;
}

double PitchInBar(const AudioClip& clip, int bar, double expectedHz) {
    const std::vector<float> data(clip.data().begin(), clip.data().end());
    const double expected = clip.frequency() / expectedHz;
    // A bar lasts 2 s at the tempo set by OnePart, and the reading starts half a second into it.
    // Bar 3 is therefore read from 6.5 s on. A change of the tempo there must be followed here.
    const auto from = static_cast<size_t>(clip.frequency() * (2 * bar + 0.5));
    // The search spans about a fourth either side of the expected pitch. It finds a wrong
    // neighbouring note but never reports one an octave away.
    const double period = Period(data, from, static_cast<size_t>(clip.frequency() / 10),
                                 static_cast<int>(expected * 0.75), static_cast<int>(expected * 1.33));
    return clip.frequency() / period;
}

TEST_F(GameAudioMusicTest, TheScoreNotationPlaysTheNotesItNames) {
    struct Case {
        const char* chords;
        const char* melody;
        const char* bass;
        std::vector<double> hz;  // the pitch heard in each bar
    };
    // In the last case each bar sounds the root of the chord that follows: G at 98.00 Hz before
    // chord 5, then C at 65.41 Hz, because the chord after the last bar is the first one again.
    const Case cases[] = {
        // Degrees of C major from the tonic, octave marks and accidentals.
        {"1 1 1 1", "5 1' b3 7,", "", {392.00, 523.25, 311.13, 246.94}},
        // Bass roots in the octave from C2 up, the fifth, and an approach note to the next chord.
        {"1 4 5 6", "", "R---------------", {65.41, 87.31, 98.00, 110.00}},
        {"2 2", "", "5---------------", {110.00, 110.00}},
        {"1 5", "", "n---------------", {98.00, 65.41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chords) + " / " + c.melody + " / " + c.bass);
        const auto clip = audio::SongRenderer::Render(OnePart(c.chords, c.melody, c.bass));
        ASSERT_NE(clip, nullptr);
        for (size_t bar = 0; bar < c.hz.size(); ++bar) {
            const double heard = PitchInBar(*clip, static_cast<int>(bar), c.hz[bar]);
            // The limit of 15 cents is far less than a semitone, so a note that is off by one step
            // of the scale or a missed accidental fails.
            EXPECT_LT(std::fabs(1200.0 * std::log2(heard / c.hz[bar])), 15.0) << "bar " << bar << " at " << heard;
        }
    }
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0);
}

TEST_F(GameAudioMusicTest, ALoopCarriesANoteOverItsEndIntoItsStart) {
    // A note held over the last bar of a looping song rings on at the start of the loop.
    audio::Song song = OnePart("1 1", ". 5", "");
    const auto looped = audio::SongRenderer::Render(song);
    // The same score without a loop or tail is the control: its final note is cut off at the end
    // and cannot reach the start.
    song.loop = false;
    song.tail = 0.0f;
    const auto cut = audio::SongRenderer::Render(song);
    ASSERT_NE(looped, nullptr);
    ASSERT_NE(cut, nullptr);
    // Sums the energy of the first 50 ms, a stretch in which the score itself starts no note.
    auto firstMoment = [](const AudioClip& clip) {
        double energy = 0.0;
        for (size_t i = 0; i < static_cast<size_t>(clip.frequency() / 20); ++i)
            energy += clip.data()[i] * clip.data()[i];
        return energy;
    };
    // The added constant matters when the control is completely silent: ten times zero would let
    // the faintest trace in the loop pass.
    EXPECT_GT(firstMoment(*looped), 10.0 * firstMoment(*cut) + 1e-6);
    EXPECT_LT(ClipMeasure::Of(*looped).seamRatio, 4.0f);
}

TEST_F(GameAudioMusicTest, ScoreMistakesAreLoggedAndSkipped) {
    // Each part has one bad token beside valid ones, and a clip must still come out, so a mistake
    // costs only its own token and not the song.
    const auto clip = audio::SongRenderer::Render(OnePart("1 9", "5 x", "R.Q."));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "'9' is not a chord"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "'x' is not a melody note"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "'Q' is not a bass note"));
    audio::Song empty = OnePart("1", "5", "");
    // A form without sections leaves nothing to render. This one is an error with a null result,
    // unlike the warnings above.
    empty.form = "";
    EXPECT_EQ(audio::SongRenderer::Render(empty), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "has no bars"));
}

using GameAudioSoundTest = WorldTest;

TEST_F(GameAudioSoundTest, SoundsAreAudibleShortAndStartAndEndInSilence) {
    struct Bounds {
        float minSeconds, maxSeconds;
    };
    // One entry per clip in the order of Sounds(): the two clicks, then win, lose and kill shot. A
    // sound added there needs its limits here, or the loop reads past the array.
    const Bounds bounds[] = {{0.03f, 0.15f}, {0.03f, 0.15f}, {1.5f, 5.0f}, {1.5f, 5.0f}, {1.0f, 3.3f}};
    const std::vector<Named> sounds = Sounds();
    for (size_t i = 0; i < sounds.size(); ++i) {
        const Named& sound = sounds[i];
        ASSERT_NE(sound.clip, nullptr) << sound.name;
        const ClipMeasure m = ClipMeasure::Of(*sound.clip);
        SCOPED_TRACE(sound.name + ": " + m.Describe());
        EXPECT_TRUE(m.finite);
        EXPECT_GE(sound.clip->length(), bounds[i].minSeconds);
        EXPECT_LE(sound.clip->length(), bounds[i].maxSeconds);
        EXPECT_GT(m.peak, 0.3f) << "too quiet to hear over the music";
        EXPECT_LE(m.peak, 0.9f);
        EXPECT_LT(std::fabs(m.mean), 0.01f);
        EXPECT_LT(m.brightness, 1.2f) << "harsh";
        const auto data = sound.clip->data();
        EXPECT_LT(std::fabs(data.front()), 0.05f) << "starts with a click";
        // The end is held to a much tighter limit than the start, since playback stops dead after
        // the last sample and any level left there is heard as a step.
        EXPECT_LT(std::fabs(data.back()), 0.002f) << "ends with a click";
        // Calls Sounds() afresh and compares the pointers, so a sound that is rendered again on
        // each request fails.
        EXPECT_EQ(sound.clip, Sounds()[i].clip) << "built again";
    }
}

TEST_F(GameAudioSoundTest, TheControllerGetsTheResultSounds) {
    CTools* controller = world.Spawn("CTools")->AddComponent<CTools>();
    audio::ConfigureController(*controller);
    EXPECT_EQ(controller->win_battle_sound, audio::WinSound());
    EXPECT_EQ(controller->lose_battle_sound, audio::LoseSound());
    // The two checks above would also pass if both functions returned one clip, so the sounds are
    // compared with each other as well.
    EXPECT_NE(controller->win_battle_sound, controller->lose_battle_sound);
}

// Set BW_AUDIO_WAV_DIR to write every clip out for a listen and print its measures.
TEST_F(GameAudioSoundTest, WritesWavFilesWhenAsked) {
    const char* dir = std::getenv("BW_AUDIO_WAV_DIR");
    // Skipping returns from the test, so nothing below runs without a directory.
    if (!dir) GTEST_SKIP() << "BW_AUDIO_WAV_DIR not set";
    std::vector<Named> all = Music();
    for (Named& sound : Sounds()) all.push_back(sound);
    for (const Named& clip : all) {
        std::string file = clip.name;
        // Replaces whatever is not a letter or digit, so "kill shot" becomes "kill_shot". The cast
        // is needed because isalnum is undefined for negative char values.
        for (char& c : file) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        // The directory has to exist already, because opening the file does not create it. Clips
        // whose names differ only in replaced characters would share a file.
        EXPECT_TRUE(test::WriteWav(*clip.clip, std::string(dir) + "/" + file + ".wav"));
        std::cout << clip.name << " (" << clip.clip->length() << " s): " << ClipMeasure::Of(*clip.clip).Describe()
                  << "\n";
    }
}

}  // namespace
}  // namespace bw
