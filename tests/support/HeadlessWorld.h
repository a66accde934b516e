// A fresh headless engine for one test: seeded random source, class-wide state reset, its own data
// folder, the registered scenes and resources put back at its end, and a capture of everything
// logged. Drive it with Step(dt) as the game's loop would.
#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw::test {

class HeadlessWorld {
public:
    // `services`: a World with the game's services, for a test that builds its own scene.
    // `game`: the World exactly as the game starts one, its content registered.
    enum class Start { services, game };

    explicit HeadlessWorld(uint32_t seed = 12345, Start start = Start::services);
    ~HeadlessWorld();

    World& world() { return *world_; }
    LogCapture& log() { return log_; }
    const std::string& dataDir() const { return dataDir_; }

    void Step(float dt = 1.0f / 60.0f) { world_->Step(dt); }
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    // Steps until `seconds` of real time have passed.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

    GameObject* Spawn(const std::string& name = "GameObject", GameObject* parent = nullptr);

private:
    // The scenes and resources registered before this world, put back when it ends: what a test
    // registers (and what its builders capture) goes with it.
    std::vector<SceneManager::Registration> scenes_ = SceneManager::registrations();
    Resources::Builders resources_ = Resources::builders();
    LogCapture log_;
    std::string dataDir_;
    std::unique_ptr<World> world_;
};

// Base fixture: `world` is ready in every test.
class WorldTest : public ::testing::Test {
protected:
    HeadlessWorld world;
};

}  // namespace bw::test
