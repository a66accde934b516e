// The publisher layer's test tools: the test panel and the slide-out panel along their curve, the
// pop-up that stops the game with a picture, the touches cast into the scene, the press reports, the
// play-video icon's event, and the host's callbacks that only these tools take.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publisher/ADTools.h"
#include "game/publisher/MobileComponent.h"
#include "game/publisher/NativeTestManager.h"
#include "game/publisher/PhoneHost.h"
#include "game/publisher/PlayVideoIcon.h"
#include "game/publisher/PopComponent.h"
#include "game/publisher/PopOutController.h"
#include "game/publisher/PopOutManager.h"
#include "game/publisher/ScriptedHost.h"
#include "game/publisher/SlideOut.h"
#include "game/publisher/TouchDetection.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace bw {
namespace {

using Methods = std::vector<std::string>;

class TestToolsTest : public ::testing::Test {
protected:
    // The game's content brings the test panel's resource.
    test::HeadlessWorld world{21, test::HeadlessWorld::Start::game};
    ScriptedHost* host = world.world().Provide<PhoneHost, ScriptedHost>();
    ScriptedInput& input = InputSystem::UseScripted();

    // The panel's text once a tool has written into it.
    std::string PanelText() {
        NativeTestManager* panel = NativeTestManager::instance();
        return panel && panel->text ? panel->text->text() : std::string("(no test panel)");
    }

    // A camera at the origin looking down +z.
    Camera* PlaceCamera(const std::string& name) {
        auto* camera = world.Spawn(name)->AddComponent<Camera>();
        return camera;
    }
    GameObject* PlaceBox(const std::string& name, Vector3 at) {
        GameObject* box = world.Spawn(name);
        box->transform()->SetPosition(at);
        box->AddComponent<BoxCollider>();
        return box;
    }
    void Touch(Vector2 screen) {
        input.TouchDown(0, screen);
        world.Step();
        input.TouchUp(0);
        world.Step();
    }
    void Tap(KeyCode key) {
        input.TapKey(key);
        world.Step();
    }
};

// A size in percent of the parent's width, with the panel against the right edge.
float ShownSize(const RectTransform* panel) { return 100.0f * (panel->anchorMax().x - panel->anchorMin().x); }

// Both panels slide from 5 to 5 + 87.5 along the eased curve in one second of real time, the game
// standing still or not.
TEST_F(TestToolsTest, ThePanelsSlideOpenAlongTheCurveInOneSecond) {
    struct Point {
        float seconds;
        float size;
    };
    // The curve 3t² − 2t³.
    const Point points[] = {
        {0.0f, 5.0f}, {0.25f, 5.0f + 87.5f * 0.15625f}, {0.5f, 48.75f}, {1.0f, 92.5f}, {1.5f, 92.5f}};

    GameObject* slideOwner = world.Spawn("PopOutController");
    GameObject* slidePanel = world.Spawn("SlideOutPanel", slideOwner);
    auto* controller = slideOwner->AddComponent<PopOutController>();
    controller->panel = RectTransform::Of(slidePanel);
    world.Step();

    NativeTestManager::Report("hello");
    ASSERT_NE(NativeTestManager::instance(), nullptr) << "made from its resource";
    RectTransform* testPanel = NativeTestManager::instance()->panel.get();
    ASSERT_NE(testPanel, nullptr);
    EXPECT_EQ(PanelText(), "hello");
    controller->Toggle();
    Time::SetTimeScale(0.0f);  // the panels move by real time

    float elapsed = 0.0f;
    for (const Point& point : points) {
        world.StepSeconds(point.seconds - elapsed);
        elapsed = point.seconds;
        for (const auto& [what, slide, panel] :
             {std::tuple{"test panel", &NativeTestManager::instance()->slide(), testPanel},
              std::tuple{"slide-out panel", &controller->slide(), controller->panel.get()}}) {
            EXPECT_NEAR(slide->size(), point.size, 0.01f) << what << " at " << point.seconds << " s";
            EXPECT_NEAR(ShownSize(panel), point.size, 0.01f) << what << " as drawn at " << point.seconds << " s";
            EXPECT_FLOAT_EQ(panel->anchorMax().x, 1.0f) << what << " keeps to the right edge";
        }
    }
}

TEST_F(TestToolsTest, TheSlideOutButtonTogglesBetweenShutAndOpen) {
    GameObject* owner = world.Spawn("PopOutController");
    GameObject* panel = world.Spawn("SlideOutPanel", owner);
    GameObject* toggle = world.Spawn("SlideOutButton", panel);
    auto* controller = owner->AddComponent<PopOutController>();
    controller->panel = RectTransform::Of(panel);
    controller->button = toggle->AddComponent<Button>();
    controller->label = world.Spawn("Text", toggle)->AddComponent<Text>();
    world.Step();
    EXPECT_EQ(controller->label->text(), "<");
    EXPECT_NEAR(ShownSize(controller->panel.get()), SlideOut::kClosedSize, 0.01f);

    struct Press {
        const char* label;
        float size;
    };
    for (const Press& press : {Press{">", 92.5f}, Press{"<", 5.0f}, Press{">", 92.5f}}) {
        controller->button->Press();
        EXPECT_EQ(controller->label->text(), press.label) << "at once";
        world.StepSeconds(SlideOut::kSeconds + 0.05f);
        EXPECT_NEAR(ShownSize(controller->panel.get()), press.size, 0.01f) << press.label;
    }

    // Turned back half-way, it goes back from where it was, not from the far end.
    controller->button->Press();
    world.StepSeconds(0.5f);
    controller->button->Press();
    world.StepSeconds(0.25f);
    EXPECT_GT(ShownSize(controller->panel.get()), 48.75f);
    EXPECT_LT(ShownSize(controller->panel.get()), 92.5f);
}

// The pop-up's pieces as a scene authors them: the text card as the manager's first child, three
// pictures and their continue button.
struct PopUp {
    PopOutManager* manager = nullptr;
    PopComponent* pictures = nullptr;
    GameObject* card = nullptr;

    static PopUp Place(test::HeadlessWorld& world) {
        PopUp popUp;
        GameObject* root = world.Spawn("PopOutManager");
        popUp.card = world.Spawn("PopPanel", root);
        auto* message = world.Spawn("Text", popUp.card)->AddComponent<Text>();
        auto* next = world.Spawn("PopContinue", popUp.card)->AddComponent<Button>();
        GameObject* stage = world.Spawn("PopComponent");
        popUp.pictures = stage->AddComponent<PopComponent>();
        for (int i = 0; i < 3; ++i)
            popUp.pictures->images.emplace_back(world.Spawn("Image" + std::to_string(i), stage));
        popUp.pictures->continueButton = world.Spawn("PopComponentContinue", stage)->AddComponent<Button>();
        popUp.manager = root->AddComponent<PopOutManager>();
        popUp.manager->message = "pop";
        popUp.manager->messageText = message;
        popUp.manager->continueButton = next;
        popUp.manager->popComponent = popUp.pictures;
        world.Step();
        return popUp;
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < pictures->images.size(); ++i)
            if (pictures->images[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
};

// Continuing from the text shows one picture with the game stopped; its button waits 2 s of real
// time; continuing there hides the pictures and the game runs again.
TEST_F(TestToolsTest, ThePopUpStopsTheGameWithAPictureAndItsButtonWaitsTwoRealSeconds) {
    PopUp popUp = PopUp::Place(world);
    EXPECT_TRUE(popUp.card->activeSelf());
    EXPECT_EQ(popUp.manager->messageText->text(), "pop");
    EXPECT_TRUE(popUp.Shown().empty());
    Button* pictureButton = popUp.pictures->continueButton.get();

    std::set<int> seen;
    for (int round = 0; round < 12; ++round) {
        popUp.card->SetActive(true);
        popUp.manager->continueButton->Press();
        EXPECT_FALSE(popUp.card->activeSelf());
        ASSERT_EQ(popUp.Shown().size(), 1u) << "one picture of the set";
        seen.insert(popUp.Shown().front());
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);

        const float gameTime = Time::time();
        world.StepSeconds(1.9f);
        EXPECT_FALSE(pictureButton->interactable()) << "round " << round;
        pictureButton->Press();
        EXPECT_EQ(popUp.Shown().size(), 1u) << "a press before the 2 s does nothing";
        world.StepSeconds(0.15f);
        EXPECT_TRUE(pictureButton->interactable()) << "round " << round;
        EXPECT_FLOAT_EQ(Time::time(), gameTime) << "the game stood still";

        pictureButton->Press();
        EXPECT_TRUE(popUp.Shown().empty());
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
    EXPECT_GT(seen.size(), 1u) << "the picture is drawn at random";
}

// The host may release the button early; only the handlers the tools register are reachable, and
// each is reachable only under its own object's name.
TEST_F(TestToolsTest, TheHostReachesOnlyTheToolsRegisteredCallbacks) {
    PopUp popUp = PopUp::Place(world);
    world.Spawn(MobileComponent::kObjectName)->AddComponent<MobileComponent>();
    popUp.manager->continueButton->Press();
    Button* pictureButton = popUp.pictures->continueButton.get();

    struct Call {
        const char* object;
        const char* method;
        bool taken;
    };
    const Call calls[] = {
        {"PopComponent", "Continue", false},
        {"PopComponent", "native_callback", false},
        {"PopOutManager", "Native_CallBack", false},
        {MobileComponent::kObjectName, "MobileType_CallBack", true},
        {MobileComponent::kObjectName, "Native_CallBack", false},
    };
    for (const Call& call : calls) {
        world.log().Clear();
        EXPECT_EQ(host->Callback(call.object, call.method, "OPPO"), call.taken) << call.object << "." << call.method;
        EXPECT_EQ(world.log().Contains("has no handler; dropped"), !call.taken) << call.object << "." << call.method;
        EXPECT_FALSE(pictureButton->interactable()) << call.object << "." << call.method;
    }
    EXPECT_EQ(popUp.Shown().size(), 1u) << "no stray call continued the pop-up";

    EXPECT_TRUE(host->Callback("PopComponent", "Native_CallBack"));
    EXPECT_TRUE(pictureButton->interactable()) << "the host's answer, before the 2 s";
}

// A touch casts 10 units from every camera; each object hit asks for its advert once and is named in
// the panel under the running count.
TEST_F(TestToolsTest, ATouchNamesTheButtonsItsRaysHit) {
    Camera* front = PlaceCamera("FrontCamera");
    Camera* side = PlaceCamera("SideCamera");
    side->transform()->SetPosition(Vector3(-4.0f, 0.0f, 4.0f));
    side->transform()->LookAt(Vector3(0.0f, 0.0f, 4.0f));
    PlaceBox("Play", Vector3(0.0f, 0.0f, 4.0f));
    PlaceBox("Far", Vector3(3.0f, 0.0f, 11.0f));
    auto* detection = world.Spawn("TouchDetection")->AddComponent<TouchDetection>();
    world.Step();

    const Vector3 onPlay = front->WorldToScreenPoint(Vector3(0.0f, 0.0f, 4.0f));
    const Vector3 onFar = front->WorldToScreenPoint(Vector3(3.0f, 0.0f, 11.0f));
    const Vector3 onNothing = front->WorldToScreenPoint(Vector3(0.0f, 3.0f, 4.0f));

    // Both cameras see the box through the middle of the screen: one press of it.
    Touch(Vector2(onPlay.x, onPlay.y));
    EXPECT_EQ(host->Methods(), (Methods{"ShowADOnAnyWhere"}));
    EXPECT_EQ(detection->touched, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(PanelText(), "1你点击到了这些按钮：\nPlay");

    Touch(Vector2(onFar.x, onFar.y));
    EXPECT_TRUE(detection->touched.empty()) << "beyond the ray's 10 units";
    EXPECT_EQ(PanelText(), "2你点击到了这些按钮：");
    Touch(Vector2(onNothing.x, onNothing.y));
    EXPECT_EQ(PanelText(), "3你点击到了这些按钮：");
    EXPECT_EQ(host->calls.size(), 1u);

    // A finger that stays down is one touch.
    input.TouchDown(1, Vector2(onPlay.x, onPlay.y));
    world.StepFrames(5);
    input.TouchUp(1);
    world.Step();
    EXPECT_EQ(detection->touchCount, 4);

    Tap(KeyCode::P);
    EXPECT_EQ(PanelText(), "正在使用的摄像机们为：\nFrontCamera\nSideCamera");
    EXPECT_TRUE(NativeTestManager::instance()->slide().opening());
    Tap(KeyCode::L);
    EXPECT_FALSE(NativeTestManager::instance()->slide().opening());
    world.StepSeconds(SlideOut::kSeconds + 0.05f);
    EXPECT_FALSE(NativeTestManager::instance()->panel->gameObject()->activeSelf()) << "shut and hidden";
}

// Mouse clicks stand for touches only where a tool is told so, and never on the overlay's buttons.
TEST_F(TestToolsTest, TheMouseTouchesOnlyWhenAllowed) {
    Camera* camera = PlaceCamera("Camera");
    PlaceBox("Play", Vector3(0.0f, 0.0f, 4.0f));
    auto* detection = world.Spawn("TouchDetection")->AddComponent<TouchDetection>();
    world.Step();
    const Vector3 onPlay = camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 4.0f));
    input.MoveMouse(Vector2(onPlay.x, onPlay.y));
    for (bool allowed : {false, true}) {
        detection->mouseAsTouch = allowed;
        Tap(KeyCode::Mouse0);
        EXPECT_EQ(detection->touchCount, allowed ? 1 : 0);
    }

    // An overlay panel under the pointer takes the click.
    world.Spawn("EventSystem")->AddComponent<EventSystem>();
    GameObject* overlay = world.Spawn("Overlay");
    overlay->AddComponent<Canvas>();
    GameObject* panel = world.Spawn("Panel", overlay);
    RectTransform::Of(panel)->SetAnchors(Vector2::zero, Vector2::one);
    RectTransform::Of(panel)->SetSizeDelta(Vector2::zero);
    panel->AddComponent<Image>()->SetRaycastTarget(true);
    world.Step();
    Tap(KeyCode::Mouse0);
    EXPECT_EQ(detection->touchCount, 1) << "the overlay's click";
    EXPECT_EQ(host->calls.size(), 1u);
}

// Every press of a button of the scene is reported by name in the test panel.
TEST_F(TestToolsTest, PressesAreReportedInTheTestPanel) {
    auto* coin = world.Spawn("ADCoin")->AddComponent<Button>();
    auto* back = world.Spawn("BackButton")->AddComponent<Button>();
    world.Spawn("ADTools")->AddComponent<ADTools>();
    world.Step();
    EXPECT_EQ(NativeTestManager::instance(), nullptr) << "no panel until there is something to say";
    coin->Press();
    EXPECT_EQ(PanelText(), "触发弹窗的对象名称为：ADCoin");
    back->Press();
    EXPECT_EQ(PanelText(), "触发弹窗的对象名称为：BackButton");
}

// The event reaches every enabled icon manager; one that is switched off keeps its icon as it was.
TEST_F(TestToolsTest, TheVideoIconEventShowsAndHidesEveryEnabledIcon) {
    std::vector<GameObject*> icons;
    std::vector<PlayVideoIcon*> managers;
    for (int i = 0; i < 3; ++i) {
        GameObject* manager = world.Spawn(PlayVideoIcon::kObjectName);
        icons.push_back(world.Spawn("icon", manager));
        world.Spawn("second", manager);
        managers.push_back(manager->AddComponent<PlayVideoIcon>());
    }
    managers[2]->SetEnabled(false);
    PlayVideoIcon::ShowPlayerVideoIcon(false);
    EXPECT_FALSE(icons[0]->activeSelf());
    EXPECT_FALSE(icons[1]->activeSelf());
    EXPECT_TRUE(icons[2]->activeSelf()) << "not listening";
    EXPECT_TRUE(icons[0]->transform()->parent()->GetChild(1)->gameObject()->activeSelf()) << "the first child only";

    Object::Destroy(managers[0]->gameObject());
    world.Step();
    PlayVideoIcon::ShowPlayerVideoIcon(true);
    EXPECT_TRUE(icons[1]->activeSelf());
}

// R wipes the preferences in the pop-up manager for a tester; a player's (release) build keeps them.
TEST_F(TestToolsTest, ThePopUpsDebugWipeExistsOnlyInDebugBuilds) {
    PopUp::Place(world);
    PlayerPrefs::SetInt("BGM_TYPE", 0);
    Tap(KeyCode::R);
#ifdef NDEBUG
    EXPECT_TRUE(PlayerPrefs::HasKey("BGM_TYPE"));
#else
    EXPECT_FALSE(PlayerPrefs::HasKey("BGM_TYPE"));
#endif
}

}  // namespace
}  // namespace bw
