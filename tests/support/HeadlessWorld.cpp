/*
 * Sets up and tears down the engine around one test. The constructor chooses the data folder
 * before it makes the world, then either boots the whole game or adds only its services. The
 * destructor ends the world before it puts the registrations back and deletes the folder.
 */
#include "support/HeadlessWorld.h"

#include "content/GameBoot.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "game/ProvideGameServices.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace bw::test {

namespace {
// The process id separates test processes running side by side, the counter separates worlds
// within one. Leftovers under a reused id are removed first.
std::string MakeDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("brawlwood-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}
}  // namespace

HeadlessWorld::HeadlessWorld(uint32_t seed, Start start) : dataDir_(MakeDataDir()) {
    Paths::SetPersistentDataPath(dataDir_);
    WorldOptions options;
    options.seed = seed;
    options.headless = true;
    if (start == Start::game) {
        world_ = BootGame(options);
        return;
    }
    world_ = std::make_unique<World>(options);
    // The game's own services, as every start of the game provides them; a test replaces one with a
    // stand-in by providing it again.
    ProvideGameServices(*world_);
}

HeadlessWorld::~HeadlessWorld() {
    world_.reset();
    SceneManager::SetRegistrations(std::move(scenes_));
    Resources::SetBuilders(std::move(resources_));
    Paths::SetPersistentDataPath({});
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessWorld::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void HeadlessWorld::StepSeconds(float seconds, float dt) {
    // Rounds up to whole frames; the small subtraction keeps a quotient just above 20 from
    // becoming 21.
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    StepFrames(frames, dt);
}

GameObject* HeadlessWorld::Spawn(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

}  // namespace bw::test
