// The species as the player sees them: lined up in front of the real OpenGL renderer, offscreen.
// Each animal must stand out from the empty scene in its own slot of the picture, and the pictures
// are kept as test artifacts to look at.
#include "content/species/SpeciesCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "tests/engine/render/gl/GlTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bw {
namespace {

// With 35 species this makes seven pictures. It also sets the width of a slot in ShowAndCheck.
constexpr int kPerPicture = 5;
// Distance between neighbours along x: five animals stand at 0, 3.2, 6.4, 9.6 and 12.8.
constexpr float kSpacing = 3.2f;

// Each test first calls Stage, then renders the empty scene, then passes groups of animals to
// ShowAndCheck, which compares its picture with the empty one. Window, camera and renderer last
// for one test.
class SpeciesLineup : public test::WorldTest {
protected:
    static constexpr int kWidth = 1400;
    static constexpr int kHeight = 560;

    void SetUp() override {
        previous_ = Catalogue::builder();
        species::SpeciesCatalogue::Register();
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        options.offscreen = true;
        window_ = Window::Open(options);
        // Skipping here passes over the test body, but gtest still runs TearDown, which therefore
        // has to cope with a missing window.
        if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context offscreen";
        // Comes after the window, since OpenGL calls need the context that was opened with it.
        RenderSystem::Instance().SetBackend(std::make_unique<GlRenderBackend>());
    }
    void TearDown() override {
        // The renderer goes before the window, so that its OpenGL objects can still be released
        // while the context exists.
        if (auto* system = RenderSystem::Find()) system->SetBackend(nullptr);
        window_.reset();
        Catalogue::SetBuilder(previous_);
    }

    // Every frame also moves the world on by 1/60 s. The pixels are read back once, after the last
    // frame.
    test::Picture Render(int frames = 2) {
        for (int i = 0; i < frames; ++i) {
            window_->BeginFrame();
            world.Step(1.0f / 60.0f);
        }
        test::Picture p;
        p.width = window_->drawableWidth();
        p.height = window_->drawableHeight();
        p.rgba = window_->ReadPixels();
        return p;
    }

    // Camera and sun looking at slots 0..kPerPicture-1 along x, the animals turned to show a flank.
    void Stage() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera_ = cameraObject->AddComponent<Camera>();
        camera_->fieldOfView = 36.0f;
        // Centre of the row: 3.2 * 4 * 0.5 = 6.4, the place of the third animal.
        const float middle = kSpacing * (kPerPicture - 1) * 0.5f;
        cameraObject->transform()->SetPosition({middle, 2.6f, -10.5f});
        cameraObject->transform()->LookAt(Vector3{middle, 0.9f, 0.0f});
        GameObject* sunObject = GameObject::Create("Sun");
        auto* sun = sunObject->AddComponent<Light>();
        sun->type = LightType::Directional;
        sun->shadows = LightShadows::Soft;
        sunObject->transform()->SetRotation(Quaternion::Euler(45.0f, -30.0f, 0.0f));
        test::SpawnShape(PrimitiveType::Plane, "Ground", {middle, 0, 0}, Color(0.55f, 0.62f, 0.45f))
            ->transform()
            ->SetLocalScale({4, 1, 2});
    }

    Catalogue::Builder previous_;
    std::unique_ptr<Window> window_;
    Camera* camera_ = nullptr;

    // Shows the pairs side by side, writes the picture, and expects each animal to change its slot
    // of the picture against the empty scene.
    void ShowAndCheck(const std::vector<std::pair<int, int>>& pairs, const test::Picture& empty,
                      const std::string& file) {
        std::vector<AnimalBody*> units;
        for (size_t k = 0; k < pairs.size(); ++k) {
            // Each pair holds the body's species first and the head's second.
            AnimalBody* unit = CTools::MegerAnimal(pairs[k].first, pairs[k].second);
            ASSERT_NE(unit, nullptr) << pairs[k].first << "/" << pairs[k].second;
            unit->transform()->SetPosition({kSpacing * static_cast<float>(k), 0, 0});
            unit->transform()->SetRotation(Quaternion::Euler(0, -120.0f, 0));
            units.push_back(unit);
        }
        const test::Picture picture = Render(3);
        EXPECT_TRUE(WritePng(test::ArtifactPath(file), picture.width, picture.height, picture.rgba));
        for (size_t k = 0; k < units.size(); ++k) {
            // Finds the animal's column in the picture from its position in the world, so the
            // check follows the camera if Stage is changed.
            const Vector3 feet = camera_->WorldToScreenPoint(units[k]->transform()->position());
            // Half a slot in pixels: 1400 / 10 = 140 to either side of the animal.
            const int half = kWidth / (kPerPicture * 2);
            int changed = 0;
            // The full height is searched, so only the x of the projected point matters.
            for (int y = 0; y < picture.height; ++y) {
                // Both ends are clamped to the picture, so a slot at the edge is cut off and no
                // pixel outside is read.
                const int from = std::max(0, static_cast<int>(feet.x) - half);
                const int to = std::min(picture.width, static_cast<int>(feet.x) + half);
                for (int x = from; x < to; ++x) {
                    const Color a = picture.At(x, y), b = empty.At(x, y);
                    // The differences of the three colour channels are added up, and small ones
                    // are ignored so that slight changes in shading do not count as an animal.
                    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) ++changed;
                }
            }
            // A low bar: a full slot has 280 * 560 = 156,800 pixels, and even a tiny animal must
            // change more than 40.
            EXPECT_GT(changed, 40) << pairs[k].first << "/" << pairs[k].second << " cannot be seen";
        }
        // The frame rendered afterwards steps the world without these animals, before the next
        // group takes the same slots.
        for (AnimalBody* unit : units) Object::Destroy(unit->gameObject());
        Render(1);
    }
};

TEST_F(SpeciesLineup, EverySpeciesStandsOutInItsSlot) {
    Stage();
    // Taken after Stage and before any animal exists, so that whatever differs later comes from
    // the animals. One picture serves all groups.
    const test::Picture empty = Render();
    for (int first = 0; first < animalNameCount; first += kPerPicture) {
        std::vector<std::pair<int, int>> pairs;
        // A pure animal has the same index for body and head. The min keeps the last group within
        // the table when the count is no multiple of five.
        for (int i = first; i < std::min(first + kPerPicture, animalNameCount); ++i) pairs.emplace_back(i, i);
        ShowAndCheck(pairs, empty, "species_" + std::to_string(first / kPerPicture) + ".png");
    }
}

// Composites wear their body's skin on the head and keep the head's own features.
TEST_F(SpeciesLineup, CompositesOfUnlikeSizesStandOut) {
    Stage();
    const test::Picture empty = Render();
    auto at = [](animalName body, animalName head) {
        return std::make_pair(static_cast<int>(body), static_cast<int>(head));
    };
    // Exactly five pairs, one for each slot the camera covers. Large bodies get small heads and
    // the other way round.
    ShowAndCheck({at(animalName::giraffe, animalName::shark), at(animalName::hummingbird, animalName::elephant),
                  at(animalName::crab, animalName::giraffe), at(animalName::elephant, animalName::hummingbird),
                  at(animalName::snake, animalName::deer)},
                 empty, "composites.png");
}

}  // namespace
}  // namespace bw
