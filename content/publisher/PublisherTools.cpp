/*
 * Builds a scene for trying the publisher's tools by hand, and the separate test panel they report
 * to. RegisterTestTools stores two builders: TestCanvas makes the panel as a resource template,
 * and BuildTestTools fills the scene when it is loaded. The scene builder sets up the event
 * objects first, then the stage with its cameras and boxes, then one canvas with the pop-up, the
 * slide-out and the icon. Each widget follows the same pattern: a component on an outer object,
 * with pointers or children for the parts it works on.
 */
#include "content/publisher/PublisherTools.h"

#include "content/publisher/PublisherKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/publisher/ADTools.h"
#include "game/publisher/NativeTestManager.h"
#include "game/publisher/PlayVideoIcon.h"
#include "game/publisher/PopComponent.h"
#include "game/publisher/PopOutController.h"
#include "game/publisher/PopOutManager.h"
#include "game/publisher/TouchDetection.h"

#include <memory>
#include <string>

namespace bw::publisher {

using kit::kBlue;
using kit::kCard;
using kit::kGold;
using kit::kGreen;
using kit::CardText;
using kit::kInk;
using kit::LabelButton;
using kit::ScaledCanvas;
using ui::AddImage;
using ui::AddLabel;
using ui::AddPanel;
using ui::Placement;

namespace {

const Color kShade(0.08f, 0.09f, 0.13f, 0.88f);
constexpr int kTestPanelOrder = 32000;  // under the publisher's own overlays, over everything else

// A strip along the right edge between two heights (parts of the parent's height); the slide sets
// its width.
Placement RightEdge(float bottom, float top) {
    // With a size of zero the anchors alone set the extent: 5% of the parent's width, or 64 units
    // on a 1280 wide canvas, enough for the 56 wide tab of the slide-out. The pivot at x = 1 holds
    // the right edge still, so added width grows to the left.
    Placement p;
    p.anchorMin = Vector2(0.95f, bottom);
    p.anchorMax = Vector2(1.0f, top);
    p.pivot = Vector2(1.0f, 0.5f);
    p.size = Vector2::zero;
    return p;
}

// "QXTestCanvas": the test panel the tools write into.
GameObject* TestCanvas() {
    // Made as a template because it is loaded as a resource; the same constant names the object
    // and is the key it is registered under.
    GameObject* root = ScaledCanvas(GameObject::CreateTemplate(NativeTestManager::kResource), kTestPanelOrder);
    auto* manager = root->AddComponent<NativeTestManager>();
    // Runs from 0.64 to 0.97 of the height, while the slide-out ends at 0.5. That keeps 0.14 of
    // the height, about 101 of 720 units, free between the two strips.
    GameObject* panel = ui::Element("QXTestPanel", root->transform(), RightEdge(0.64f, 0.97f));
    AddPanel(panel, kShade, 12);
    manager->panel = RectTransform::Of(panel);
    manager->text = AddLabel(ui::Element("Text", panel->transform(), Placement::Fill(16.0f)), 22, Color::white,
                             TextAnchor::UpperLeft);
    return root;
}

// Gives each object a material of its own, so recolouring one leaves the others alone. An object
// without a MeshRenderer is left as it is.
void Paint(GameObject* object, Color color) {
    auto material = std::make_shared<Material>(object->name(), color);
    if (auto* renderer = object->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material);
}

// Two cameras, so that the touches are cast from both and P has two to list; three boxes to touch.
void BuildStage() {
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 1.1f;
    sun->transform()->SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));

    GameObject* eye = GameObject::Create("Main Camera");
    // The tag marks this camera as the main one; the second camera below has no tag, so the two
    // are not confused.
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.16f, 0.2f, 0.28f, 1.0f);
    eye->transform()->SetPosition(Vector3(0.0f, 2.0f, -6.0f));
    eye->transform()->LookAt(Vector3(0.0f, 0.5f, 0.0f));

    GameObject* above = GameObject::Create("TopCamera");
    auto* top = above->AddComponent<Camera>();
    // A higher depth draws later, so the small view lands on top of the main picture instead of
    // being painted over.
    top->depth = 1.0f;
    top->clearFlags = CameraClearFlags::SolidColor;
    top->backgroundColor = Color(0.1f, 0.12f, 0.16f, 1.0f);
    // Given in parts of the screen: on 1280 by 720 it is about 282 by 180 pixels, set in from the
    // corner by roughly 26 and 22.
    top->rect = Rect(0.02f, 0.03f, 0.22f, 0.25f);
    above->transform()->SetPosition(Vector3(0.0f, 8.0f, 0.0f));
    // A quarter turn about x points the camera straight down from height 8, so the three boxes
    // appear in a row from above.
    above->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));

    GameObject* ground = Primitives::Create(PrimitiveType::Plane, "Ground");
    ground->transform()->SetLocalScale(Vector3(3.0f, 1.0f, 3.0f));
    Paint(ground, Color(0.42f, 0.5f, 0.38f));

    struct Box {
        const char* name;
        float x;
        Color color;
    };
    for (const Box& box :
         {Box{"RedBox", -1.6f, Color(0.85f, 0.3f, 0.26f)}, Box{"GreenBox", 0.0f, Color(0.3f, 0.72f, 0.36f)},
          Box{"BlueBox", 1.6f, Color(0.28f, 0.45f, 0.85f)}}) {
        GameObject* object = Primitives::Create(PrimitiveType::Box, box.name);
        object->transform()->SetPosition(Vector3(box.x, 0.5f, 0.0f));
        Paint(object, box.color);
        // Touches are found by casting rays, and a ray needs a collider to hit. The object's name
        // tells the boxes apart.
        object->AddComponent<BoxCollider>();
    }
}

// The pop-up with its text, and the picture stage it hands over to.
void BuildPopUps(Transform* root) {
    // The manager's object stays outside the card: the card is a child, so it can be hidden
    // without switching off the component that controls it.
    GameObject* managerObject = ui::LiveElement(
        "PopOutManager", root, Placement::At(Vector2(0.0f, 0.5f), Vector2(220.0f, 0.0f), Vector2(360.0f, 190.0f)));
    GameObject* panel = ui::LiveElement("PopPanel", managerObject->transform(), Placement::Fill());
    AddPanel(panel, kCard, 18);
    Text* message =
        CardText(ui::LiveElement("Text", panel->transform(),
                                 Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -60.0f), Vector2(330.0f, 100.0f))), 24);
    Button* next = LabelButton(ui::LiveElement, "PopContinue", panel->transform(),
                               Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, 45.0f), Vector2(200.0f, 56.0f)), "继续",
                               kGreen, 24);

    GameObject* stage = ui::LiveElement("PopComponent", root, Placement::Fill());
    // Here the component sits on the stage itself, above its pictures and its button, so switching
    // the stage off takes all of them with it.
    auto* pictures = stage->AddComponent<PopComponent>();
    const Color faces[] = {Color(0.93f, 0.62f, 0.2f), Color(0.55f, 0.36f, 0.78f), Color(0.2f, 0.62f, 0.66f)};
    // The pictures share one position and size, so they lie on top of each other. They are stored
    // in the order made: index 0 holds "Image1" and index 2 holds "Image3".
    for (int i = 0; i < 3; ++i) {
        GameObject* image =
            ui::LiveElement("Image" + std::to_string(i + 1), stage->transform(),
                            Placement::At(Vector2(0.5f, 0.5f), Vector2(0.0f, 30.0f), Vector2(560.0f, 320.0f)));
        AddPanel(image, faces[i], 24);
        AddLabel(ui::LiveElement("Text", image->transform(), Placement::Fill(20.0f)), 40, Color::white,
                 TextAnchor::MiddleCenter, true)
            ->SetText("宣传图 " + std::to_string(i + 1));
        pictures->images.emplace_back(image);
    }
    // Created after the pictures, so it comes later among the stage's children.
    pictures->continueButton = LabelButton(
        ui::LiveElement, "PopComponentContinue", stage->transform(),
        Placement::At(Vector2(0.5f, 0.5f), Vector2(0.0f, -180.0f), Vector2(240.0f, 60.0f)), "继续游戏", kGreen, 26);

    // Added last, when the card, its button and the picture stage exist. This is the link by which
    // the pop-up knows the stage it hands over to.
    auto* manager = managerObject->AddComponent<PopOutManager>();
    // The 2 seconds named here are only words for the tester; no length of pause is set in this
    // function.
    manager->message = "这是弹窗测试：继续后显示一张宣传图，游戏暂停 2 秒";
    manager->messageText = message;
    manager->continueButton = next;
    manager->popComponent = pictures;
}

void BuildSlideOut(Transform* root) {
    // The owner fills the canvas and carries the controller, while the strip inside it is the part
    // that moves. Changing the strip's width therefore does not touch the owner.
    GameObject* owner = ui::LiveElement("PopOutController", root, Placement::Fill());
    GameObject* panel = ui::LiveElement("SlideOutPanel", owner->transform(), RightEdge(0.36f, 0.5f));
    AddPanel(panel, Color(0.2f, 0.24f, 0.32f, 0.95f), 12);
    // Kept to the panel's left edge, past the tab: off the screen while the panel is shut.
    AddLabel(ui::LiveElement("Text", panel->transform(),
                             Placement::At(Vector2(0.0f, 0.5f), Vector2(400.0f, 0.0f), Vector2(600.0f, 60.0f))),
             22, Color::white, TextAnchor::MiddleLeft)
        ->SetText("滑出面板：再按 > 收起");
    // Filled by LabelButton through its last argument, so that the controller can reach the arrow
    // on the tab, which starts as "<".
    Text* label = nullptr;
    Button* toggle = LabelButton(ui::LiveElement, "SlideOutButton", panel->transform(),
                                 Placement::At(Vector2(0.0f, 0.5f), Vector2(32.0f, 0.0f), Vector2(56.0f, 80.0f)), "<",
                                 kBlue, 30, &label);
    auto* controller = owner->AddComponent<PopOutController>();
    controller->panel = RectTransform::Of(panel);
    controller->button = toggle;
    controller->label = label;
}

// The play-video icon, and a button that raises its event in turn to show and to hide it.
void BuildVideoIcon(Transform* root) {
    // The component is on the outer object and the picture on a child, so hiding the picture
    // leaves the component active and able to show it again.
    GameObject* manager =
        ui::LiveElement(PlayVideoIcon::kObjectName, root,
                        Placement::At(Vector2(0.0f, 0.0f), Vector2(380.0f, 160.0f), Vector2(96.0f, 96.0f)));
    GameObject* icon = ui::LiveElement("PlayVideoIcon", manager->transform(), Placement::Fill());
    AddImage(icon, kGold, ui::DiscSprite(48));
    AddImage(ui::LiveElement("play", icon->transform(), Placement::Fill(26.0f)), kInk, ui::PlaySprite(48));
    manager->AddComponent<PlayVideoIcon>();
    Button* raise = LabelButton(ui::LiveElement, "VideoIconButton", root,
                                Placement::At(Vector2(0.0f, 0.0f), Vector2(380.0f, 80.0f), Vector2(200.0f, 48.0f)),
                                "视频图标", kBlue, 22);
    // The listener outlives this function, so the flag is held by a shared pointer that the lambda
    // keeps. It starts true because the icon is built visible: the first press turns it to false
    // and asks to hide, the second asks to show.
    auto shown = std::make_shared<bool>(true);
    raise->onClick.AddListener([shown] {
        *shown = !*shown;
        PlayVideoIcon::ShowPlayerVideoIcon(*shown);
    });
}

void BuildTestTools(Scene&) {
    // The event objects come before anything that raises an event or takes a press: the icon's
    // button raises one, and the canvas buttons need an EventSystem to be pressed at all.
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    BuildStage();

    // Order 0 puts this canvas below the test panel at 32000, so the report stays readable over
    // the widgets.
    GameObject* root = ScaledCanvas(GameObject::Create("QXTestToolsCanvas"), 0);
    AddLabel(ui::LiveElement("help", root->transform(),
                             Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, 20.0f), Vector2(1240.0f, 32.0f))),
             20, Color::white, TextAnchor::MiddleCenter)
        ->SetText("点按方块（鼠标左键也算）· P 列出摄像机 · L 关闭测试面板 · 按钮的名字也报到测试面板");
    BuildPopUps(root->transform());
    BuildSlideOut(root->transform());
    BuildVideoIcon(root->transform());

    // Lets the left mouse button count as a touch, as the help line above tells the tester, so the
    // scene can be used on a desktop.
    GameObject::Create("TouchDetection")->AddComponent<TouchDetection>()->mouseAsTouch = true;
    GameObject::Create("ADTools")->AddComponent<ADTools>();
}

}  // namespace

// Stores the two builders without running them, so it must be called before the panel or the scene
// is first loaded.
void RegisterTestTools() {
    Resources::Register(NativeTestManager::kResource, TestCanvas);
    SceneManager::RegisterScene(kTestToolsScene, BuildTestTools);
}

}  // namespace bw::publisher
