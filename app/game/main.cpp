// Brawlwood Club: the game executable.
#include "HeldKeysInput.h"
#include "content/GameBoot.h"
#include "content/launch/QuickBattle.h"
#include "content/launch/StartMenu.h"
#include "content/missions/CampaignMissions.h"
#include "content/publisher/PublisherTools.h"
#include "content/ui/StartScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/imgui/FontAtlas.h"
#include "engine/gui/imgui/ImGuiGuiBackend.h"
#include "engine/gui/imgui/ImGuiUiRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "game/GameVersion.h"
#include "game/battle/CTools.h"
#include "game/control/GameplayCamera.h"
#include "game/control/MobilePhoneUI.h"
#include "game/localization/LanguageTable.h"
#include "game/localization/LanguageType.h"
#include "game/localization/StartLanguage.h"
#include "game/publisher/PhoneHost.h"
#include "game/publisher/SimulatedHost.h"
#include "game/shell/FrameTimeProbe.h"
#include "game/shell/GamePreferences.h"
#include "game/shell/QualityManager.h"
#include "game/shell/QualityProbe.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Splits at the first x or X and reads each side with stoi, so 1280x720 gives 1280 and 720. The
// outputs may already be overwritten when it answers false, so a caller must not go on with them.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        width = std::stoi(text.substr(0, x));
        height = std::stoi(text.substr(x + 1));
    } catch (const std::exception&) {
        // stoi throws when a side does not start with a number, as in x720, or when the number
        // does not fit an int; both count as a bad size.
        return false;
    }
    return width >= 160 && height >= 120 && width <= 16384 && height <= 16384;
}

// The sound drivers (ALSA, PulseAudio, OpenAL itself) print their own complaints on the terminal while a
// device is opened, a dozen lines on a machine without a sound card. While this lives, what they write
// to the error stream goes to `path` instead.
class DriverNoiseToFile {
public:
    explicit DriverNoiseToFile(const std::string& path) {
        // Flushed before the swap so that anything still buffered reaches the old stream and not
        // the file.
        std::fflush(stderr);
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (file < 0) return;
        // The duplicate is the way back to the terminal, so the stream is redirected only if it
        // could be made. If the file or the duplicate fails, saved_ stays -1 and messages keep
        // going where they went.
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ >= 0) ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~DriverNoiseToFile() {
        if (saved_ < 0) return;
        // Pushes out text meant for the file before the error descriptor points at the terminal
        // again.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    DriverNoiseToFile(const DriverNoiseToFile&) = delete;
    DriverNoiseToFile& operator=(const DriverNoiseToFile&) = delete;

private:
    int saved_ = -1;
};

// "random", "mission N" or "level FILE".
std::optional<bw::launch::QuickBattleRequest> ParseBattle(const std::vector<std::string>& words, std::string& error) {
    // Every branch matches the keyword together with the word count, and fills in the request only
    // as far as its kind needs. On failure the reason goes into error and the result is empty; the
    // caller prints it and exits with 2.
    bw::launch::QuickBattleRequest request;
    if (words.size() == 1 && words[0] == "random") {
        request.kind = bw::launch::QuickBattleKind::random;
        return request;
    }
    if (words.size() == 2 && words[0] == "mission") {
        try {
            size_t used = 0;
            request.mission = std::stoi(words[1], &used);
            // stoi stops at the first character it cannot use: 3x would give 3 with used at 1 of 2
            // characters. Throwing here sends such input to the same message as a word without a
            // number.
            if (used != words[1].size()) throw std::invalid_argument(words[1]);
        } catch (const std::exception&) {
            error = "--battle mission wants a day number, for example --battle mission 3";
            return std::nullopt;
        }
        // Checked while still parsing, so a wrong day ends the program with a message before the
        // world is booted.
        if (!bw::missions::FindCampaignMission(request.mission)) {
            error = "there is no campaign mission " + words[1] + " (days 1 to " +
                    std::to_string(bw::missions::campaignMissionNumber) + ")";
            return std::nullopt;
        }
        request.kind = bw::launch::QuickBattleKind::mission;
        return request;
    }
    if (words.size() == 2 && words[0] == "level") {
        request.kind = bw::launch::QuickBattleKind::level;
        request.levelFile = words[1];
        if (!bw::FileSystem::Exists(request.levelFile)) {
            error = "no custom level file at " + request.levelFile;
            return std::nullopt;
        }
        return request;
    }
    if (words.size() == 2 && words[0] == "crowd") {
        try {
            size_t used = 0;
            request.perSide = std::stoi(words[1], &used);
            if (used != words[1].size()) throw std::invalid_argument(words[1]);
        } catch (const std::exception&) {
            // Zero lies below the allowed range, so words that are not numbers and numbers out of
            // range share the message below.
            request.perSide = 0;
        }
        if (request.perSide < 1 || request.perSide > bw::launch::kMaxCrowdPerSide) {
            error = "--battle crowd wants the units per side, 1 to " + std::to_string(bw::launch::kMaxCrowdPerSide) +
                    ", for example --battle crowd 200";
            return std::nullopt;
        }
        request.kind = bw::launch::QuickBattleKind::crowd;
        return request;
    }
    // Reached by an unknown keyword and also by a known one with the wrong number of words, such
    // as random 3 or mission alone.
    error = "--battle wants: random | mission N | level FILE | crowd N";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The graphics driver's threads would each get an allocator arena of their own (one per core),
    // which keeps tens of megabytes of freed blocks resident for the little they allocate.
    mallopt(M_ARENA_MAX, 2);
#endif
    CLI::App cli{"Brawlwood Club - a 3D battle game of composite animals"};
    std::string dataDir;
    uint32_t seed = 0;
    int frames = 0;
    bool headless = false;
    bool fullscreen = false;
    std::string size = "1280x720";
    std::string screenshot;
    bool version = false;
    std::vector<std::string> battle;
    bool phone = false;
    bool simulateHost = false;
    bool autoplay = false;
    std::string language;
    std::string startMenu;
    std::vector<std::string> holds;
    bool soundMessages = false;
    bool publisherTools = false;
    int frameTimes = 0;
    // -1 stands for an option that was not given; the range check on --quality lets nothing but 0
    // to 2 replace it.
    int quality = -1;
    cli.add_option("--data-dir", dataDir,
                   "Folder for saves, custom levels and settings (default: $XDG_DATA_HOME/brawlwood)");
    // The option is kept so that its count can tell --seed 0 from no seed at all, which the value
    // alone cannot.
    auto* seedOption = cli.add_option("--seed", seed, "Seed for the random source, to replay a run");
    cli.add_option("--frames", frames, "Stop after this many frames (0: run until closed)");
    cli.add_flag("--headless", headless, "Run without a window (nothing is drawn)");
    cli.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 switches)");
    cli.add_option("--size", size, "Window size as WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file (with --frames, default 60)");
    cli.add_option("--battle", battle,
                   "Start a battle straight away: random | mission N | level FILE | crowd N (N random animals a "
                   "side, deployed into the save: needs --data-dir)")
        ->expected(1, 2);
    cli.add_option("--menu", startMenu, "Open a headquarters menu once the main menu is up: sandbox | level-editor");
    cli.add_flag("--phone", phone, "Phone mode: the on-screen joystick and buttons, the publisher's front screen, reminders and reward buttons");
    cli.add_flag("--simulate-host", simulateHost,
                 "Pretend to be the phone's host: a reward button shows a countdown card (no advert) and then grants the reward");
    cli.add_flag("--autoplay", autoplay,
                 "Your unit fights on its own while you leave it alone; walking, biting or dodging takes it over");
    cli.add_option("--language", language,
                   "Interface language at start: en, it, es, zh, ja, ru (default: the one last chosen in the pause "
                   "menu, else the system's; zh with --phone)");
    cli.add_flag("--sound-messages", soundMessages,
                 "Show the sound drivers' own messages on the terminal (otherwise they go to sound.log)");
    cli.add_flag("--publisher-tools", publisherTools,
                 "Open the publisher layer's test scene: touch detection, the test panel, the pop-ups, the slide-out "
                 "panel and the play-video icon");
    cli.add_option("--hold", holds,
                   "Hold a key for a stretch of game time, KEY@FROM-TO in seconds (s@8-14 walks back); repeatable");
    cli.add_option("--frame-times", frameTimes,
                   "Once the battle's fight has begun, time this many frames, print their mean and percentiles "
                   "and quit");
    cli.add_option("--quality", quality, "Graphics quality for this run: 0 low, 1 medium, 2 high (not remembered)")
        ->check(CLI::Range(0, 2));
    int threads = 1;
    cli.add_option("--threads", threads,
                   "Threads sharing each physics step (0: one per hardware thread); battles come out the same")
        ->capture_default_str()
        ->check(CLI::Range(0, 256));
    cli.add_flag("--version", version, "Print the version and exit");
    // On a parse error, and for --help, this macro returns from main with the library's exit code,
    // so the code after it can rely on options that passed their checks.
    CLI11_PARSE(cli, argc, argv);
    bw::Physics::SetWorkerThreads(threads);

    if (version) {
        std::printf("Brawlwood Club %s\n", bw::GameVersion());
        return 0;
    }
    bw::WindowOptions windowOptions;
    windowOptions.fullscreen = fullscreen;
    if (!ParseSize(size, windowOptions.width, windowOptions.height)) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT, for example 1920x1080\n");
        return 2;
    }
    if (!screenshot.empty() && headless) {
        std::fprintf(stderr, "--screenshot needs a window; leave out --headless (no display is needed)\n");
        return 2;
    }
    // Without a frame count the run would have no last frame to write. The positive count also
    // matters later: it keeps the offscreen notice and the quality probe out of a screenshot run.
    if (!screenshot.empty() && frames <= 0) frames = 60;
    std::optional<bw::LanguageType> startLanguage;
    if (!language.empty()) {
        startLanguage = bw::ParseLanguageCode(language);
        if (!startLanguage) {
            std::fprintf(stderr, "--language wants one of en, it, es, zh, ja, ru\n");
            return 2;
        }
    }
    // Every --hold is parsed before the window opens, and the first bad one stops the program.
    // 2@10-10.1 becomes key 2 from 10 to 10.1 seconds, short enough to act as a tap.
    std::vector<bw::HeldKeysInput::Hold> held;
    for (const std::string& text : holds) {
        const auto hold = bw::HeldKeysInput::Parse(text);
        if (!hold) {
            std::fprintf(stderr, "--hold wants KEY@FROM-TO in game seconds, for example s@8-14 or 2@10-10.1\n");
            return 2;
        }
        held.push_back(*hold);
    }
    std::optional<bw::launch::QuickBattleRequest> quickBattle;
    if (!battle.empty()) {
        std::string error;
        quickBattle = ParseBattle(battle, error);
        if (!quickBattle) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }

    // A crowd battle overwrites the army deployed in the save, so the default data folder is
    // refused and the player has to name one.
    if (quickBattle && quickBattle->kind == bw::launch::QuickBattleKind::crowd && dataDir.empty()) {
        std::fprintf(stderr, "--battle crowd replaces the deployed army: give it a --data-dir of its own\n");
        return 2;
    }
    if (frameTimes < 0 || (frameTimes > 0 && !quickBattle)) {
        std::fprintf(stderr, "--frame-times wants a number of frames and a --battle to time them in\n");
        return 2;
    }

    std::optional<bw::launch::StartMenu> openAtStart;
    if (!startMenu.empty()) {
        openAtStart = bw::launch::ParseStartMenu(startMenu);
        if (!openAtStart) {
            std::fprintf(stderr, "--menu wants: sandbox | level-editor\n");
            return 2;
        }
        if (quickBattle) {
            std::fprintf(stderr, "--menu and --battle cannot be used together\n");
            return 2;
        }
    }
    if (publisherTools && (quickBattle || openAtStart)) {
        std::fprintf(stderr, "--publisher-tools opens a scene of its own: leave out --battle and --menu\n");
        return 2;
    }
    // The folder has to be set before the path is read on the next line: the log, sound.log and
    // the printed folder name all come from that string.
    if (!dataDir.empty()) bw::Paths::SetPersistentDataPath(dataDir);
    const std::string data = bw::Paths::persistentDataPath();
    // If CreateDirectory answers false, no log file is set here and the game starts all the same.
    if (bw::FileSystem::CreateDirectory(data)) bw::Debug::SetLogFile(bw::Paths::Combine(data, "brawlwood.log"));

    bw::WorldOptions options;
    // The clock's tick count is cut to its low 32 bits, which is enough to vary the seed from run
    // to run; a given seed is passed on as it is, zero included.
    options.seed = seedOption->count() > 0
                       ? seed
                       : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    options.headless = headless;

    bw::RunOptions run;
    run.maxFrames = frames;
    run.screenshotPath = screenshot;

    // Declared before the world, so at the end of main the world is destroyed while the window
    // still exists. It stays null in headless runs and when opening fails, and the code below
    // tests it before drawing, input or the windowed loop is set up.
    std::unique_ptr<bw::Window> window;
    if (!headless) {
        window = bw::Window::Open(windowOptions);
        if (!window) {
            std::fprintf(stderr, "No window could be opened; running headless instead.\n");
            if (!screenshot.empty()) return 1;
        } else if (window->offscreen() && run.maxFrames <= 0) {
            std::fprintf(stderr,
                         "There is no display (DISPLAY and WAYLAND_DISPLAY are not set), so nothing will be shown:\n"
                         "the game runs offscreen until you press Ctrl+C. To run it on this machine anyway, pass\n"
                         "--frames N to stop after N frames, with --screenshot FILE to keep the last picture, or\n"
                         "--headless to run without drawing. To see it, start it from a desktop session (or with\n"
                         "DISPLAY set, for example under xvfb-run).\n");
        }
    }
    // Booting comes before the screen size, the backends and static settings such as phoneMode are
    // set: a new World begins from defaults, so such values have to be put in afterwards.
    const std::unique_ptr<bw::World> booted = bw::BootGame(options);
    bw::World& world = *booted;
    // Every text the game can show goes into the font atlas up front, so no glyph is missing later.
    for (const bw::LanguageTable& table : bw::LanguageTable::All())
        for (auto texts : {table.keys, table.labels, table.species, table.elements, table.formations, table.formats,
                           table.killVerbs})
            for (std::string_view text : texts) bw::FontAtlas::Shared().AddGlyphs(text);
    if (window) {
        // A new World starts from default class-wide state, the screen size among it.
        bw::Screen::SetSize(window->drawableWidth(), window->drawableHeight());
        bw::RenderSystem::Instance().SetBackend(std::make_unique<bw::GlRenderBackend>());
        // Create can come back empty; the GUI system is then left with the backend it already has.
        if (auto overlay = bw::ImGuiGuiBackend::Create()) bw::GuiSystem::Instance().SetBackend(std::move(overlay));
        bw::ImGuiUiRenderer::Install();
        auto input = std::make_unique<bw::SdlInputBackend>();
        input->Attach(*window);
        // Without holds the devices are installed directly. With them the wrapper takes ownership
        // of the devices and is installed in their place.
        if (held.empty()) {
            bw::InputSystem::Install(std::move(input));
        } else {
            bw::InputSystem::Install(std::make_unique<bw::HeldKeysInput>(std::move(input), std::move(held)));
        }
    }
    // The sound card when there is one; otherwise the audio system keeps its silent device.
    if (!headless) {
        // The optional limits the redirection to the opening of the device: emplace starts it, and
        // reset ends it before the result is handled. With --sound-messages it stays empty and the
        // reset does nothing.
        std::optional<DriverNoiseToFile> quiet;
        if (!soundMessages) quiet.emplace(bw::Paths::Combine(data, "sound.log"));
        auto device = bw::CreateOpenAlBackend();
        quiet.reset();
        if (device)
            bw::AudioSystem::Get().SetBackend(std::move(device));
        else
            std::printf("No sound device could be opened; the game plays silently%s.\n",
                        soundMessages ? "" : " (the sound drivers' messages are in sound.log)");
    }
    bw::MobilePhoneUI::phoneMode = phone;
    if (simulateHost) world.Provide<bw::PhoneHost, bw::SimulatedHost>();
    bw::GameplayCamera::autoplay = autoplay;
    // Gathers the four inputs of the choice: the language asked for, phone mode, the one
    // remembered and the system's locale. The first is empty when --language was left out. The
    // result is stored before the first scene is loaded below.
    bw::StartLanguageChoice languageChoice;
    languageChoice.asked = startLanguage;
    languageChoice.phone = phone;
    languageChoice.remembered = bw::GamePreferences::Language();
    languageChoice.locale = bw::LocaleVariables::FromEnvironment();
    bw::CTools::startLanguage = bw::ChooseStartLanguage(languageChoice);
    // The quality the player last chose; otherwise, with a picture to draw, the highest one this machine
    // draws smoothly, found by watching the first frames (a scripted run keeps the device's default, so
    // its pictures come out the same every time).
    if (quality >= 0) {
        bw::CTools::savedGraphicSetting = quality;
    } else if (const std::optional<int> remembered = bw::GamePreferences::Quality()) {
        bw::CTools::savedGraphicSetting = *remembered;
    } else if (window && run.maxFrames <= 0 && frameTimes <= 0) {
        // Levels count from 0, so the highest is the count minus one. The run begins there with
        // the probe in place.
        bw::CTools::savedGraphicSetting = bw::QualityManager::qualityLevelCount - 1;
        bw::GameObject* probe = bw::GameObject::Create("QualityProbe");
        probe->AddComponent<bw::QualityProbe>();
        // The scene load below would otherwise destroy the probe along with the scene it was
        // created in.
        bw::SceneManager::DontDestroyOnLoad(probe);
    }
    if (frameTimes > 0) {
        bw::GameObject* timer = bw::GameObject::Create("FrameTimeProbe");
        timer->AddComponent<bw::FrameTimeProbe>()->framesToTime = frameTimes;
        bw::SceneManager::DontDestroyOnLoad(timer);
    }
    // The order of the tests decides: a battle given with --phone opens the battle, with phoneMode
    // still set. The test scene cannot meet a battle here, since that pair was refused above.
    if (publisherTools) {
        bw::SceneManager::LoadScene(bw::publisher::kTestToolsScene);
    } else if (quickBattle) {
        bw::launch::RegisterQuickBattle(*quickBattle);
        bw::SceneManager::LoadScene(bw::launch::kQuickBattleScene);
    } else if (phone) {
        // The phone build opens on the publisher's front screen, whose start button loads the start-up scene.
        bw::SceneManager::LoadScene(bw::ui::kStartScreenScene);
    } else {
        // The desktop opens on the start-up scene, which goes on to the headquarters by itself.
        bw::SceneManager::LoadScene(bw::ui::kStartUpScene);
        if (openAtStart) bw::launch::OpenAtStart(*openAtStart);
    }
    std::printf("Brawlwood Club %s. Data folder: %s\n", bw::GameVersion(), data.c_str());
    int ran = 0;
    if (window) {
        ran = bw::Application::Run(world, *window, run);
    } else {
        std::printf("Running headless (Ctrl+C stops it).\n");
        // Output to a pipe or a file is buffered, and a headless run may go on for long; the flush
        // makes the lines show now.
        std::fflush(stdout);
        ran = bw::Application::Run(world, run);
    }
    std::printf("Stopped after %d frames.\n", ran);
    return 0;
}
