// The battle camera drawn for real: two small armies on a meadow, one ally possessed and an enemy
// locked, rendered offscreen with the OpenGL renderer, the overlay and the phone controls, and the
// picture kept with the test artifacts for a look by eye.
#include "content/controls/ControlsContent.h"
#include "content/species/SpeciesCatalogue.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/imgui/ImGuiGuiBackend.h"
#include "engine/gui/imgui/ImGuiUiRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/AIAnimalController.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/control/GameplayCamera.h"
#include "game/control/MobilePhoneUI.h"
#include "game/deployment/AnimalPlacer.h"
#include "tests/engine/render/gl/GlTestScene.h"

#include <gtest/gtest.h>

#include <array>

namespace bw {
namespace {

// Puts real species, the ImGui overlay and the UI renderer on top of the offscreen OpenGL scene,
// so that one picture holds the world, the name labels and the phone controls together. The
// catalogue builder and the GUI backend are shared beyond the fixture, so what set-up changes in
// them tear-down takes back before the base class closes its scene.
class BattleCameraPicture : public test::GlRenderTest {
protected:
    void SetUp() override {
        test::GlRenderTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so without this
        // check the overlay would be created with no scene under it.
        if (HasFatalFailure()) return;
        // Kept before the species are registered, since tear-down hands this very builder back to
        // the catalogue.
        previous_ = Catalogue::builder();
        species::SpeciesCatalogue::Register();
        auto overlay = ImGuiGuiBackend::Create();
        ASSERT_NE(overlay, nullptr);
        GuiSystem::Instance().SetBackend(std::move(overlay));
        ImGuiUiRenderer::Install();
        Screen::SetSize(kWidth, kHeight);
    }
    void TearDown() override {
        // The overlay goes before the base tear-down, while the rendering set-up it was created
        // under still stands. Find is used so that a missing system is simply skipped.
        if (GuiSystem* system = GuiSystem::Find()) system->SetBackend(nullptr);
        Catalogue::SetBuilder(previous_);
        test::GlRenderTest::TearDown();
    }

    Catalogue::Builder previous_;
};

using BattleCameraPictureTest = BattleCameraPicture;

// Merges a body and a head into one unit, stands it on the ground at (x, z) and gives it a side;
// the yaw is in degrees, and 180 makes it face the other army. Returns null when no unit could be
// merged.
AnimalBody* Spawn(animalName body, animalName head, factionType side, float x, float z, float yaw = 0.0f) {
    AnimalBody* unit = CTools::MegerAnimal(static_cast<int>(body), static_cast<int>(head));
    if (!unit) return nullptr;
    unit->transform()->SetPosition({x, 0.0f, z});
    unit->transform()->SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    unit->posy = 0.0f;
    unit->Setfaction(side);
    return unit;
}

TEST_F(BattleCameraPictureTest, ThePossessedUnitStandsInTheMiddleOfTheViewWithItsNameAndTheLockedEnemy) {
    CTools* tools = world.Spawn("CTools")->AddComponent<CTools>();
    controls::ConfigureController(*tools);
    GameObject* sun = world.Spawn("Sun");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->shadows = LightShadows::Soft;
    sun->transform()->SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    GameObject* ground = test::SpawnShape(PrimitiveType::Plane, "Ground", Vector3::zero, Color(0.45f, 0.62f, 0.36f));
    ground->transform()->SetLocalScale({6.0f, 1.0f, 6.0f});
    auto* floor = ground->AddComponent<BoxCollider>();
    // Scaled with the ground by 6, the box covers 60 by 60 units. It is 0.2 thick and centred at
    // -0.1, so its top lies at y = 0, where the units are put.
    floor->SetSize({10.0f, 0.2f, 10.0f});
    floor->SetCenter({0.0f, -0.1f, 0.0f});
    GameObject* canvas = world.Spawn("Canvas");
    canvas->AddComponent<Canvas>();
    world.Spawn("EventSystem")->AddComponent<EventSystem>();
    MobilePhoneUI::phoneMode = true;
    controls::BuildMobilePhoneUI(canvas->transform());

    Transform* cameraTransform = AnimalPlacer::CreateBattleCamera();
    ASSERT_NE(cameraTransform, nullptr);
    cameraTransform->SetPosition({6.0f, 5.0f, -12.0f});
    cameraTransform->LookAt(Vector3(0.0f, 1.0f, 4.0f));
    GameplayCamera* camera = cameraTransform->GetComponent<GameplayCamera>();

    const std::array<animalName, 3> allies{animalName::goat, animalName::horse, animalName::fox};
    const std::array<animalName, 3> enemies{animalName::wolf, animalName::boar, animalName::crocodile};
    // The x values come out as -2.5, 0 and 2.5. Heads are taken from the other side's list in
    // reverse, so the first ally is a goat with a crocodile's head. Allies and enemies are spawned
    // in turn, which makes index 1 an enemy.
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 2.5f;
        Spawn(allies[static_cast<size_t>(i)], enemies[static_cast<size_t>(2 - i)], factionType::ally, x, -3.0f);
        Spawn(enemies[static_cast<size_t>(i)], allies[static_cast<size_t>(2 - i)], factionType::enemy, x, 5.0f, 180.0f);
    }
    for (const auto& unit : CTools::aliveAnimals) unit->gameObject()->AddComponent<AIAnimalController>();
    CTools::fightStarted = true;
    // A third of a second of battle, enough for the camera to have taken an ally, which the next
    // line insists on before anything is locked.
    world.StepFrames(20, 1.0f / 60.0f);
    ASSERT_NE(GameplayCamera::Possessed(), nullptr);
    camera->SetCurrentAnimalBody(CTools::aliveAnimals[1].get());  // the first enemy
    const test::Picture picture = Render(4);
    Save(picture, "battle_camera.png");

    // The camera stands behind its unit: the unit is near the middle of the picture, in its lower half.
    const Vector3 unit = camera->GetComponent<Camera>()->WorldToScreenPoint(
        GameplayCamera::Possessed()->transform()->position() + Vector3::up * 0.4f);
    // The depth must be positive first: for a point behind the camera the x and y below would say
    // nothing about the picture.
    EXPECT_GT(unit.z, 0.0f);
    // Half the width give or take a sixth is the middle third of the picture.
    EXPECT_NEAR(unit.x, static_cast<float>(kWidth) / 2.0f, static_cast<float>(kWidth) / 6.0f);
    EXPECT_LT(unit.y, static_cast<float>(kHeight) * 0.6f);
    EXPECT_EQ(camera->currentAnimalBody.get(), CTools::aliveAnimals[1].get());
}

}  // namespace
}  // namespace bw
