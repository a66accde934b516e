// The overlay answers the mouse and the Return key in a scene built the way every scene is: the
// pause menu's controls take clicks, and Return presses the focused control once.
#include "content/ContentRegistration.h"
#include "content/ui/CanvasResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CTools.h"
#include "game/control/GameplayCamera.h"
#include "game/core/EventManager.h"
#include "game/localization/Language.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

// Builds the overlay with its event manager and CTools in an empty world and replaces real input
// with a scripted one. The helpers look up parts of the pause panel by path and turn a click into
// a sequence of frames.
class OverlayScene : public test::WorldTest {
protected:
    void SetUp() override {
        RegisterAllContent();
        world.Spawn("EventManager")->AddComponent<EventManager>();
        world.Spawn("CTools")->AddComponent<CTools>();
        ui::CreateShellObjects();
        world.StepFrames(3);
        input = &InputSystem::Get().UseScripted();
        input->SetMousePresent(true);
    }

    // Gives null both when there is no pause panel and when the path leads nowhere in it.
    GameObject* PanelPart(const std::string& path) const {
        GameObject* panel = CTools::PausePanel();
        Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

    // Move, press and release are stepped separately, so the event system meets the pointer over
    // the control first, then the button going down, then coming up. Sent within one frame, they
    // would not read as a click in order.
    void ClickAt(Vector2 point) {
        input->MoveMouse(point);
        world.Step();
        input->PressMouseButton(0);
        world.Step();
        input->ReleaseMouseButton(0);
        world.StepFrames(2);
    }
    // A failed assert in here leaves only this helper; the calling test still runs on to its next
    // line.
    void Click(GameObject* element) {
        ASSERT_NE(element, nullptr);
        ClickAt(element->GetComponent<RectTransform>()->screenRect().center());
    }

    ScriptedInput* input = nullptr;
};
using OverlayPointer = OverlayScene;

TEST_F(OverlayPointer, ThePauseMenuTakesClicksOnItsControls) {
    ASSERT_NE(EventSystem::current(), nullptr) << "a scene routes the pointer to its overlay";
    Language::currentlanguage(LanguageType::english);
    CTools::setPauseLCLState(true);
    // One frame passes with the pause on before the first click is aimed at the panel.
    world.Step();

    // The language list opens under a click and a click on an item chooses it.
    auto* languages = PanelPart("SETTINGS/Language")->GetComponent<Dropdown>();
    ASSERT_NE(languages, nullptr);
    Click(languages->gameObject());
    ASSERT_TRUE(languages->IsExpanded());
    GameObject* list = GameObject::Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    const auto russian = static_cast<int>(LanguageType::russian);
    // The enum value serves as the child index of the item, so the list needs more children than
    // that value.
    ASSERT_GT(list->transform()->childCount(), russian);
    Click(list->transform()->GetChild(russian)->gameObject());
    EXPECT_FALSE(languages->IsExpanded());
    EXPECT_EQ(Language::currentlanguage(), LanguageType::russian);

    auto* animations = PanelPart("SETTINGS/animations")->GetComponent<Toggle>();
    ASSERT_NE(animations, nullptr);
    Click(animations->gameObject());
    EXPECT_FALSE(CTools::animationsON);

    Click(PanelPart("resume"));
    EXPECT_FALSE(CTools::isPaused);
    // The setting is static and outlives the test, so it is switched back on for tests that follow
    // in the same process.
    CTools::animationsON = true;
}

TEST_F(OverlayPointer, ReturnOperatesTheFocusedControlOnce) {
    // The battle camera's menu step answers Return as well as the event system.
    GameObject* view = world.Spawn("BattleCamera");
    view->AddComponent<Camera>();
    view->AddComponent<GameplayCamera>();
    world.Step();
    CTools::setPauseLCLState(true);
    world.Step();
    auto* animations = PanelPart("SETTINGS/animations")->GetComponent<Toggle>();
    ASSERT_NE(animations, nullptr);
    ASSERT_TRUE(animations->isOn());
    // Return goes to the selected control, so the selection is set by hand and no pointer is
    // involved.
    EventSystem::current()->SetSelectedGameObject(animations->gameObject());
    input->TapKey(KeyCode::Return);
    // Two frames leave room for a second answer to the same tap, which would turn the toggle back
    // on and fail the check.
    world.StepFrames(2);
    EXPECT_FALSE(animations->isOn()) << "flipped once, not flipped and flipped back";
    input->TapKey(KeyCode::Return);
    world.StepFrames(2);
    EXPECT_TRUE(animations->isOn());

    EventSystem::current()->SetSelectedGameObject(PanelPart("resume"));
    input->TapKey(KeyCode::Return);
    world.StepFrames(2);
    EXPECT_FALSE(CTools::isPaused);
}

}  // namespace
}  // namespace bw
