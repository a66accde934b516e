// The headquarters camera in the game's own "menu" scene: Q and E cycle the deployed units with wrap,
// a short click during army editing offers a unit for removal (wherever the unit is drawn, however
// the press and release fall into frames) and a longer press drags it over the floor (the floor
// only, clamped to the box), the orbit spins by itself outside editing and obeys the
// wheel within its limits, the field of view holds still at the screen's edges, and the menus move
// the camera between the garage and the Mix Machine.
#include "content/headquarters/HeadquartersScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/animalName.h"
#include "game/core/GameServices.h"
#include "game/core/HeadquartersLink.h"
#include "game/headquarters/AnimalScrollViewItem.h"
#include "game/headquarters/ArmyEditingScreen.h"
#include "game/headquarters/MainMenuCamera.h"
#include "game/headquarters/MenuGui.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace bw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class HeadquartersCamera : public ::testing::Test {
protected:
    void SetUp() override {
        input = &InputSystem::Get().UseScripted();
        ASSERT_TRUE(SceneManager::LoadScene(headquarters::kMenuScene));
        ASSERT_TRUE(StepUntil(
            [] {
                return MenuGui::instance() && MenuGui::_menuGUIType() == menuGUIType::mainMenu &&
                       !MenuGui::menuBusy() && CTools::deployedAnimals.size() == 5;
            },
            20.0f));
        camera = MainMenuCamera::instance();
        ASSERT_NE(camera, nullptr);
        gui = MenuGui::instance();
    }

    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const float end = Time::unscaledTime() + seconds;
        while (!done() && Time::unscaledTime() < end) world.Step(kDt);
        return done();
    }
    void StepFor(float seconds) {
        const float end = Time::time() + seconds;
        while (Time::time() < end) world.Step(kDt);
    }
    void OpenArmyEditing() {
        gui->OpenEditArmyMenu();
        ASSERT_TRUE(StepUntil([] { return MenuGui::editingArmy() && !MenuGui::menuBusy(); }, 5.0f));
        StepFor(2.0f);  // the camera settles on its orbit point
    }
    AnimalBody* Deployed(size_t i) const { return CTools::deployedAnimals[i]._deployedAnimal.get(); }
    // The deployed unit nearest the middle of the box, clear of its edges.
    AnimalBody* Central() const {
        AnimalBody* best = nullptr;
        for (const DeployedAnimalInfo& placed : CTools::deployedAnimals) {
            AnimalBody* unit = placed._deployedAnimal.get();
            if (!best || unit->transform()->position().magnitude() < best->transform()->position().magnitude())
                best = unit;
        }
        return best;
    }
    static Vector2 Screen(Vector3 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return Vector2(screen.x, screen.y);
    }
    // Where the unit shows on screen: the middle of its drawn body.
    Vector2 OnScreen(AnimalBody* unit) const {
        return Screen(unit->gameObject()->GetComponentInChildren<Renderer>()->bounds().center);
    }
    // Where the pointer's ray meets the floor plane (y = 0).
    static Vector3 OnFloor(Vector2 pointer) {
        const Ray ray = Camera::main()->ScreenPointToRay(Vector3(pointer.x, pointer.y, 0.0f));
        const float t = -ray.origin.y / ray.direction.y;
        return ray.origin + ray.direction * t;
    }

    // A point of the screen where the unit is drawn and none of the scene's colliders is in front of
    // it: a triangle of one of its parts turned towards the camera, which the physics ray passes by
    // to meet the floor well away (over a metre) from every collider of the unit.
    static std::optional<Vector2> DrawnWithoutCollider(AnimalBody* unit) {
        const Camera* view = Camera::main();
        const Vector3 eye = view->transform()->position();
        for (const Renderer* part : unit->gameObject()->GetComponentsInChildren<Renderer>()) {
            const Mesh* mesh = part->drawnMesh();
            if (!mesh) continue;
            const Matrix4x4 toWorld = part->transform()->localToWorldMatrix();
            const std::vector<int> triangles = mesh->triangles();
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const auto corner = [&](size_t k) {
                    return toWorld.MultiplyPoint3x4(mesh->vertices[static_cast<size_t>(triangles[i + k])]);
                };
                const Vector3 a = corner(0), b = corner(1), c = corner(2);
                const Vector3 centre = (a + b + c) / 3.0f;
                if (Vector3::Dot(Vector3::Cross(b - a, c - a), eye - centre) <= 0.0f) continue;
                const Vector3 screen = view->WorldToScreenPoint(centre);
                if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f ||
                    screen.x > static_cast<float>(bw::Screen::width()) ||
                    screen.y > static_cast<float>(bw::Screen::height()))
                    continue;
                const Ray ray = view->ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
                RaycastHit hit;
                if (!Physics::Raycast(ray, hit, 1000.0f) || hit.distance <= (centre - ray.origin).magnitude() + 0.05f)
                    continue;
                const std::vector<Collider*> near = Physics::OverlapSphere(hit.point, 1.0f);
                if (std::any_of(near.begin(), near.end(), [unit](const Collider* other) {
                        return other->transform()->root() == unit->transform();
                    }))
                    continue;
                return Vector2(screen.x, screen.y);
            }
        }
        return std::nullopt;
    }

    // A press on the unit: the grab point is where the pointer met the floor as the press was seen
    // (the camera moves after the pointer's work each frame, so the pose before the step counts).
    void Grab(AnimalBody* unit, Vector2 at) {
        input->MoveMouse(at);
        const Vector3 grabbed = OnFloor(at);
        input->PressMouseButton(0);
        world.Step(kDt);
        ASSERT_EQ(camera->animalSelected.get(), unit);
        const Vector3 offset = grabbed - unit->transform()->position();
        ASSERT_NEAR(camera->dragOffset.x, offset.x, 1e-3f);
        ASSERT_NEAR(camera->dragOffset.z, offset.z, 1e-3f);
    }
    // The pointer goes to `to` and stays; the unit ends where the floor under it less the grab
    // offset is, clamped to the box.
    void DragTo(AnimalBody* unit, Vector2 to, float seconds) {
        input->MoveMouse(to);
        StepFor(seconds);
        const Vector3 wanted = OnFloor(to) - camera->dragOffset;
        world.Step(kDt);
        const Vector3 at = unit->transform()->position();
        EXPECT_NEAR(at.x, Mathf::Clamp(wanted.x, -12.0f, 12.0f), 1e-3f);
        EXPECT_NEAR(at.z, Mathf::Clamp(wanted.z, -10.0f, 10.0f), 1e-3f);
    }

    test::HeadlessWorld world{7, test::HeadlessWorld::Start::game};
    ScriptedInput* input = nullptr;
    MainMenuCamera* camera = nullptr;
    MenuGui* gui = nullptr;
};

TEST_F(HeadquartersCamera, QAndECycleTheDeployedUnitsAndWrapAtBothEnds) {
    OpenArmyEditing();
    struct Case {
        const char* what;
        bool selectedBefore;
        int indexBefore;
        KeyCode key;
        int indexAfter;
    };
    for (const Case& c :
         {Case{"nothing selected, Q", false, 3, KeyCode::Q, 0}, Case{"nothing selected, E", false, 3, KeyCode::E, 0},
          Case{"Q in the middle", true, 1, KeyCode::Q, 2}, Case{"E in the middle", true, 2, KeyCode::E, 1},
          Case{"Q at the last", true, 4, KeyCode::Q, 0}, Case{"E at the first", true, 0, KeyCode::E, 4}}) {
        SCOPED_TRACE(c.what);
        camera->UpdateSelectedAnimalBody(c.selectedBefore ? Deployed(static_cast<size_t>(c.indexBefore)) : nullptr);
        camera->selectedDeployedIndex = c.indexBefore;
        gui->CloseUndeployWindow();
        input->TapKey(c.key);
        world.Step(kDt);
        EXPECT_EQ(camera->selectedDeployedIndex, c.indexAfter);
        EXPECT_EQ(camera->animalSelected.get(), Deployed(static_cast<size_t>(c.indexAfter)));
        EXPECT_EQ(gui->currentAnimalBody(), Deployed(static_cast<size_t>(c.indexAfter))) << "offered for removal";
    }
}

TEST_F(HeadquartersCamera, OutsideArmyEditingQAndEPointAtAUnitButOfferNothing) {
    input->TapKey(KeyCode::Q);
    world.Step(kDt);
    EXPECT_EQ(camera->animalSelected.get(), Deployed(0));
    EXPECT_EQ(gui->currentAnimalBody(), nullptr);
}

TEST_F(HeadquartersCamera, AShortClickOffersTheUnitAndALongPressDragsItAndLetsGo) {
    OpenArmyEditing();
    AnimalBody* unit = Central();
    const Vector2 at = OnScreen(unit);
    input->MoveMouse(at);
    input->PressMouseButton(0);
    world.Step(kDt);
    EXPECT_EQ(camera->animalSelected.get(), unit);
    input->ReleaseMouseButton(0);
    world.Step(kDt);
    EXPECT_EQ(gui->currentAnimalBody(), unit) << "a click under 0.2 s offers the unit for removal";

    gui->CloseUndeployWindow();
    Grab(unit, at);
    DragTo(unit, at + Vector2(60.0f, -40.0f), 0.3f);
    input->ReleaseMouseButton(0);
    world.Step(kDt);
    EXPECT_EQ(camera->animalSelected.get(), nullptr) << "a long press ends deselected";
    EXPECT_EQ(gui->currentAnimalBody(), nullptr) << "and offers nothing";
}

TEST_F(HeadquartersCamera, AUnitClickedWhileTheRemoveBoxSlidesAwayBringsTheBoxBackForIt) {
    // One animal left in the inventory, so that the list has a row to press.
    PersistenData::AddAnimalData(static_cast<int32_t>(animalName::crow), static_cast<int32_t>(animalName::crow));
    OpenArmyEditing();
    ArmyEditingScreen* screen = gui->armyEditing();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->rows().empty());
    AnimalBody* clicked = Central();
    AnimalBody* before = Deployed(0) == clicked ? Deployed(1) : Deployed(0);

    struct Case {
        const char* what;
        bool rowPress;  // else the box's "No"
        float wait;     // between the hiding and the click's press
    };
    for (const Case& c : {Case{"No, clicked at once", false, 0.0f}, Case{"No, clicked midway", false, 0.1f},
                          Case{"No, clicked just before the end", false, 0.2f},
                          Case{"a row press, clicked at once", true, 0.0f},
                          Case{"a row press, clicked midway", true, 0.15f}}) {
        SCOPED_TRACE(c.what);
        gui->OpenRemoveFromArmyBox(before);
        StepFor(0.5f);
        ASSERT_TRUE(screen->removeBox->gameObject()->activeSelf());
        if (c.rowPress)
            screen->rows().front()->pressButton();
        else
            gui->CloseUndeployWindow();
        StepFor(c.wait);
        input->MoveMouse(OnScreen(clicked));
        input->PressMouseButton(0);
        world.Step(kDt);
        input->ReleaseMouseButton(0);
        world.Step(kDt);
        StepFor(0.5f);
        EXPECT_EQ(gui->currentAnimalBody(), clicked);
        EXPECT_TRUE(screen->removeBox->gameObject()->activeSelf()) << "the later click wins";
        EXPECT_EQ(screen->removeBox->anchoredPosition(), Vector2(0.0f, 80.0f));
        EXPECT_EQ(screen->removeText->text(), Language::GetRemoveFromArmyString(clicked->GetAnimalName()));
    }
}

TEST_F(HeadquartersCamera, AShortClickWhereAUnitIsDrawnOffersItHoweverTheClickFallsIntoFrames) {
    OpenArmyEditing();
    // Where each unit shows a part that has no collider of its own (a folded wing, a tail, a beak).
    std::vector<std::pair<AnimalBody*, Vector2>> targets;
    for (const DeployedAnimalInfo& placed : CTools::deployedAnimals) {
        AnimalBody* unit = placed._deployedAnimal.get();
        if (const std::optional<Vector2> at = DrawnWithoutCollider(unit)) targets.emplace_back(unit, *at);
    }
    ASSERT_FALSE(targets.empty()) << "no deployed unit shows a part beyond its colliders";

    const Vector2 sky(640.0f, 715.0f);
    struct Click {
        const char* what;
        float between;  // the step after the press's that sees the release; 0: the press's own step
        bool slipsOff;  // the pointer leaves the unit before the release
    };
    for (const Click& click :
         {Click{"press and release in one frame", 0.0f, false}, Click{"released in the next frame", kDt, false},
          Click{"released after a slow frame", 0.3f, false},
          Click{"the pointer slips off before the release", kDt, true}}) {
        for (const auto& [unit, at] : targets) {
            SCOPED_TRACE(std::string(click.what) + ", " + unit->GetAnimalName());
            gui->CloseUndeployWindow();
            camera->UpdateSelectedAnimalBody(nullptr);
            StepFor(0.3f);
            input->MoveMouse(at);
            input->PressMouseButton(0);
            if (click.between > 0.0f) {
                world.Step(kDt);
                if (click.slipsOff) input->MoveMouse(sky);
                input->ReleaseMouseButton(0);
                world.Step(click.between);
            } else {
                input->ReleaseMouseButton(0);
                world.Step(kDt);
            }
            EXPECT_EQ(gui->currentAnimalBody(), unit) << "offered for removal";
        }
    }
}

TEST_F(HeadquartersCamera, ADragFollowsTheFloorThroughOtherCollidersAndStaysInTheBox) {
    OpenArmyEditing();
    AnimalBody* unit = Central();
    const Vector2 at = OnScreen(unit);
    Grab(unit, at);

    // A crate over the floor on the default layer: the drag's ray passes through it.
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    crate->AddComponent<BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});
    DragTo(unit, at + Vector2(-30.0f, 20.0f), 0.3f);

    // Far beyond the box's right edge: the unit stops at it.
    DragTo(unit, Screen(Vector3(25.0f, 0.0f, unit->transform()->position().z)), 0.3f);
    EXPECT_NEAR(unit->transform()->position().x, 12.0f, 1e-3f);
    input->ReleaseMouseButton(0);
    world.Step(kDt);
}

TEST_F(HeadquartersCamera, OutsideEditingTheOrbitSpinsFiveDegreesASecondAndSettlesAtTen) {
    camera->camAngleZ = 40.0f;
    camera->zoom = 1.8f;
    const float yaw = camera->camAngleY;
    StepFor(2.0f);
    EXPECT_NEAR(camera->camAngleY, yaw - 10.0f, 0.2f);
    StepFor(20.0f);
    EXPECT_NEAR(camera->camAngleZ, 10.0f, 0.1f);
    EXPECT_LT(camera->zoom, 1.8f) << "the orbit drifts back to its usual distance";
    EXPECT_GT(camera->zoom, 1.0f);
}

TEST_F(HeadquartersCamera, TheWheelZoomsWithinFourToTwentyFourUnitsWhileEditing) {
    OpenArmyEditing();
    const float yaw = camera->camAngleY;
    for (int i = 0; i < 40; ++i) {
        input->Scroll(Vector2(0.0f, 0.1f));
        world.Step(kDt);
    }
    EXPECT_FLOAT_EQ(camera->zoom, 0.0f) << "wheel up brings the orbit point in, down to zoom 0";
    StepFor(1.0f);
    EXPECT_NEAR(camera->camPos->localPosition().x, 4.0f, 0.01f);
    EXPECT_FLOAT_EQ(camera->camAngleY, yaw) << "while editing the orbit waits for the player";
    for (int i = 0; i < 80; ++i) {
        input->Scroll(Vector2(0.0f, -0.1f));
        world.Step(kDt);
    }
    EXPECT_FLOAT_EQ(camera->zoom, 2.0f);
    StepFor(1.0f);
    EXPECT_NEAR(camera->camPos->localPosition().x, 24.0f, 0.01f);
}

TEST_F(HeadquartersCamera, TheFieldOfViewFollowsItsTargetOnlyWithThePointerInTheMiddle) {
    Camera* view = Camera::main();
    camera->targetFieldOfView = 30.0f;
    for (const float x : {100.0f, 1200.0f}) {
        input->MoveMouse(Vector2(x, 360.0f));
        StepFor(1.0f);
        EXPECT_FLOAT_EQ(view->fieldOfView, 55.0f) << "pointer at x " << x;
    }
    input->MoveMouse(Vector2(640.0f, 360.0f));
    StepFor(2.0f);
    EXPECT_NEAR(view->fieldOfView, 30.0f, 0.1f);
    camera->targetFieldOfView = 90.0f;
    StepFor(2.0f);
    EXPECT_NEAR(view->fieldOfView, 75.0f, 0.1f) << "the target is kept within 20 to 75";
}

TEST_F(HeadquartersCamera, TheExperimentsMenuFliesToTheMixMachineAndBackOpensTheGarageAgain) {
    gui->OpenExperimentsMenu();
    ASSERT_TRUE(StepUntil(
        [] { return MenuGui::_menuGUIType() == menuGUIType::experimentsMenu && !MenuGui::menuBusy(); }, 5.0f));
    EXPECT_EQ(camera->state, AnimalBuyMixStateType::mixMachine1);
    StepFor(2.0f);
    EXPECT_LT((camera->transform()->position() - camera->mixMachineCamPos1->position()).magnitude(), 0.05f);

    gui->OpenMainMenu();
    ASSERT_TRUE(
        StepUntil([] { return MenuGui::_menuGUIType() == menuGUIType::mainMenu && !MenuGui::menuBusy(); }, 5.0f));
    EXPECT_EQ(camera->state, AnimalBuyMixStateType::garage);
    StepFor(2.0f);
    EXPECT_LT((camera->transform()->position() - camera->camPos->position()).magnitude(), 0.5f);
}

TEST_F(HeadquartersCamera, EachStateLooksFromItsOwnSpotAndOnlyTheOutputStageSaysSo) {
    struct Case {
        AnimalBuyMixStateType state;
        Ref<Transform> MainMenuCamera::*spot;
        bool output;
    };
    for (const Case& c : {Case{AnimalBuyMixStateType::garage, &MainMenuCamera::camPos, false},
                          Case{AnimalBuyMixStateType::mixMachine1, &MainMenuCamera::mixMachineCamPos1, false},
                          Case{AnimalBuyMixStateType::mixMachine2, &MainMenuCamera::mixMachineCamPos2, false},
                          Case{AnimalBuyMixStateType::mixMachineOutput, &MainMenuCamera::mixMachineCamPosFinal, true},
                          Case{AnimalBuyMixStateType::buyAnimalCutscene, &MainMenuCamera::animalBoxCameraPos, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(camera->SetState(c.state), c.output);
        Vector3 position;
        Quaternion rotation;
        camera->TargetPose(position, rotation);
        const Transform* spot = (camera->*c.spot).get();
        ASSERT_NE(spot, nullptr);
        EXPECT_LT((position - spot->position()).magnitude(), 1e-4f);
        EXPECT_LT(Quaternion::Angle(rotation, spot->rotation()), 0.01f);
    }
    camera->state = static_cast<AnimalBuyMixStateType>(9);
    Vector3 position;
    Quaternion rotation;
    camera->TargetPose(position, rotation);
    EXPECT_EQ(position, Vector3::zero) << "an unknown state looks from the origin";
}

TEST_F(HeadquartersCamera, TheHeadquartersHasItsCameraWhileTheCameraLives) {
    HeadquartersLink* headquarters = SceneService<HeadquartersLink>();
    ASSERT_NE(headquarters, nullptr);
    EXPECT_TRUE(headquarters->HasHeadquartersCamera());
    GameObject::Destroy(camera->gameObject());
    world.Step(kDt);
    EXPECT_EQ(MainMenuCamera::instance(), nullptr);
    EXPECT_FALSE(headquarters->HasHeadquartersCamera());
}

}  // namespace
}  // namespace bw
