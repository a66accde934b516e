// Pictures of every battle map with both armies drawn up, as the battle opens: written only when
// BRAWLWOOD_BATTLEFIELD_SHOTS names a folder (they need an OpenGL context and take a while).
// BRAWLWOOD_BATTLEFIELD_SIDE=1 takes them from the other side.
#include "content/ContentRegistration.h"
#include "content/species/SpeciesCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/animalName.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/persistence/PlacerStateType.h"
#include "support/HeadlessWorld.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bw {
namespace {

// Draws one picture per map value, and skips itself unless the environment names a folder. SetUp
// opens an offscreen window, hands the render system an OpenGL backend and registers the content,
// in that order, since the backend needs the window's context. The test then loads the map, lets
// PlaceArmy line up ten units at each anchor, adds a camera, steps a few frames and writes the
// window's pixels to a PNG. TearDown undoes the shared state, the catalogue builder and the render
// backend, so that later tests in the same process don't inherit it.
class BattlefieldScreenshot : public test::WorldTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        const char* folder = std::getenv("BRAWLWOOD_BATTLEFIELD_SHOTS");
        if (!folder || !*folder) GTEST_SKIP() << "set BRAWLWOOD_BATTLEFIELD_SHOTS to a folder to write the pictures";
        folder_ = folder;
        WindowOptions options;
        options.width = 960;
        options.height = 540;
        options.vsync = false;
        options.offscreen = true;
        window_ = Window::Open(options);
        ASSERT_NE(window_, nullptr) << "no OpenGL context";
        RenderSystem::Instance().SetBackend(std::make_unique<GlRenderBackend>());
        previousCatalogue_ = Catalogue::builder();
        world.world().Provide<ModeControllerFactory, test::StandInModeControllers>();
        RegisterAllContent();
        species::SpeciesCatalogue::Register();
    }
    // Runs after a skip or a failed window too. An empty window_ then means that
    // previousCatalogue_ was never filled, so nothing may be restored. Otherwise the backend goes
    // first, while the window's context still exists, and the window last.
    void TearDown() override {
        if (!window_) return;
        Catalogue::SetBuilder(previousCatalogue_);
        if (auto* system = RenderSystem::Find()) system->SetBackend(nullptr);
        window_.reset();
    }

    // Turns each formation offset from the anchor's local axes into world space, x along its right
    // and z along its forward, so the army faces the way the anchor does. The offset's y isn't
    // used: units stand at the anchor's height.
    static void PlaceArmy(const Transform& anchor, ArmyPlaceType formation, int count, int seed, factionType side) {
        for (int i = 0; i < count; ++i) {
            // The seed and index pick two animals per unit, wrapped into the catalogue's range. On
            // map 2 the allies' seed is 2, so unit 1 asks for 2 + 7 = 9 and 6 + 11 = 17, each
            // before the remainder. The same map always gives the same armies, which keeps
            // pictures comparable.
            AnimalBody* unit =
                CTools::MegerAnimal((seed + i * 7) % animalNameCount, (seed * 3 + i * 11) % animalNameCount);
            // A pair that yields no unit leaves a gap in the formation; the others keep their
            // places because the offset depends on i and count.
            if (!unit) continue;
            const Vector3 offset = AnimalPlacer::GetFormationOffset(formation, i, count);
            unit->transform()->SetPositionAndRotation(
                anchor.position() + offset.x * anchor.right() + offset.z * anchor.forward(), anchor.rotation());
            unit->Setfaction(side);
        }
    }

    std::string folder_;
    std::unique_ptr<Window> window_;

private:
    Catalogue::Builder previousCatalogue_;
};

TEST_P(BattlefieldScreenshot, ShowsBothArmiesFromTheBattleCamera) {
    const std::string name(PlacerStateTypeName(static_cast<PlacerStateType>(GetParam())));
    ASSERT_TRUE(SceneManager::LoadScene(name));
    window_->BeginFrame();
    world.Step();
    auto* manager = FindObjectOfType<BattlefieldManager>();
    ASSERT_TRUE(manager && manager->armyPos1 && manager->armyPos2);
    // BRAWLWOOD_BATTLEFIELD_SIDE=1 shows the inverted side assignment, the player at armyPos2.
    const char* side = std::getenv("BRAWLWOOD_BATTLEFIELD_SIDE");
    // Only the exact text "1" swaps the sides; unset or anything else means spawn position 0.
    const int spawnPos = side && std::string(side) == "1" ? 1 : 0;
    const Transform& player = *manager->PlayerArmyAnchor(spawnPos);
    const Transform& enemy = *manager->EnemyArmyAnchor(spawnPos);
    PlaceArmy(player, ArmyPlaceType::standard, 10, GetParam(), factionType::ally);
    PlaceArmy(enemy, ArmyPlaceType::rows_2, 10, GetParam() + 17, factionType::enemy);

    // Where the placer puts the battle camera.
    GameObject* cameraObject = GameObject::Create("Battle Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    // Eight units behind the player's anchor, eight to its right and five up. For an anchor at the
    // origin facing +z with +x on its right, that is (8, 5, -8).
    cameraObject->transform()->SetPosition(player.position() - 8.0f * player.forward() + 8.0f * player.right() +
                                           5.0f * Vector3::up);
    cameraObject->transform()->LookAt(enemy.position() + Vector3::up);
    // The pixels read below come from the last of these four frames, stepped with both armies and
    // the camera in place.
    for (int i = 0; i < 4; ++i) {
        window_->BeginFrame();
        world.Step();
    }
    // An existing folder is no error here, so each map's test can make this call.
    std::filesystem::create_directories(folder_);
    const std::string path = (std::filesystem::path(folder_) / ("battlefield_" + name + ".png")).string();
    ASSERT_TRUE(WritePng(path, window_->drawableWidth(), window_->drawableHeight(), window_->ReadPixels()));
    const auto* backend = dynamic_cast<GlRenderBackend*>(&RenderSystem::Instance().backend());
    ASSERT_NE(backend, nullptr);
    const GlFrameStats& stats = backend->lastFrameStats();
    std::printf("picture written to %s (%zu renderers, %d batches, %d draw calls)\n", path.c_str(),
                RenderSystem::Instance().renderers().size(), stats.batches, stats.drawCalls);
}

// The range excludes its upper end, so each value from 0 to PlacerStateTypeCount - 1 gets its own
// test. The map's name ends the test's name, which lets a filter choose a single map; GoogleTest
// requires these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllMaps, BattlefieldScreenshot, ::testing::Range(0, PlacerStateTypeCount),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(PlacerStateTypeName(static_cast<PlacerStateType>(param.param)));
                         });

}  // namespace
}  // namespace bw
