// Opening real OpenAL devices. OpenAL Soft reads its configuration once per process, so each output
// driver is tried in a fresh process (a death-test child) with ALSOFT_CONF pointing at its own file.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "support/HeadlessWorld.h"
#include "tests/engine/audio/openal/RenderedSound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace bw {
namespace {

using test::RenderedSound;
using test::WorldTest;

// Set by the parent for its child; present means "this is the child".
constexpr const char* kConfigVar = "BRAWLWOOD_TEST_ALSOFT_CONF";

// The parent's scratch folder; the child only ever sees paths the parent wrote into its config.
std::filesystem::path ScratchDir() {
    return std::filesystem::temp_directory_path() / ("brawlwood-openal-" + std::to_string(::getpid()));
}

class OpenAlDevice : public WorldTest {
protected:
    // In the parent: writes `config` for the child and returns false when OpenAL is missing altogether.
    // In the child: nothing to do, the parent's file is already named in the environment.
    bool PrepareChild(const std::string& config) {
        // Both sides must agree on the style for the child to know itself; it starts afresh, before any AL call.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (std::getenv(kConfigVar)) return true;
        if (!OpenAlAudioBackend::OpenLoopback()) return false;
        std::filesystem::create_directories(ScratchDir());
        const std::filesystem::path file = ScratchDir() / "alsoft.conf";
        std::ofstream(file) << config;
        ::setenv(kConfigVar, file.c_str(), 1);
        return true;
    }
    void TearDown() override {
        if (std::getenv(kConfigVar) == nullptr) return;
        ::unsetenv(kConfigVar);
        std::error_code ec;
        std::filesystem::remove_all(ScratchDir(), ec);
    }

    // In the child: opens the default device through the game's factory and plays a tone on it for
    // `seconds` of real time. The exit code says how far it got.
    [[noreturn]] void Finish(int code) {
        // The child leaves without unwinding, so it tidies its own world's folder first.
        std::error_code ec;
        std::filesystem::remove_all(world.dataDir(), ec);
        std::_Exit(code);
    }

    [[noreturn]] void PlayToneOnTheDefaultDevice(float seconds) {
        ::setenv("ALSOFT_CONF", std::getenv(kConfigVar), 1);
        std::unique_ptr<AudioBackend> backend = CreateOpenAlBackend();
        if (!backend) Finish(2);
        if (backend->name() != "openal") Finish(3);
        AudioSystem::Get().SetBackend(std::move(backend));
        world.Spawn("ear")->AddComponent<AudioListener>();
        ToneRecipe recipe;
        recipe.frequency = 440.0f;
        recipe.duration = 5.0f;
        recipe.peak = 0.5f;
        auto* source = world.Spawn("speaker")->AddComponent<AudioSource>();
        source->SetClip(AudioSynth(44100).Tone("tone", recipe));
        source->Play();
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::duration<float>(seconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            world.Step(0.01f);
        }
        if (!source->isPlaying()) Finish(4);
        if (source->time() < seconds * 0.5f) Finish(5);  // the device's clock ran
        source->Stop();
        if (source->isPlaying()) Finish(6);
        AudioSystem::Get().SetBackend(nullptr);  // closing the device finishes any file it writes
        Finish(0);
    }
};

// A 16-bit PCM wave file as the writer leaves it; nullopt for anything else.
std::optional<RenderedSound> ReadWave16(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    int channels = 0;
    int rate = 0;
    int bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = u32(at + 4);
        const size_t body = at + 8;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            channels = static_cast<int>(u16(body + 2));
            rate = static_cast<int>(u32(body + 4));
            bits = static_cast<int>(u16(body + 14));
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (bits != 16 || channels <= 0) return std::nullopt;
            const size_t end = std::min(bytes.size(), body + size);
            std::vector<float> samples;
            for (size_t s = body; s + 1 < end; s += 2) {
                samples.push_back(static_cast<float>(static_cast<int16_t>(u16(s))) / 32768.0f);
            }
            samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
            return RenderedSound(std::move(samples), channels, rate);
        }
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

TEST_F(OpenAlDevice, AMissingDeviceIsLoggedAndGivesNoBackend) {
    EXPECT_EQ(CreateOpenAlBackend("no such sound card"), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "could not open 'no such sound card'"));
}

TEST_F(OpenAlDevice, TheDefaultDevicePlaysOnTheNullOutput) {
    if (!PrepareChild("drivers = null\n")) GTEST_SKIP() << "OpenAL cannot open any device on this machine";
    EXPECT_EXIT(PlayToneOnTheDefaultDevice(0.3f), testing::ExitedWithCode(0), "");
}

TEST_F(OpenAlDevice, TheDefaultDeviceIsHeardThroughTheWaveWriter) {
    const std::filesystem::path wave = ScratchDir() / "out.wav";
    const std::string config =
        "drivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
        "[wave]\nfile = " +
        wave.string() + "\n";
    if (!PrepareChild(config)) GTEST_SKIP() << "OpenAL cannot open any device on this machine";
    EXPECT_EXIT(PlayToneOnTheDefaultDevice(0.4f), testing::ExitedWithCode(0), "");

    const std::optional<RenderedSound> written = ReadWave16(wave);
    ASSERT_TRUE(written.has_value()) << "no 16-bit wave file at " << wave;
    ASSERT_GT(written->frames(), 0);
    // The file holds the silence before Play and after Stop too: find the tone by its loudest tenth of
    // a second and check it is the 440 Hz sine that was played.
    float loudest = 0.0f;
    float at = 0.0f;
    for (float t = 0.0f; t + 0.1f <= written->seconds(); t += 0.05f) {
        const float rms = written->Slice(t, t + 0.1f).Rms();
        if (rms > loudest) {
            loudest = rms;
            at = t;
        }
    }
    EXPECT_GT(loudest, 0.1f);
    EXPECT_NEAR(written->Slice(at, at + 0.1f).CrossingRate(0) / 880.0f, 1.0f, 0.05f);
}

}  // namespace
}  // namespace bw
