// The developers' scene of the publisher's test tools: every tool is placed and wired, so a touch on a
// box, the pop-up's buttons, the slide-out's button and the icon's button work as they would on a
// phone.
#include "content/ContentRegistration.h"
#include "content/publisher/PublisherTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/publisher/NativeTestManager.h"
#include "game/publisher/PopComponent.h"
#include "game/publisher/PopOutController.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

// Loads the test tools' scene and works it by its wiring: objects are found by name, a touch goes
// through the scripted input and buttons are pressed directly. SetUp registers the content before
// the load that needs it and steps once, so that the scene has run a frame before a test acts.
// Results are read from the shared test panel's text, from active flags and from the time scale.
// An object that a press may hide is fetched beforehand and its pointer kept, so it can still be
// asked afterwards.
class PublisherToolsSceneTest : public test::WorldTest {
protected:
    void SetUp() override {
        RegisterAllContent();
        ASSERT_TRUE(SceneManager::LoadScene(publisher::kTestToolsScene));
        world.Step();
    }
    // Null when the object is absent or carries no Button.
    static Button* ButtonNamed(const char* name) {
        GameObject* object = GameObject::Find(name);
        return object ? object->GetComponent<Button>() : nullptr;
    }
    // The substitute text makes a missing panel show up as a readable mismatch instead of a null
    // dereference.
    static std::string PanelText() {
        NativeTestManager* panel = NativeTestManager::instance();
        return panel && panel->text ? panel->text->text() : std::string("(no test panel)");
    }
};

TEST_F(PublisherToolsSceneTest, ATouchOnABoxIsNamedInTheTestPanel) {
    ScriptedInput& input = InputSystem::UseScripted();
    GameObject* box = GameObject::Find("GreenBox");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(Camera::main(), nullptr);
    // The touch point is worked out from the box's place through the main camera, so moving the
    // box in the scene does not break the test.
    const Vector3 at = Camera::main()->WorldToScreenPoint(box->transform()->position());
    input.TouchDown(0, Vector2(at.x, at.y));
    world.Step();
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this prefix.
    EXPECT_EQ(PanelText().rfind("1你点击到了这些按钮：", 0), 0u) << PanelText();
    EXPECT_NE(PanelText().find("GreenBox"), std::string::npos) << PanelText();
}

TEST_F(PublisherToolsSceneTest, ThePopUpsButtonsLeadThroughAPictureAndBack) {
    GameObject* card = GameObject::Find("PopOutManager")->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(card->activeSelf());
    ASSERT_NE(ButtonNamed("PopContinue"), nullptr);
    ButtonNamed("PopContinue")->Press();
    EXPECT_EQ(PanelText(), "触发弹窗的对象名称为：PopContinue") << "every press is reported";
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    int shown = 0;
    // Whichever picture is chosen, exactly one of the list may be active.
    for (const Ref<GameObject>& image : GameObject::Find("PopComponent")->GetComponent<PopComponent>()->images)
        shown += image->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The second button is pressed 0.1 s after kButtonWait has run out. The time scale is still 0
    // during these steps, and it is this press that must bring it back to 1.
    world.StepSeconds(PopComponent::kButtonWait + 0.1f);
    ButtonNamed("PopComponentContinue")->Press();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PublisherToolsSceneTest, TheSlideOutAndTheVideoIconAnswerTheirButtons) {
    auto* controller = GameObject::Find("PopOutController")->GetComponent<PopOutController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->label->text(), PopOutController::kClosedLabel);
    ButtonNamed("SlideOutButton")->Press();
    EXPECT_EQ(controller->label->text(), PopOutController::kOpenLabel);

    GameObject* icon = GameObject::Find("QX_PlayVideoIconManager")->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(icon->activeSelf());
    ButtonNamed("VideoIconButton")->Press();
    EXPECT_FALSE(icon->activeSelf());
    // The same button toggles: the first press hid the icon, the second has to bring it back.
    ButtonNamed("VideoIconButton")->Press();
    EXPECT_TRUE(icon->activeSelf());
}

}  // namespace
}  // namespace bw
