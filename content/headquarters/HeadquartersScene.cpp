/*
 * Builds the headquarters scene in code: a 3D garage, an orbiting camera with close-up spots, and
 * a canvas of menus. BuildHeadquarters drives it, and Register hands that function to the scene
 * manager. BuildGarage runs first because the camera and the placer are wired to its objects; the
 * camera wakes last, once it knows the menu controller. The menu builders put their widgets under
 * one inactive root, store widget pointers in a screen component and, apart from the main menu,
 * file that component in gui.screens by menu type. Child order, hidden positions and index order
 * are contracts with those components.
 */
#include "content/headquarters/HeadquartersScene.h"

#include "content/headquarters/ShopModels.h"
#include "content/missions/CampaignMissions.h"
#include "content/scenes/SessionObjects.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/AnimalBody.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/deployment/ChooseFirstArmy.h"
#include "game/deployment/WeightMeter.h"
#include "game/headquarters/AnimalBox.h"
#include "game/headquarters/AnimalScrollViewItem.h"
#include "game/headquarters/ExperimentsScreen.h"
#include "game/headquarters/FusionItem.h"
#include "game/headquarters/MixMachine.h"
#include "game/headquarters/ArmyEditingScreen.h"
#include "game/headquarters/BackButton.h"
#include "game/headquarters/MainMenuCamera.h"
#include "game/headquarters/StatisticsPanel.h"
#include "game/localization/Language.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/headquarters/MainMenuScreen.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/MoneyIconCounter.h"
#include "game/headquarters/SpeciesIcons.h"
#include "game/headquarters/ContentExpander.h"
#include "game/headquarters/MultiplayerScreen.h"
#include "game/headquarters/SandboxScreen.h"
#include "game/headquarters/CustomLevelMaker.h"
#include "game/modes/SandboxLevel.h"
#include "engine/ui/Scrollbar.h"
#include "game/modes/LevelStarter.h"
#include "game/modes/LevelStarterRandom.h"

#include <memory>
#include <string>

namespace bw::headquarters {

namespace {

using ui::AddImage;
using ui::AddKeyedLabel;
using ui::AddLabel;
using ui::AddLanguageLabel;
using ui::AddPanel;
using ui::LiveElement;
using ui::Placement;

// One palette for the menus. These colours are mostly used as button faces or panel tints, so a
// change here recolours several screens at once.
const Color kGold(0.98f, 0.78f, 0.24f, 1.0f);
// The alpha of 0.92 lets a little of the garage show through the panels. The level editor's sheet
// uses the same ink at full alpha instead, because another menu lies behind it.
const Color kInk(0.06f, 0.08f, 0.15f, 0.92f);
const Color kGreen(0.22f, 0.58f, 0.30f, 1.0f);
const Color kBlue(0.20f, 0.42f, 0.72f, 1.0f);
const Color kBrown(0.50f, 0.33f, 0.18f, 1.0f);
const Color kRed(0.70f, 0.20f, 0.18f, 1.0f);

// ---------------------------------------------------------------- the garage

struct Garage {
    // The pointers do not own anything; the components belong to their game objects. BuildCamera
    // writes camera spots back into the machine and the box through them, although it takes the
    // struct as const.
    MixMachine* mixMachine;
    AnimalBox* animalBox;
    // Receives its first-army chooser later, in BuildHeadquarters, since the chooser belongs to
    // the user interface and is built separately.
    AnimalPlacerGarage* placer;
};

// Creates the light, the floor, the painted box, the two machines and the placer, then returns the
// three components that later steps have to wire.
Garage BuildGarage() {
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->shadows = LightShadows::Soft;
    light->intensity = 1.05f;
    sun->transform()->SetRotation(Quaternion::Euler(55.0f, -35.0f, 0.0f));

    GameObject* garage = GameObject::Create("garage");
    // The plane is 10 units square before scaling, so 6 by 5 makes a floor of 60 by 50 units, wide
    // enough for the machines standing at x = -19 and x = 19.
    GameObject* floor = Block("floor", garage->transform(), PrimitiveType::Plane, Vector3::zero,
                              Vector3(6.0f, 1.0f, 5.0f), Color(0.52f, 0.53f, 0.55f));
    // Must stay the same layer that BuildHeadquarters names "airport", so that lookups by that
    // name find this floor.
    floor->SetLayer(kAirportLayer);
    auto* ground = floor->AddComponent<BoxCollider>();
    // The size is in the floor's own unscaled units: 10 by 10 matches the plane and is stretched
    // with it. Writing 60 by 50 here would scale the collider twice.
    ground->SetSize({10.0f, 0.2f, 10.0f});
    // Half the 0.2 thickness below zero, so the collider's top face lies at y = 0, level with the
    // visible floor.
    ground->SetCenter({0.0f, -0.1f, 0.0f});

    // The painted edge of the placement box (12 either side along x, 10 along z).
    const auto x = static_cast<float>(AnimalPlacer::placeLimitsX);
    // The limit called Y bounds the ground's second axis, which is z in the scene; height is not
    // limited by it. Taking both limits from AnimalPlacer keeps the paint in step with the area it
    // describes.
    const auto z = static_cast<float>(AnimalPlacer::placeLimitsY);
    GameObject* box = GameObject::Create("placementBox");
    box->transform()->SetParent(garage->transform(), false);
    const Color paint(0.96f, 0.80f, 0.22f);
    // The strips are centred on the limits: with limits of 12 and 10 the near and far ones are 24
    // long and lie at z = -10 and z = 10. At 0.02 high and centred at 0.01 they rest on the floor
    // instead of flickering against it.
    Block("edgeNear", box->transform(), PrimitiveType::Box, Vector3(0.0f, 0.01f, -z), Vector3(2.0f * x, 0.02f, 0.3f), paint);
    Block("edgeFar", box->transform(), PrimitiveType::Box, Vector3(0.0f, 0.01f, z), Vector3(2.0f * x, 0.02f, 0.3f), paint);
    Block("edgeLeft", box->transform(), PrimitiveType::Box, Vector3(-x, 0.01f, 0.0f), Vector3(0.3f, 0.02f, 2.0f * z), paint);
    Block("edgeRight", box->transform(), PrimitiveType::Box, Vector3(x, 0.01f, 0.0f), Vector3(0.3f, 0.02f, 2.0f * z), paint);

    // Both machines stand at 19 along x, 7 units beyond the painted edge at 12, so their origins
    // are clear of the army's box. BuildCamera places its close-ups in their frames, so moving a
    // machine moves its camera spots too.
    MixMachine* mixMachine = BuildMixMachine(Vector3(-19.0f, 0.0f, 8.0f));
    AnimalBox* animalBox = BuildAnimalBox(Vector3(19.0f, 0.0f, 8.0f));

    // The placer gets an object of its own outside "garage", so it is not affected by a change to
    // that object's transform.
    GameObject* placer = GameObject::Create("AnimalPlacerGarage");
    auto* placement = placer->AddComponent<AnimalPlacerGarage>();
    return Garage{mixMachine, animalBox, placement};
}

// A camera spot under `parent`, at `at` (parent's frame) looking at `target` (parent's frame).
Transform* Viewpoint(const std::string& name, Transform* parent, Vector3 at, Vector3 target) {
    // Serves the camera's fixed spots. Because the spot is a child of the thing it looks at, it
    // follows when that parent is moved or turned.
    Transform* spot = GameObject::Create(name)->transform();
    // Passing false keeps the local values as they are instead of preserving the world pose; the
    // next line then sets the position in the parent's frame.
    spot->SetParent(parent, false);
    spot->SetLocalPosition(at);
    // LookAt works from a world point, hence the conversion of `target`. It has to follow
    // SetLocalPosition, since the direction is measured from where the spot stands at that moment.
    spot->LookAt(parent->TransformPoint(target));
    return spot;
}

// The orbit pivot over the middle of the box, turned so the camera starts in front of the army and
// a little above it; the orbit point sits on the pivot's right, looking back at it. The camera's
// other spots look at the Mix Machine's two slots, its output, and the delivery box.
MainMenuCamera* BuildCamera(const Garage& garage) {
    // The pivot and the orbit point are separate objects: turning the pivot swings its child
    // around the army while the child's distance stays the same.
    GameObject* pivot = GameObject::Create("cameraPivot");
    pivot->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    pivot->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 10.0f));
    GameObject* camPos = GameObject::Create("camPos");
    camPos->transform()->SetParent(pivot->transform(), false);
    // The offset (14, 2) puts the orbit point about 14.1 units from the pivot, however the pivot
    // is turned. Raising the first number moves the camera out, the second moves it up in the
    // pivot's tilted frame.
    camPos->transform()->SetLocalPosition(Vector3(14.0f, 2.0f, 0.0f));
    // The yaw of -90 turns the view from the pivot's right side back towards it. The pitch comes
    // to 10 / 1.3 + 8, about 15.7 degrees, in the pivot's frame.
    camPos->transform()->SetLocalRotation(Quaternion::Euler(10.0f / 1.3f + 8.0f, -90.0f, 0.0f));

    GameObject* cameraObject = GameObject::Create("Main Camera");
    // It is still inactive when this function returns. BuildHeadquarters sets camera->menu first
    // and then activates the object, so the component does not wake without its menu.
    cameraObject->SetActive(false);  // wired before it wakes
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>()->fieldOfView = 55.0f;
    // The camera is not a child of camPos, so it copies the world pose once to start there. This
    // relies on the pivot and camPos having been placed above.
    cameraObject->transform()->SetPositionAndRotation(camPos->transform()->position(), camPos->transform()->rotation());
    auto* camera = cameraObject->AddComponent<MainMenuCamera>();
    camera->camPos = camPos->transform();
    Transform* machine = garage.mixMachine->transform();
    // The first two spots mirror each other across the machine's middle: x = -8.5 looks at the
    // slot at -3.6, x = 8.5 at the one at 3.6. The third stands farther back in the centre, to
    // frame the output.
    camera->mixMachineCamPos1 = Viewpoint("camPos1", machine, Vector3(-8.5f, 4.8f, -8.5f), Vector3(-3.6f, 1.4f, -1.6f));
    camera->mixMachineCamPos2 = Viewpoint("camPos2", machine, Vector3(8.5f, 4.8f, -8.5f), Vector3(3.6f, 1.4f, -1.6f));
    camera->mixMachineCamPosFinal = Viewpoint("camPosFinal", machine, Vector3(0.0f, 5.0f, -13.5f), Vector3(0.0f, 2.4f, -3.0f));
    // The machine and the camera share the same Transforms rather than copies, so a spot that is
    // moved later changes for both. Replacing one needs both fields updated.
    garage.mixMachine->camPos1 = camera->mixMachineCamPos1;
    garage.mixMachine->camPos2 = camera->mixMachineCamPos2;
    garage.mixMachine->camPosFinal = camera->mixMachineCamPosFinal;
    camera->animalBoxCameraPos =
        Viewpoint("cameraPos", garage.animalBox->transform(), Vector3(-2.0f, 3.6f, -6.2f), Vector3(0.6f, 0.9f, 0.0f));
    // Shared in the same way as the machine's spots: the box and the camera point at one
    // Transform.
    garage.animalBox->cameraPos = camera->animalBoxCameraPos;
    return camera;
}

// ---------------------------------------------------------------- the menu layer

using MakeElement = GameObject* (*)(const std::string&, Transform*, const Placement&);

// A button with a rounded face and, given a key, its label; live, or part of a template.
Button* MenuButton(const std::string& name, Transform* parent, const Placement& placement, const char* key,
                   Color colour, int fontSize = 26, MakeElement make = &LiveElement) {
    // `make` decides whether the button is a live object or part of a template. The label further
    // down goes through the same function, so a template button does not end up with a live child.
    GameObject* element = make(name, parent, placement);
    Image* face = AddPanel(element, colour, 14);
    // The face catches the pointer for the entire button; icons and labels placed on top are not
    // made raycast targets here.
    face->SetRaycastTarget(true);
    auto* button = element->AddComponent<Button>();
    button->SetTargetGraphic(face);
    // These colours multiply the face's own colour. A green face with 0.58 in its green channel
    // drops to about 0.46 while pressed at 0.8, so one block suits faces of different colours.
    ColorBlock colours;
    colours.normalColor = Color::white;
    colours.highlightedColor = Color(1.0f, 0.95f, 0.8f, 1.0f);
    colours.selectedColor = Color(1.0f, 0.85f, 0.45f, 1.0f);
    colours.pressedColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    colours.disabledColor = Color(0.6f, 0.6f, 0.6f, 0.5f);
    button->SetColors(colours);
    // A null key means that no label is made. Callers use it when the text is set at run time, as
    // on the sell button, or is a plain sign such as an arrow.
    if (key) AddKeyedLabel(make("Text", element->transform(), Placement::Fill(8.0f)), key, fontSize,
                           Color::white, TextAnchor::MiddleCenter, true);
    return button;
}

// Anchors as fractions of the parent: the middle of its lower edge. A positive y offset therefore
// moves a widget up onto the screen and a negative one moves it below the edge.
const Vector2 kBottom(0.5f, 0.0f);
const Vector2 kMiddle(0.5f, 0.5f);

// Every button starts where the position table hides it; the controller places them again on opening.
void BuildMainMenu(MenuGui& gui, Transform* root) {
    // Unlike the other menu builders, this one leaves its panel active and files the screen in
    // gui.mainMenu instead of gui.screens.
    GameObject* panel = LiveElement("MainMenu", root, Placement::Fill());
    auto* menu = panel->AddComponent<MainMenuScreen>();
    menu->panel = panel;
    Transform* p = panel->transform();
    // The order of these calls is the order of menu->buttons: title 0, user 1, money 2, the three
    // mode buttons 3 to 5, the bottom row 6 to 8, quit 9 and the hidden ones 10 to 12. An
    // insertion shifts the indexes behind it.
    const auto add = [&](GameObject* button) { menu->buttons.push_back(RectTransform::Of(button)); };

    GameObject* title = LiveElement("title", p, Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, 20.0f), Vector2(720.0f, 96.0f)));
    AddKeyedLabel(title, "brawlwoodclub", 64, kGold, TextAnchor::MiddleCenter, true);
    add(title);

    Button* user = MenuButton("user", p, Placement::At(Vector2(0.0f, 1.0f), Vector2(-50.0f, -25.0f), Vector2(210.0f, 56.0f),
                                                       Vector2(0.0f, 1.0f)),
                              "stats", kInk, 21);
    // The listener keeps a Ref to the controller, not a bare pointer, and tests it first; with an
    // empty Ref the click does nothing. The other listeners in the menus follow the same pattern.
    user->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->OpenProgressesMenu();
    });
    add(user->gameObject());

    GameObject* money = LiveElement("money", p, Placement::At(Vector2(1.0f, 1.0f), Vector2(-110.0f, 25.0f),
                                                            Vector2(190.0f, 56.0f), Vector2(1.0f, 1.0f)));
    AddPanel(money, kInk, 14);
    // The "0" is a placeholder until the balance is written. The amount is aligned right, so a
    // growing number extends to the left and stays beside the currency sign.
    AddLabel(LiveElement("amount", money->transform(),
                         Placement::At(Vector2(0.0f, 0.5f), Vector2(8.0f, 0.0f), Vector2(124.0f, 50.0f), Vector2(0.0f, 0.5f))),
             28, kGold, TextAnchor::MiddleRight, true)
        ->SetText("0");
    AddLabel(LiveElement("currency", money->transform(),
                         Placement::At(Vector2(1.0f, 0.5f), Vector2(-14.0f, 0.0f), Vector2(46.0f, 40.0f), Vector2(1.0f, 0.5f))),
             20, kGold, TextAnchor::MiddleRight, true)
        ->SetText("SP");
    // Added once "amount" and "currency" exist. It is handed no pointers to them, so keep their
    // names and order in mind when changing this widget.
    money->AddComponent<MoneyIconCounter>();
    add(money);

    Button* singleplayer =
        MenuButton("b_sp", p, Placement::At(kMiddle, Vector2(0.0f, 25.0f), Vector2(360.0f, 90.0f)), "singleplayer", kGreen, 34);
    singleplayer->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->OpenSPMenu();
    });
    // The main menu's focus is the singleplayer button, which is also entry 3 of the button list.
    menu->focus = singleplayer->gameObject();
    add(singleplayer->gameObject());

    Button* sandbox = MenuButton("b_sb", p, Placement::At(kMiddle, Vector2(200.0f, -80.0f), Vector2(240.0f, 54.0f),
                                                          Vector2(0.5f, 0.0f)),
                                 "sandbox", kBlue, 24);
    sandbox->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->OpenSBMenu();
    });
    add(sandbox->gameObject());

    Button* multiplayer =
        MenuButton("b_mp", p, Placement::At(kBottom, Vector2(0.0f, -80.0f), Vector2(300.0f, 60.0f)), "multiplayer", kBlue);
    multiplayer->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->OpenMPMenu();
    });
    // Kept separately as well as in the list, so that the screen can reach this button without
    // knowing its index.
    menu->multiplayerButton = multiplayer->gameObject();
    add(multiplayer->gameObject());

    // One row describes one button of the bottom line, including the controller method it opens,
    // so a single loop builds and wires the three alike.
    struct Row {
        const char* name;
        const char* key;
        float x;
        Color colour;
        void (MenuGui::*open)();
    };
    // The x values lie 220 apart and the buttons are 214 wide, which leaves gaps of 6. Another
    // entry needs its own x and also moves the list index of "quit" and of those after it.
    for (const Row& row : {Row{"editArmy", "editarmy", -240.0f, kBrown, &MenuGui::OpenEditArmyMenu},
                           Row{"experiment", "experiments", -20.0f, kBrown, &MenuGui::OpenExperimentsMenu},
                           Row{"orderAnimal", "orderanimal", 200.0f, kBrown, &MenuGui::OpenConfiurmBuyAnimal}}) {
        Button* button = MenuButton(row.name, p, Placement::At(kBottom, Vector2(row.x, -300.0f), Vector2(214.0f, 64.0f)),
                                    row.key, row.colour, 17);
        // The method pointer is copied into the listener. `row` refers to an element of a
        // temporary list that is gone after the loop, so capturing it by reference would leave the
        // click with a dangling reference.
        button->onClick.AddListener([g = Ref<MenuGui>(&gui), open = row.open] {
            if (g) (g.get()->*open)();
        });
        add(button->gameObject());
    }

    // Left of the bottom row on every screen: the anchor sits 774 units from the left at 16:9.
    Button* quit = MenuButton("quit", p, Placement::At(Vector2(0.6047f, 0.0f), Vector2(-850.0f, 35.0f), Vector2(150.0f, 54.0f),
                                                       Vector2(0.0f, 0.0f)),
                              "quit", kRed, 24);
    quit->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->Quit();
    });
    add(quit->gameObject());

    // The publisher's buttons belong to the phone build's host; hidden on the desktop.
    for (auto [name, at] : {std::pair{"More", Vector2(81.0f, 30.0f)}, std::pair{"ADAnimal", Vector2(3500.0f, -233.0f)},
                            std::pair{"ADCoin", Vector2(35.0f, -283.0f)}}) {
        // Built without a label, since the key is null and the button is not shown.
        GameObject* button = MenuButton(name, p, Placement::At(kMiddle, at, Vector2(120.0f, 54.0f)), nullptr, kInk)->gameObject();
        button->SetActive(false);
        // Hidden buttons join the list as well, so it keeps its full length of 13 and its indexes
        // do not depend on which buttons are visible.
        add(button);
    }
    // Set once the list and the focus are filled; the root is still inactive then, so the
    // controller has not woken yet.
    gui.mainMenu = menu;
}


// ---------------------------------------------------------------- army editing

const Color kRowInk(0.10f, 0.11f, 0.16f, 1.0f);
// Used both as an anchor and, for the army list, as a pivot; with both set, the x offset is the
// distance from the parent's left edge to the widget's own left edge.
const Vector2 kLeftMiddle(0.0f, 0.5f);

// A clipped view's "Content", pinned to its top and `height` tall, scrolled up and down by drag
// or wheel and stopping at its ends.
RectTransform* VerticalScrollContent(GameObject* viewport, float height) {
    // The mask goes on the viewport and not on the content, because the content is taller than the
    // view and it is the view's rectangle that must cut it off.
    viewport->AddComponent<RectMask2D>();
    RectTransform* content = RectTransform::Of(LiveElement("Content", viewport->transform(), Placement::Fill()));
    // Both anchors lie on the top edge, at its left and right ends, so the content takes its width
    // from the viewport and has a height of its own. This replaces the full stretch it was created
    // with.
    content->SetAnchorMin(Vector2(0.0f, 1.0f));
    content->SetAnchorMax(Vector2(1.0f, 1.0f));
    // With the pivot on the top edge a change of height extends the content downwards, and the
    // first row stays where it is.
    content->SetPivot(Vector2(0.5f, 1.0f));
    content->SetAnchoredPosition(Vector2::zero);
    // Between stretched anchors the x part is a difference from the parent's width, so 0 means
    // exactly as wide as the view. The y part is the real height, because the vertical anchors
    // coincide.
    content->SetSizeDelta(Vector2(0.0f, height));
    // The scroller sits on the viewport itself, so the masked area is also the area that takes
    // drags and the wheel.
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(30.0f);
    return content;
}

// A drop-down on a light face: its caption at the left, an arrow at the right, its list in ink.
Dropdown* ChoiceBox(const std::string& name, Transform* parent, const Placement& placement, int fontSize = 17) {
    // Makes the box and its looks, but adds no options and no listener; the caller or the owning
    // screen does that. The result is a live object, so it does not fit inside a template.
    GameObject* box = LiveElement(name, parent, placement);
    Image* face = AddPanel(box, Color(0.93f, 0.90f, 0.82f, 1.0f), 12);
    // Lets the pointer open the list from anywhere on the face, including over the caption and the
    // arrow.
    face->SetRaycastTarget(true);
    Text* caption = AddLabel(LiveElement("Label", box->transform(), Placement::Fill(10.0f)), fontSize, kRowInk, TextAnchor::MiddleLeft, true);
    caption->SetOutline(false);
    Text* arrow = AddLabel(LiveElement("Arrow", box->transform(),
                                       Placement::At(Vector2(1.0f, 0.5f), Vector2(-16.0f, 0.0f), Vector2(24.0f, 30.0f))),
                           14, kRowInk, TextAnchor::MiddleCenter);
    arrow->SetText("\u25BC");
    arrow->SetOutline(false);
    auto* dropdown = box->AddComponent<Dropdown>();
    dropdown->SetTargetGraphic(face);
    // The drop-down writes the chosen option into this text, so the caption needs no text of its
    // own here.
    dropdown->SetCaptionText(caption);
    dropdown->itemHeight = 36.0f;
    // Items use the caption's font size by default. Long lists need smaller ones: the species
    // choosers pass a font size of 12 and then lower the item height to 13.5.
    dropdown->itemFontSize = fontSize;
    dropdown->listColor = kInk;
    dropdown->itemColor = Color(0.93f, 0.90f, 0.82f, 1.0f);
    dropdown->itemTextColor = kRowInk;
    return dropdown;
}

// The first-army chooser: its frame (first child) holds the welcome and four buttons (children 1-4).
GameObject* BuildFirstArmyChooser() {
    // A template, not a live object: BuildHeadquarters gives it to the placer. That is why its
    // parts are made with ui::Element, while the live menus use LiveElement.
    GameObject* chooser = GameObject::CreateTemplate("chooseFirstArmy");
    RectTransform::Of(chooser)->Stretch();
    GameObject* frame = ui::Element("frame", chooser->transform(), Placement::At(kMiddle, Vector2(0.0f, -320.0f), Vector2(820.0f, 300.0f)));
    AddPanel(frame, kInk, 18);
    // Wide enough for the longest welcome of the six languages on one line.
    AddKeyedLabel(ui::Element("title", frame->transform(), Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -60.0f), Vector2(790.0f, 60.0f))),
                  "choose_first_army", 24, kGold, TextAnchor::MiddleCenter, true);
    float x = -255.0f;
    // Each word is both the object's name and the key of its label. The loop places the 150 wide
    // buttons at x = -255, -85, 85 and 255, centred with gaps of 20, and its order fixes children
    // 1 to 4.
    for (const char* element : {"fire", "water", "air", "rock"}) {
        MenuButton(element, frame->transform(), Placement::At(kBottom, Vector2(x, 70.0f), Vector2(150.0f, 60.0f)), element, kBrown,
                   22, &ui::Element);
        x += 170.0f;
    }
    // Comes after the frame and its buttons, so the component finds the child layout complete.
    chooser->AddComponent<ChooseFirstArmy>();
    return chooser;
}

// A list's view on `viewport` (tinted, masked) and the rows' parent along its top, `height` tall;
// the view is the part on screen, where keyboard and gamepad look for the rows.
RectTransform* ScrollContent(GameObject* viewport, Color tint, float height) {
    // Adds the tinted face to the viewport first and leaves the mask and the scrolling to
    // VerticalScrollContent.
    AddPanel(viewport, tint, 14);
    return VerticalScrollContent(viewport, height);
}

// One inventory row: white face (dark red while too heavy), icons at the left, name and count.
AnimalScrollViewItem* BuildRowTemplate() {
    // There is no parent because this is a pattern for rows, not a row of the list.
    // BuildArmyEditing stores it in the screen, which holds the list's content as well.
    GameObject* row = ui::Element("AnimalScrollViewItem", nullptr,
                                  Placement::At(Vector2(0.5f, 1.0f), Vector2(110.0f, -40.0f), Vector2(356.0f, 58.0f)));
    auto* item = row->AddComponent<AnimalScrollViewItem>();
    // The face is white so that a tint set at run time shows in its true colour. The row keeps a
    // pointer to it for that purpose.
    item->background = AddPanel(row, Color::white, 12);
    item->background->SetRaycastTarget(true);
    auto* button = row->AddComponent<Button>();
    button->SetTargetGraphic(item->background.get());
    // normalColor is left at the block's default here, as the row's resting look comes from the
    // background's own colour.
    ColorBlock colours;
    colours.highlightedColor = Color(0.92f, 0.92f, 0.92f, 1.0f);
    colours.selectedColor = Color(1.0f, 0.85f, 0.45f, 1.0f);
    colours.pressedColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    button->SetColors(colours);
    item->button = button;
    Transform* r = row->transform();
    // Icons are centred on x: the body's covers 8 to 44, the "+" 44 to 64 and the head's 64 to
    // 100. The generic icon covers 18 to 62, across the same space, so it and the pair are
    // alternatives and not meant to be seen together.
    const auto icon = [&](const char* name, float x, float size) {
        Image* image = AddImage(ui::Element(name, r, Placement::At(kLeftMiddle, Vector2(x, 0.0f), Vector2(size, size))), Color::white);
        return image;
    };
    item->generic = icon("generic", 40.0f, 44.0f);
    item->bodyAnimal = icon("bodyAnimal", 26.0f, 36.0f);
    item->headAnimal = icon("headAnimal", 82.0f, 36.0f);
    Text* plus = AddLabel(ui::Element("plus", r, Placement::At(kLeftMiddle, Vector2(54.0f, 0.0f), Vector2(20.0f, 36.0f))), 22, kRowInk,
                          TextAnchor::MiddleCenter, true);
    plus->SetText("+");
    plus->SetOutline(false);
    // Kept as an object rather than as a text, so the sign can be switched on and off as a whole
    // together with the two icons.
    item->plus = plus->gameObject();
    // The name runs from 110 to 298 in a row 356 wide, and the count from 302 to 346, so a wider
    // name box would run into the number.
    item->nameText = AddLabel(ui::Element("Name", r, Placement::At(kLeftMiddle, Vector2(110.0f, 0.0f), Vector2(188.0f, 44.0f),
                                                                     Vector2(0.0f, 0.5f))),
                              15, kRowInk, TextAnchor::MiddleLeft, true);
    item->qnt = AddLabel(ui::Element("qnt", r, Placement::At(Vector2(1.0f, 0.5f), Vector2(-10.0f, 0.0f), Vector2(44.0f, 44.0f),
                                                               Vector2(1.0f, 0.5f))),
                         22, kRowInk, TextAnchor::MiddleRight, true);
    // Dark ink on the white face needs no shadow.
    item->nameText->SetOutline(false);
    item->qnt->SetOutline(false);
    return item;
}

// The statistics panel: out to the right of the screen at rest, in beside the list when shown.
void BuildStatistics(MenuGui& gui, Transform* root) {
    // The panel is 226 wide and centred 120 units beyond the right edge, which leaves its left
    // side 7 units off the screen at rest.
    GameObject* statistics = LiveElement("statistics", root,
                                         Placement::At(Vector2(1.0f, 0.5f), Vector2(120.0f, -130.0f), Vector2(226.0f, 440.0f)));
    AddPanel(statistics, kInk, 18);
    auto* panel = statistics->AddComponent<StatisticsPanel>();
    Transform* p = statistics->transform();
    const Vector2 top(0.5f, 1.0f);
    // One line of the panel: y is measured down from the top edge to the line's middle. The texts
    // are plain labels without a language key, because their content depends on the selected
    // animal.
    const auto line = [&](const char* name, float y, int size, Color colour, bool bold = false) {
        return AddLabel(LiveElement(name, p, Placement::At(top, Vector2(0.0f, y), Vector2(210.0f, 28.0f))), size, colour,
                        TextAnchor::MiddleCenter, bold);
    };
    panel->name = line("name", -22.0f, 16, kGold, true);
    panel->life = line("life", -50.0f, 15, Color::white);
    panel->power = line("power", -74.0f, 15, Color::white, true);
    // Shares y = -74 with the power line, at the panel's right end, so the two have to be moved
    // together.
    panel->weak_image = AddImage(LiveElement("weak_image", p, Placement::At(Vector2(1.0f, 1.0f), Vector2(-16.0f, -74.0f), Vector2(22.0f, 22.0f))),
                                 Color::white);
    panel->chance = line("chance", -98.0f, 14, Color::white);
    panel->weight = line("weight", -122.0f, 15, Color::white);
    float y = -150.0f;
    // The two arrays run in parallel: names[i] and elements[i] must mean the same element, and i
    // is also the index in panel->attacks. The order here is not that of the first-army buttons,
    // which put water before air.
    const char* names[] = {"fire", "air", "water", "rock"};
    const MaterialType elements[] = {MaterialType::fire, MaterialType::air, MaterialType::water, MaterialType::rock};
    for (size_t i = 0; i < 4; ++i) {
        // Each block is 40 high in steps of 44: the centres fall at -168, -212, -256 and -300, so
        // the last one ends at -320. The sell button's top is at -327, which leaves no room for a
        // fifth element.
        GameObject* attack = LiveElement(names[i], p, Placement::At(top, Vector2(0.0f, y - 18.0f), Vector2(210.0f, 40.0f)));
        panel->attacks[i].text = AddLabel(LiveElement("text", attack->transform(),
                                                      Placement::At(top, Vector2(0.0f, -10.0f), Vector2(210.0f, 20.0f))),
                                          13, Color::white, TextAnchor::MiddleCenter);
        GameObject* track = LiveElement("track", attack->transform(), Placement::At(kBottom, Vector2(0.0f, 7.0f), Vector2(190.0f, 10.0f)));
        AddImage(track, Color(1.0f, 1.0f, 1.0f, 0.15f));
        // Has the same rectangle as the track and is made after it, so it is drawn on top and the
        // faint track shows where the bar is not filled.
        Image* fill = AddImage(LiveElement("fill", attack->transform(), Placement::At(kBottom, Vector2(0.0f, 7.0f), Vector2(190.0f, 10.0f))),
                               AnimalBody::GetColorByMaterialType(elements[i]));
        fill->SetType(ImageType::Filled);
        fill->SetFillMethod(FillMethod::Horizontal);
        // Starts empty; 1 would cover the whole track. The element's colour is fixed here, so a
        // later update needs to touch just the amount.
        fill->SetFillAmount(0.0f);
        panel->attacks[i].fill = fill;
        y -= 44.0f;
    }
    // The key is null because this label is not a fixed phrase; the text made on the next line is
    // kept in panel->sellText to be written later.
    Button* sell = MenuButton("sell", p, Placement::At(kBottom, Vector2(0.0f, 85.0f), Vector2(204.0f, 56.0f)), nullptr, kRed);
    panel->sellText = AddLabel(LiveElement("Text", sell->transform(), Placement::Fill(4.0f)), 14, Color::white,
                               TextAnchor::MiddleCenter, true);
    sell->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->StatisticMenuSell();
    });
    panel->sell = sell;
    Button* add1 = MenuButton("add1", p, Placement::At(kBottom, Vector2(0.0f, 30.0f), Vector2(204.0f, 44.0f)), "add_to_army", kGreen, 16);
    add1->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->PlaceSelectedAnimal();
    });
    panel->add1 = add1;
    // Takes exactly the place of "add1", so one of the two has to be inactive at a time. "add2"
    // starts hidden, which matches the panel opening on an animal from the inventory.
    Button* add2 = MenuButton("add2", p, Placement::At(kBottom, Vector2(0.0f, 30.0f), Vector2(204.0f, 44.0f)), "add_to_inventory", kGreen, 16);
    add2->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->StatisticMenuKeep();
    });
    add2->gameObject()->SetActive(false);
    panel->add2 = add2;
    // The controller gets both views of the same object: the rectangle to slide it and the
    // component to fill it.
    gui.statistics = RectTransform::Of(statistics);
    gui.statisticsPanel = panel;
}

// The gauge of the placed army's weight: the needle's sweep, the weight and the army's health.
GameObject* BuildWeightMeter(Transform* parent) {
    // The pivot is on the lower edge, so an offset of -20 puts the bottom 20 units of the 92 below
    // the screen and the top edge at 72.
    GameObject* meter = LiveElement("weightMeter", parent,
                                    Placement::At(kBottom, Vector2(0.0f, -20.0f), Vector2(330.0f, 92.0f), Vector2(0.5f, 0.0f)));
    AddPanel(meter, kInk, 16);
    Image* sweep = AddImage(LiveElement("needle", meter->transform(),
                                        Placement::At(kLeftMiddle, Vector2(76.0f, -8.0f), Vector2(120.0f, 60.0f))),
                            kGold);
    // A filled image shows part of itself: with Radial180 the amount sweeps through half a circle,
    // from nothing at 0 to the full half at 1, and 0.5 is a quarter turn.
    sweep->SetType(ImageType::Filled);
    sweep->SetFillMethod(FillMethod::Radial180);
    sweep->SetFillOrigin(0);
    sweep->SetFillAmount(0.0f);
    AddLabel(LiveElement("text", meter->transform(),
                         Placement::At(Vector2(1.0f, 0.5f), Vector2(-12.0f, 14.0f), Vector2(180.0f, 36.0f), Vector2(1.0f, 0.5f))),
             24, Color::white, TextAnchor::MiddleRight, true);
    AddLabel(LiveElement("lifeText", meter->transform(),
                         Placement::At(Vector2(1.0f, 0.5f), Vector2(-12.0f, -20.0f), Vector2(180.0f, 26.0f), Vector2(1.0f, 0.5f))),
             14, Color::white, TextAnchor::MiddleRight);
    // Added when the needle and both texts exist. No pointers are passed, so the children's names
    // and order are part of what it may depend on.
    meter->AddComponent<WeightMeter>();
    return meter;
}

// "inventoryAnimals": by child index 0 the way back, 1 the remove-from-army box, 2 the list, 3 the
// formation selector, 4 the title and 5 the weight gauge.
void BuildArmyEditing(MenuGui& gui, Transform* root) {
    // The children are created in the order of the indexes given above; a new control belongs
    // after the gauge, or those indexes shift.
    GameObject* panel = LiveElement("inventoryAnimals", root, Placement::Fill());
    auto* screen = panel->AddComponent<ArmyEditingScreen>();
    screen->panel = panel;
    Transform* p = panel->transform();

    // At x = -70 with a width of 130 the button's right side ends 5 units left of the screen, so
    // it starts out of sight.
    Button* back = MenuButton("back", p, Placement::At(Vector2(0.0f, 0.0f), Vector2(-70.0f, 45.0f), Vector2(130.0f, 54.0f)), "back",
                              kInk, 22);
    back->gameObject()->AddComponent<BackButton>();
    // Leaving this screen goes through a check of the army, unlike the other menus' back buttons,
    // which call OpenMainMenu directly.
    back->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->CheckArmyAndOpenMainMenu();
    });
    screen->back = back;
    screen->backWidget = RectTransform::Of(back->gameObject());

    // The weight gauge is drawn over the box's lower edge, so the answers stand clear above it.
    GameObject* box = LiveElement("removeBox", p, Placement::At(kBottom, Vector2(0.0f, -65.0f), Vector2(700.0f, 160.0f), Vector2(0.5f, 0.0f)));
    AddPanel(box, kInk, 18);
    // A plain label instead of a keyed one, so that the question can be written when it is asked;
    // the screen keeps the pointer.
    screen->removeText = AddLabel(LiveElement("text", box->transform(), Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -36.0f), Vector2(680.0f, 40.0f))),
                                  19, Color::white, TextAnchor::MiddleCenter, true);
    Button* yes = MenuButton("yes", box->transform(), Placement::At(kBottom, Vector2(-90.0f, 62.0f), Vector2(150.0f, 50.0f)), "yes", kGreen, 22);
    yes->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->ConfirmRemove();
    });
    Button* no = MenuButton("no", box->transform(), Placement::At(kBottom, Vector2(90.0f, 62.0f), Vector2(150.0f, 50.0f)), "no", kRed, 22);
    no->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->CloseUndeployWindow();
    });
    // The box keeps its place as child 1 while inactive, so the indexes of the other children do
    // not change.
    box->SetActive(false);
    screen->removeBox = RectTransform::Of(box);
    // The screen remembers the "yes" button here. In the sandbox's delete question it is "no" that
    // is remembered.
    screen->removeConfirm = yes->gameObject();

    // The list leans out past the left edge: its rows start 10 in from the screen's side.
    GameObject* list = LiveElement("scrollList", p, Placement::At(kLeftMiddle, Vector2(-40.0f, 0.0f), Vector2(452.0f, 470.0f), kLeftMiddle));
    GameObject* viewport = LiveElement("Viewport", list->transform(), Placement::Fill());
    // The insets leave the view 452 - 72 - 10 = 370 wide, 14 more than a row of 356. Narrowing the
    // list or widening the rows would make the mask cut them.
    RectTransform::Of(viewport)->SetOffsetMin(Vector2(72.0f, 0.0f));
    RectTransform::Of(viewport)->SetOffsetMax(Vector2(-10.0f, 0.0f));
    AddPanel(viewport, Color(0.06f, 0.08f, 0.15f, 0.55f), 14);
    // The view is the part on screen, where keyboard and gamepad look for the rows.
    RectTransform* contentRect = VerticalScrollContent(viewport, 40.0f);
    screen->scrollView = RectTransform::Of(list);
    // Rows are meant to hang under the content and not under the viewport; otherwise they would
    // stay put while the list scrolls.
    screen->content = contentRect;
    screen->animalScrollViewItem = BuildRowTemplate();

    Dropdown* dropdown =
        ChoiceBox("formation", p, Placement::At(Vector2(0.0f, 1.0f), Vector2(-90.0f, -96.0f), Vector2(180.0f, 44.0f)));
    // Options are added in index order, so the drop-down's value is the formation's number. The
    // listener below passes that value straight to UpdateAutoFormation, and a sorted or filtered
    // list would break the match.
    for (int i = 0; i < ArmyPlaceTypeCount; ++i) dropdown->AddOptions({Language::GetFormationName(i)});
    dropdown->onValueChanged.AddListener([s = Ref<ArmyEditingScreen>(screen)](int value) {
        if (s) s->UpdateAutoFormation(value);
    });
    screen->formation = dropdown;

    GameObject* title = LiveElement("title", p, Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, 45.0f), Vector2(600.0f, 64.0f)));
    AddKeyedLabel(title, "editarmy", 44, kGold, TextAnchor::MiddleCenter, true);
    screen->widget4 = RectTransform::Of(title);
    // The gauge is the last child, index 5, and is therefore drawn over the controls made before
    // it.
    screen->widget5 = RectTransform::Of(BuildWeightMeter(p));

    // The enum value is the array index, so the controller can find a screen by its type. Two
    // builders with the same type would overwrite each other's entry.
    gui.screens[static_cast<size_t>(menuGUIType::editArmyMenu)] = screen;
    panel->SetActive(false);  // shut until opened
}

// Centred on its point: the selection keeper measures a control from its middle, and would find a
// left-pinned one off the screen and move the focus away.
const Vector2 kSubmenuBackHidden(-115.0f, 60.0f);
// With a width of 170 the button spans 40 to 210 when shown. Hidden at -115 it ends at -30, wholly
// left of the screen.
const Vector2 kSubmenuBackShown(125.0f, 60.0f);

// A menu's panel with its title and the way back, sliding in as army editing's do.
template <class Screen = MenuScreen>
Screen* BuildSubmenu(MenuGui& gui, Transform* root, const char* name, const char* titleKey, menuGUIType type) {
    // Works for a screen type that has `type`, `panel`, `back`, `focus` and a `slides` list, as
    // MenuScreen and its variants here do. Callers add their own widgets and slides to the
    // returned screen.
    GameObject* panel = LiveElement(name, root, Placement::Fill());
    auto* screen = panel->AddComponent<Screen>();
    screen->type = type;
    screen->panel = panel;
    GameObject* title = LiveElement("title", panel->transform(),
                                    Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, 60.0f), Vector2(720.0f, 80.0f)));
    AddKeyedLabel(title, titleKey, 48, kGold, TextAnchor::MiddleCenter, true);
    // A slide holds the widget, its hidden place, its shown place and the seconds between them.
    // The hidden place repeats the one given at creation; if the two differ, the widget jumps when
    // the slide starts.
    screen->slides.push_back({RectTransform::Of(title), Vector2(0.0f, 60.0f), Vector2(0.0f, -70.0f), 0.25f});

    Button* back = MenuButton("back", panel->transform(),
                              Placement::At(Vector2(0.0f, 0.0f), kSubmenuBackHidden, Vector2(170.0f, 56.0f)), "back", kInk, 24);
    back->gameObject()->AddComponent<BackButton>();
    back->onClick.AddListener([g = Ref<MenuGui>(&gui)] {
        if (g) g->OpenMainMenu();
    });
    screen->back = back;
    // The way back is the starting focus, so a menu has a target for keyboard and gamepad even
    // when its own lists are empty.
    screen->focus = back->gameObject();
    screen->slides.push_back({RectTransform::Of(back->gameObject()), kSubmenuBackHidden, kSubmenuBackShown, 0.25f});
    // Filed before the caller has added its widgets. That is harmless while the menu root is
    // inactive, because the controller wakes after the builders have finished.
    gui.screens[static_cast<size_t>(type)] = screen;
    panel->SetActive(false);  // shut until opened
    return screen;
}

// ---------------------------------------------------------------- the singleplayer menu

// The campaign's cards, eight a row, fit the view on every screen from 16:9 up, so keyboard and
// gamepad reach each one without scrolling; the view still scrolls by drag or wheel.
constexpr int kMissionColumns = 8;
// Cards of 122 by 114 in steps of 126 by 122 leave gaps of 4 and 8. Eight columns need 4 + 7 * 126
// + 122 = 1008 units and the view offers 1010, so hardly a unit can be added to a card.
const Vector2 kMissionCard(122.0f, 114.0f);
const Vector2 kMissionStep(126.0f, 122.0f);
const Vector2 kRandomMissionShown(130.0f, -15.0f);
// The card is 200 wide and centred on its point: hidden it ends 30 units left of the screen, shown
// it covers 30 to 230.
const Vector2 kRandomMissionHidden(-130.0f, -15.0f);
const Vector2 kMissionListShown(0.0f, -15.0f);
// The list is 1280 wide, so at 1700 its left edge is 1060 right of the middle. That is off the
// screen until the canvas is wider than 2120 units, against 1280 at 16:9.
const Vector2 kMissionListHidden(1700.0f, -15.0f);

// A mission card: the starter on a button, with the "Text" and "info" it fills in when shown.
template <class Starter>
Starter* MissionCard(const std::string& name, Transform* parent, const Placement& placement, Color colour, int titleSize,
                     int infoSize) {
    // No key is passed because the starter writes the card's two texts. The names "Text" and
    // "info" are therefore part of the agreement with it and should not be changed alone.
    Button* button = MenuButton(name, parent, placement, nullptr, colour);
    Transform* card = button->transform();
    const float height = placement.size.y;
    // The sizes are shares of the card's height: the title covers 3 to 33 percent from the top and
    // the details 3 to 65 percent from the bottom, so the two do not meet on the small day cards
    // or on the large random one.
    AddLabel(LiveElement("Text", card, Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -height * 0.18f),
                                                     Vector2(placement.size.x - 8.0f, height * 0.3f))),
             titleSize, kGold, TextAnchor::MiddleCenter, true);
    AddLabel(LiveElement("info", card, Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, height * 0.34f),
                                                     Vector2(placement.size.x - 4.0f, height * 0.62f))),
             infoSize, Color::white, TextAnchor::MiddleCenter);
    // The starter comes after its labels and sits on the button's own object, so whoever holds the
    // starter also reaches the button.
    auto* starter = button->gameObject()->AddComponent<Starter>();
    button->onClick.AddListener([s = Ref<Starter>(starter)] {
        if (s) s->PressButton();
    });
    return starter;
}

// "Singleplayer": the random mission on the left, the campaign's days in "Scroll" beside it.
void BuildSingleplayer(MenuGui& gui, Transform* root) {
    // BuildSubmenu has already added the title and the back button, with their slides; what
    // follows adds the random mission and the campaign list.
    MenuScreen* screen = BuildSubmenu(gui, root, "Singleplayer", "singleplayer", menuGUIType::singleplayerMenu);
    Transform* p = screen->panel->transform();

    auto* random = MissionCard<LevelStarterRandom>(
        "randomMission", p, Placement::At(kLeftMiddle, kRandomMissionHidden, Vector2(200.0f, 240.0f)), kBlue, 22, 16);
    random->levelIndex = 1;  // open from the first day
    screen->slides.push_back({RectTransform::Of(random->gameObject()), kRandomMissionHidden, kRandomMissionShown, 0.25f});

    GameObject* list = LiveElement("Scroll", p, Placement::At(kMiddle, kMissionListHidden, Vector2(1280.0f, 500.0f)));
    GameObject* viewport = LiveElement("Viewport", list->transform(), Placement::Fill());
    // The 250 units on the left are kept for the random mission, which ends at 230 when shown, so
    // at 16:9 there are 20 units between the card and the list.
    RectTransform::Of(viewport)->SetOffsetMin(Vector2(250.0f, 0.0f));
    RectTransform::Of(viewport)->SetOffsetMax(Vector2(-20.0f, 0.0f));
    const auto& missions = missions::CampaignMissions();
    // Rounds up, so that a partly filled last row gets its height: 32 missions give 39 / 8 = 4
    // rows and 33 give 40 / 8 = 5. An empty campaign gives 0 rows and an empty list.
    const int rows = (static_cast<int>(missions.size()) + kMissionColumns - 1) / kMissionColumns;
    RectTransform* contentRect = VerticalScrollContent(viewport, static_cast<float>(rows) * kMissionStep.y);
    Transform* content = contentRect->transform();
    for (size_t i = 0; i < missions.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % kMissionColumns);
        const auto row = static_cast<float>(static_cast<int>(i) / kMissionColumns);
        // y runs downwards from the content's top. The mission with i = 9 lands in column 1, row
        // 1, at (130, -126); the 4 units added on both axes keep the first cards off the view's
        // edge.
        const Vector2 at(4.0f + column * kMissionStep.x, -4.0f - row * kMissionStep.y);
        // The object is named after the mission's own level index and not after its place in the
        // list, so the name survives a reordering of the campaign.
        auto* mission = MissionCard<LevelStarter>("day" + std::to_string(missions[i].levelIndex), content,
                                                  Placement::At(Vector2(0.0f, 1.0f), at, kMissionCard, Vector2(0.0f, 1.0f)),
                                                  kGreen, 20, 13);
        // Fills the starter from the mission's data; the card itself knows nothing of the mission
        // beyond its name and position.
        missions::ConfigureLevelStarter(missions[i], *mission);
    }
    // The list takes 0.5 seconds, twice as long as the other widgets, because it has 1700 units to
    // travel.
    screen->slides.push_back({RectTransform::Of(list), kMissionListHidden, kMissionListShown, 0.5f});
}

// ---------------------------------------------------------------- the sandbox menu

const Vector2 kLevelListShown(0.0f, 20.0f);
// The list is 1000 wide, so its left edge waits 1200 units right of the middle.
const Vector2 kLevelListHidden(1700.0f, 20.0f);
// Measured from the bottom of the screen to the buttons' middle. The hidden height of -80 leaves a
// button 56 high with its top at -52.
constexpr float kLevelButtonsY = 150.0f;
constexpr float kLevelButtonsOut = -80.0f;  // below the screen

// A custom level's entry: its name (child 0), its details (1), an unused frame (2) and the mark of
// a shared level (3).
SandboxLevel* BuildLevelEntryTemplate() {
    // A white face tinted brown, so that the selected entry's tint can light it up.
    Button* button = MenuButton("sandboxLevel", nullptr, Placement::At(kLeftMiddle, Vector2::zero, Vector2(190.0f, 260.0f)), nullptr,
                                Color::white, 26, &ui::Element);
    // Starts from the block that MenuButton set, so the pressed and disabled colours stay the
    // common ones and three entries are replaced.
    ColorBlock colours = button->colors();
    // The face is white and the tint multiplies it, so the entry rests in plain brown. On a brown
    // face a tint could only darken it.
    colours.normalColor = kBrown;
    colours.highlightedColor = Color(1.0f, 0.72f, 0.25f, 1.0f);  // also the selected entry's look
    colours.selectedColor = Color(0.85f, 0.55f, 0.22f, 1.0f);
    button->SetColors(colours);
    Transform* e = button->transform();
    AddLabel(ui::Element("name", e, Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -34.0f), Vector2(182.0f, 52.0f))), 18,
             Color::white, TextAnchor::MiddleCenter, true);
    AddLabel(ui::Element("info", e, Placement::At(kBottom, Vector2(0.0f, 96.0f), Vector2(182.0f, 150.0f))), 12, Color::white,
             TextAnchor::MiddleCenter);
    // Draws nothing, but holds child index 2. Without it the star of a shared level would move
    // from index 3 to 2.
    ui::Element("frame", e, Placement::Fill());
    Text* shared = AddLabel(ui::Element("shared", e, Placement::At(Vector2(1.0f, 1.0f), Vector2(-18.0f, -16.0f), Vector2(30.0f, 30.0f))),
                            18, kGold, TextAnchor::MiddleCenter, true);
    shared->SetText("\u2605");
    // The component goes on last, when its four children are in place. The entry has no parent and
    // serves the screen as a pattern.
    return button->gameObject()->AddComponent<SandboxLevel>();
}

// ---------------------------------------------------------------- the level editor

constexpr int kSlotColumns = 5;
// Three rows of five make 15 slots. The centring in BuildLevelEditor uses the fixed middle column
// 2 and middle row 1, so it has to change along with these counts.
constexpr int kSlotRows = 3;
constexpr float kSlotStep = 112.0f;
// 8 less than the step in both directions, which is the gap between neighbouring slots.
const Vector2 kSlotSize(104.0f, 104.0f);

// A small caption above a control.
void Caption(Transform* parent, const char* key, Vector2 at, float width) {
    // The key serves twice, for the text and for the object's name, so two captions with one key
    // under the same parent would share a name.
    AddKeyedLabel(LiveElement(std::string("label_") + key, parent, Placement::At(kMiddle, at, Vector2(width, 26.0f))), key, 16, kGold,
                  TextAnchor::MiddleCenter, true);
}

// One slot of "currentarmy": a white face, the head's icon, the body's icon and the "+" between them.
CustomLevelMaker::Slot LevelSlot(Transform* parent, int index, Vector2 at) {
    // The index goes into the name alone. The click is wired by BuildLevelEditor, which knows the
    // editor to call.
    Button* button = MenuButton("slot" + std::to_string(index), parent, Placement::At(kMiddle, at, kSlotSize), nullptr, Color::white);
    Transform* b = button->transform();
    CustomLevelMaker::Slot slot;
    slot.button = button;
    // Fetches the panel that MenuButton put on the same object, so the slot can be tinted without
    // searching for it again.
    slot.face = button->GetComponent<Image>();
    slot.animal1 = AddImage(LiveElement("animal1", b, Placement::At(kMiddle, Vector2(-22.0f, 10.0f), Vector2(56.0f, 56.0f))), Color::white);
    slot.animal2 = AddImage(LiveElement("animal2", b, Placement::At(kMiddle, Vector2(22.0f, -14.0f), Vector2(56.0f, 56.0f))), Color::white);
    // Made after the icons so that the sign is drawn over them where the two meet. The slot keeps
    // the object, not the text, to switch it as a whole.
    GameObject* plus = LiveElement("Text", b, Placement::At(kMiddle, Vector2::zero, Vector2(60.0f, 60.0f)));
    Text* sign = AddLabel(plus, 40, kGold, TextAnchor::MiddleCenter, true);
    sign->SetText("+");
    slot.text = plus;
    return slot;
}

// "CustomLevel" over the sandbox menu: its first child is the editor's sheet. The name, map and
// music along the top; the wave's number, its arrows and its formation under them; the wave's
// slots on the left and the slot editor sliding in on the right; save, share and back at the bottom.
void BuildLevelEditor(SandboxScreen& screen, Transform* p) {
    // A full-screen parent with the sheet as its first child. Hiding the parent hides the editor
    // in one step.
    GameObject* customLevel = LiveElement("CustomLevel", p, Placement::Fill());
    GameObject* sheet = LiveElement("sheet", customLevel->transform(), Placement::At(kMiddle, Vector2::zero, Vector2(1180.0f, 640.0f)));
    // Fully opaque, unlike the other panels, because the sandbox menu's list and buttons lie
    // behind it.
    AddPanel(sheet, Color(0.06f, 0.08f, 0.15f, 1.0f), 18);
    Transform* e = sheet->transform();
    auto* editor = sheet->AddComponent<CustomLevelMaker>();
    // The listeners below copy this Ref, so each one can tell whether the editor still exists when
    // it is called.
    const Ref<CustomLevelMaker> self(editor);
    // The way back from the editor to the screen that opened it; the screen gets its own pointer
    // to the editor at the end.
    editor->menu = &screen;

    GameObject* nameBox = LiveElement("InputField", e, Placement::At(kMiddle, Vector2(-300.0f, 250.0f), Vector2(460.0f, 48.0f)));
    Image* nameFace = AddPanel(nameBox, Color(0.93f, 0.90f, 0.82f, 1.0f), 12);
    nameFace->SetRaycastTarget(true);
    Text* typed = AddLabel(LiveElement("Text", nameBox->transform(), Placement::Fill(10.0f)), 20, kRowInk, TextAnchor::MiddleLeft, true);
    typed->SetOutline(false);
    // The hint has the same rectangle as the typed text; the input field needs both, to show one
    // or the other.
    Text* hint = AddKeyedLabel(LiveElement("Placeholder", nameBox->transform(), Placement::Fill(10.0f)), "level_name", 20,
                               Color(0.45f, 0.45f, 0.5f, 1.0f), TextAnchor::MiddleLeft);
    hint->SetOutline(false);
    auto* input = nameBox->AddComponent<InputField>();
    input->SetTargetGraphic(nameFace);
    input->SetTextComponent(typed);
    input->SetPlaceholder(hint);
    // Cuts the level's name off at 40 characters while typing.
    input->SetCharacterLimit(40);
    editor->inputField = input;
    Caption(e, "map", Vector2(110.0f, 288.0f), 220.0f);
    // No options are added to the map, music and formation choosers in this function; they are
    // just handed to the editor.
    editor->mapDropdown = ChoiceBox("map", e, Placement::At(kMiddle, Vector2(110.0f, 250.0f), Vector2(220.0f, 44.0f)));
    Caption(e, "music", Vector2(390.0f, 288.0f), 300.0f);
    editor->musicDropdown = ChoiceBox("music", e, Placement::At(kMiddle, Vector2(390.0f, 250.0f), Vector2(300.0f, 44.0f)));

    Button* previous = MenuButton("previous", e, Placement::At(kMiddle, Vector2(-500.0f, 175.0f), Vector2(64.0f, 48.0f)), nullptr, kBlue);
    AddLabel(LiveElement("Text", previous->transform(), Placement::Fill()), 26, Color::white, TextAnchor::MiddleCenter, true)->SetText("<");
    // The arrows carry plain signs and call the editor directly; the wave's number between them is
    // a text that the editor writes.
    previous->onClick.AddListener([self] {
        if (self) self->EditPreviousWave();
    });
    editor->previous = previous;
    editor->waveText = AddLabel(LiveElement("wave", e, Placement::At(kMiddle, Vector2(-380.0f, 175.0f), Vector2(160.0f, 48.0f))), 26,
                                kGold, TextAnchor::MiddleCenter, true);
    Button* next = MenuButton("next", e, Placement::At(kMiddle, Vector2(-260.0f, 175.0f), Vector2(64.0f, 48.0f)), nullptr, kBlue);
    AddLabel(LiveElement("Text", next->transform(), Placement::Fill()), 26, Color::white, TextAnchor::MiddleCenter, true)->SetText(">");
    next->onClick.AddListener([self] {
        if (self) self->EditNextWave();
    });
    editor->next = next;
    Caption(e, "formation", Vector2(-100.0f, 205.0f), 200.0f);
    editor->formationDropdown = ChoiceBox("formation", e, Placement::At(kMiddle, Vector2(-100.0f, 170.0f), Vector2(200.0f, 44.0f)));

    // Five and three steps of 112 make 560 by 336 units. Centred at x = -270, the grid covers -550
    // to 10 on a sheet that reaches from -590 to 590.
    GameObject* army = LiveElement("currentarmy", e, Placement::At(kMiddle, Vector2(-270.0f, -20.0f), Vector2(kSlotStep * kSlotColumns, kSlotStep * kSlotRows)));
    for (int i = 0; i < kSlotColumns * kSlotRows; ++i) {
        // Counts from the top left, row by row, around the middle: slot 0 is at (-224, 112), slot
        // 7 at (0, 0) and slot 14 at (224, -112). The integer division i / 5 gives the row.
        const Vector2 at((static_cast<float>(i % kSlotColumns) - 2.0f) * kSlotStep, (1.0f - static_cast<float>(i / kSlotColumns)) * kSlotStep);
        CustomLevelMaker::Slot slot = LevelSlot(army->transform(), i, at);
        // `i` is copied, so each slot reports its own number; a reference would outlive the loop
        // variable. The number is also the slot's index in editor->slots, which the push below
        // keeps true.
        slot.button->onClick.AddListener([self, i] {
            if (self) self->OpenSlotEditor(i);
        });
        editor->slots.push_back(slot);
    }

    // The species lists are long: their items are short, and the choosers sit high so that the
    // lists hang down within the screen.
    editor->editFieldShown = Vector2(290.0f, 20.0f);
    editor->editFieldHidden = Vector2(540.0f, 20.0f);
    // Built at its shown place, 440 wide from x = 70 to 510, which leaves 60 units between it and
    // the slots. The hidden place is a second field and is not used here.
    GameObject* field = LiveElement("editField", e, Placement::At(kMiddle, editor->editFieldShown, Vector2(440.0f, 400.0f)));
    AddPanel(field, Color(0.12f, 0.16f, 0.26f, 0.96f), 16);
    Transform* f = field->transform();
    Caption(f, "head", Vector2(-105.0f, 165.0f), 200.0f);
    Caption(f, "body", Vector2(105.0f, 165.0f), 200.0f);
    const auto species = [&](const char* name, float x) {
        Dropdown* chooser = ChoiceBox(name, f, Placement::At(kMiddle, Vector2(x, 130.0f), Vector2(200.0f, 44.0f)), 12);
        // Replaces the 36 units that ChoiceBox sets, so about 2.7 times as many species fit into
        // the same height.
        chooser->itemHeight = 13.5f;
        // The chosen index is dropped: the head, body and formation choosers share one handler
        // that takes no argument, so it cannot tell from the call which of them changed.
        chooser->onValueChanged.AddListener([self](int) {
            if (self) self->OnDropsUpdated();
        });
        return chooser;
    };
    editor->headDropdown = species("headField", -105.0f);
    editor->bodyDropdown = species("bodyField", 105.0f);
    editor->hIcon = AddImage(LiveElement("h_icon", f, Placement::At(kMiddle, Vector2(-105.0f, 20.0f), Vector2(128.0f, 128.0f))), Color::white);
    editor->bIcon = AddImage(LiveElement("b_icon", f, Placement::At(kMiddle, Vector2(105.0f, 20.0f), Vector2(128.0f, 128.0f))), Color::white);
    editor->nameText = AddLabel(LiveElement("name", f, Placement::At(kMiddle, Vector2(0.0f, -110.0f), Vector2(420.0f, 50.0f))), 24, kGold,
                                TextAnchor::MiddleCenter, true);
    editor->editField = RectTransform::Of(field);
    // Wired down here, apart from the chooser's creation, once the slot editor's fields are
    // filled.
    editor->formationDropdown->onValueChanged.AddListener([self](int) {
        if (self) self->OnDropsUpdated();
    });

    struct SheetButton {
        const char* name;
        const char* key;
        float x;
        Color colour;
        void (CustomLevelMaker::*press)();
    };
    // "close" carries the label of the back key and stands apart at x = 420, while save and share
    // are 230 units apart. The method pointer is copied into the listener because the list is
    // temporary.
    for (const SheetButton& b : {SheetButton{"save", "save", -170.0f, kGreen, &CustomLevelMaker::SaveLevel},
                                 SheetButton{"share", "share", 60.0f, kBlue, &CustomLevelMaker::Share},
                                 SheetButton{"close", "back", 420.0f, kRed, &CustomLevelMaker::Close}}) {
        Button* button = MenuButton(b.name, e, Placement::At(kMiddle, Vector2(b.x, -270.0f), Vector2(200.0f, 56.0f)), b.key, b.colour, 22);
        button->onClick.AddListener([self, press = b.press] {
            if (self) (self.get()->*press)();
        });
    }

    // Must stay behind the assignments above, so that it finds the name field, the choosers, the
    // slots and the slot editor in place.
    editor->Setup();
    // Hidden after Setup and not before, so Setup does not run on an inactive sheet of its own
    // making.
    customLevel->SetActive(false);
    screen.customLevel = customLevel;
    screen.editor = editor;
}

// "Sandbox": the level list in "Scroll" (its view, then its scroll bar), the level buttons under it
// and the delete question over them.
void BuildSandbox(MenuGui& gui, Transform* root) {
    // Uses the sandbox's own screen type, since the buttons below call its methods and fill its
    // fields.
    auto* screen = BuildSubmenu<SandboxScreen>(gui, root, "Sandbox", "sandbox", menuGUIType::sandboxMenu);
    Transform* p = screen->panel->transform();
    const Ref<SandboxScreen> self(screen);

    GameObject* list = LiveElement("Scroll", p, Placement::At(kMiddle, kLevelListHidden, Vector2(1000.0f, 300.0f)));
    GameObject* viewport = LiveElement("Viewport", list->transform(), Placement::Fill());
    // Leaves a strip of 22 under the view for the scroll bar, which is 14 high and centred at 8,
    // so it covers 1 to 15 and stays 7 below the view.
    RectTransform::Of(viewport)->SetOffsetMin(Vector2(0.0f, 22.0f));
    AddPanel(viewport, Color(0.06f, 0.08f, 0.15f, 0.55f), 14);
    viewport->AddComponent<RectMask2D>();
    GameObject* content = LiveElement("Content", viewport->transform(), Placement::Fill());
    RectTransform* contentRect = RectTransform::Of(content);
    // The horizontal twin of VerticalScrollContent: anchored along the left edge and as high as
    // the view, with the pivot on the left so that added width extends to the right.
    contentRect->SetAnchorMin(Vector2(0.0f, 0.0f));
    contentRect->SetAnchorMax(Vector2(0.0f, 1.0f));
    contentRect->SetPivot(Vector2(0.0f, 0.5f));
    contentRect->SetAnchoredPosition(Vector2::zero);
    // No width yet: the content is empty at this point, and the expander on the same object is set
    // up for the x axis.
    contentRect->SetSizeDelta(Vector2(0.0f, 0.0f));
    auto* expander = content->AddComponent<ContentExpander>();
    expander->contentExpandDirection = ContentExpander::ExpandAxis::axisX;
    // The step is converted to a whole number, so a fractional entry step would be cut and the
    // content would come out slightly too narrow.
    expander->elementSize = static_cast<int32_t>(SandboxScreen::kEntryStep);
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetVertical(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(40.0f);
    GameObject* barObject = LiveElement("Scrollbar", list->transform(),
                                        Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, 8.0f), Vector2(1000.0f, 14.0f)));
    AddPanel(barObject, Color(0.06f, 0.08f, 0.15f, 0.55f), 6);
    GameObject* handle = LiveElement("Handle", barObject->transform(), Placement::Fill());
    AddPanel(handle, kGold, 6);
    auto* bar = barObject->AddComponent<Scrollbar>();
    bar->SetHandleRect(RectTransform::Of(handle));
    bar->SetDirection(ScrollbarDirection::LeftToRight);
    // Links the two, so that dragging the bar moves the list and scrolling the list moves the
    // handle. The handle has to be set on the bar first.
    scroll->SetHorizontalScrollbar(bar);
    // A child of the viewport and not of the content, so it stays centred in the view and does not
    // count as an entry.
    GameObject* hint = LiveElement("emptyHint", viewport->transform(), Placement::At(kMiddle, Vector2::zero, Vector2(960.0f, 120.0f)));
    AddKeyedLabel(hint, "no_custom_levels", 20, Color::white, TextAnchor::MiddleCenter, true);
    screen->emptyHint = hint;
    screen->content = contentRect;
    screen->expander = expander;
    screen->sandboxLevelObj = BuildLevelEntryTemplate();
    screen->slides.push_back({RectTransform::Of(list), kLevelListHidden, kLevelListShown, 0.5f});

    // Besides its looks a row names two members: the method to call and the field of the screen
    // that keeps the button, which spares four nearly equal blocks.
    struct LevelButton {
        const char* name;
        const char* key;
        float x;
        float hiddenX;
        Color colour;
        void (SandboxScreen::*press)();
        Ref<Button> SandboxScreen::*slot;
    };
    for (const LevelButton& b : {LevelButton{"add", "new_level", -330.0f, -900.0f, kBlue, &SandboxScreen::CreateNewSBMission, &SandboxScreen::add},
                                 LevelButton{"play", "play", -110.0f, -250.0f, kGreen, &SandboxScreen::PlaySelectedSBMission, &SandboxScreen::play},
                                 LevelButton{"edit", "edit", 110.0f, 250.0f, kBrown, &SandboxScreen::EditSelectedSBMission, &SandboxScreen::edit},
                                 LevelButton{"delete", "delete", 330.0f, 900.0f, kRed, &SandboxScreen::DeleteSelectedSBMission,
                                             &SandboxScreen::deleteButton}}) {
        // "play" and "edit" rise from below the screen, the outer two come in from the sides.
        const bool rises = b.hiddenX > -300.0f && b.hiddenX < 300.0f;
        // "play" has a hidden x of -250, inside the range, and travels from (-250, -80) to (-110,
        // 150). "add" at -900 is outside it and slides level from (-900, 150) to (-330, 150).
        const Vector2 hidden(b.hiddenX, rises ? kLevelButtonsOut : kLevelButtonsY);
        Button* button = MenuButton(b.name, p, Placement::At(kBottom, hidden, Vector2(200.0f, 56.0f)), b.key, b.colour, 22);
        button->onClick.AddListener([self, press = b.press] {
            if (self) (self.get()->*press)();
        });
        // Stores the button in the screen's field that the row selects. The member access b.slot
        // binds tighter than ->*, so no brackets are needed.
        screen->*b.slot = button;
        screen->slides.push_back({RectTransform::Of(button->gameObject()), hidden, Vector2(b.x, kLevelButtonsY), 0.25f});
    }

    // Centred 120 below the edge and 150 high, so its top waits 45 units under the screen. It is
    // made after the list and the buttons and so is drawn over them.
    GameObject* question = LiveElement("confirmDelete", p, Placement::At(kBottom, Vector2(0.0f, -120.0f), Vector2(640.0f, 150.0f)));
    AddPanel(question, kInk, 18);
    // The text comes from a function of Language instead of a key, so the label can be asked again
    // for its text in another language.
    screen->confirmText = AddLanguageLabel(
        LiveElement("text", question->transform(), Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -38.0f), Vector2(620.0f, 44.0f))),
        &Language::DeleteLevelQuestion, 22, Color::white, TextAnchor::MiddleCenter, true);
    Button* yes = MenuButton("yes", question->transform(), Placement::At(kBottom, Vector2(-90.0f, 40.0f), Vector2(150.0f, 50.0f)), "yes",
                             kRed, 22);
    yes->onClick.AddListener([self] {
        if (self) self->ConfirmDeleteSelectedSBMission();
    });
    Button* no = MenuButton("no", question->transform(), Placement::At(kBottom, Vector2(90.0f, 40.0f), Vector2(150.0f, 50.0f)), "no",
                            kInk, 22);
    no->onClick.AddListener([self] {
        if (self) self->CloseDeleteSBLevelWindow();
    });
    question->SetActive(false);
    screen->confirmDelete = RectTransform::Of(question);
    // The answer that deletes nothing is the one given as focus, so confirming by keyboard or
    // gamepad without looking does not lose a level.
    screen->confirmFocus = no->gameObject();
    screen->questionShown = Vector2(0.0f, 250.0f);
    // Has to equal the position the question was created at, or it would jump at its first
    // opening.
    screen->questionHidden = Vector2(0.0f, -120.0f);
    // Built last, as the panel's final child, so the editor covers the list, the buttons and the
    // question.
    BuildLevelEditor(*screen, p);
}

// ---------------------------------------------------------------- the multiplayer menu

// "Multiplayer": matchmaking on the left, a friend's or a private match on the right, a divider
// between them.
void BuildMultiplayer(MenuGui& gui, Transform* root) {
    auto* screen = BuildSubmenu<MultiplayerScreen>(gui, root, "Multiplayer", "multiplayer", menuGUIType::multiplayerMenu);
    Transform* p = screen->panel->transform();
    const Ref<MultiplayerScreen> self(screen);
    // Puts the widget at its hidden place and records the slide from the same values, so the two
    // cannot differ, as they could if they were written out twice.
    const auto slide = [&](GameObject* widget, Vector2 hidden, Vector2 shown, float seconds) {
        RectTransform::Of(widget)->SetAnchoredPosition(hidden);
        screen->slides.push_back({RectTransform::Of(widget), hidden, shown, seconds});
    };
    // Labels are 420 wide, so waiting at 1000 they start 790 units from the middle, outside a 16:9
    // canvas that ends at 640.
    const auto label = [&](const char* name, const char* key, float x, float hiddenX, float seconds) {
        GameObject* widget = LiveElement(name, p, Placement::At(kMiddle, Vector2(hiddenX, 90.0f), Vector2(420.0f, 50.0f)));
        AddKeyedLabel(widget, key, 28, kGold, TextAnchor::MiddleCenter, true);
        slide(widget, Vector2(hiddenX, 90.0f), Vector2(x, 90.0f), seconds);
    };
    // The hidden place takes its y from the shown one, so a button moves sideways and not
    // diagonally.
    const auto button = [&](const char* name, const char* key, Vector2 shown, float hiddenX, float seconds, Color colour,
                            void (MultiplayerScreen::*press)()) {
        Button* b = MenuButton(name, p, Placement::At(kMiddle, Vector2(hiddenX, shown.y), Vector2(320.0f, 60.0f)), key, colour, 22);
        // Copies both captures: `press` is a parameter of the surrounding lambda and is gone by
        // the time of a click.
        b->onClick.AddListener([self, press] {
            if (self) (self.get()->*press)();
        });
        slide(b->gameObject(), Vector2(hiddenX, shown.y), shown, seconds);
    };
    // The travel is 740 units on either side, but the times rise from 0.3 to 0.7 seconds, so the
    // widgets arrive one after the other, left column first.
    label("matchmaking", "matchmaking", -260.0f, -1000.0f, 0.3f);
    button("ButtonMatchmaking", "findmatch", Vector2(-260.0f, 10.0f), -1000.0f, 0.4f, kGreen, &MultiplayerScreen::RandomMatchMaking);
    label("joint_friend", "friends", 260.0f, 1000.0f, 0.5f);
    button("JointFriend", "joinfriend", Vector2(260.0f, 10.0f), 1000.0f, 0.6f, kBlue, &MultiplayerScreen::JoinFriendMatch);
    // The friends' matches to join: none while there is no match service.
    Dropdown* matches = ChoiceBox("Dropdown", p, Placement::At(kMiddle, Vector2(1000.0f, -50.0f), Vector2(320.0f, 44.0f)));
    // Slides like the buttons, with the y of -50 between "JointFriend" at 10 and "createPrivate"
    // at -120.
    slide(matches->gameObject(), Vector2(1000.0f, -50.0f), Vector2(260.0f, -50.0f), 0.7f);
    screen->friendMatches = matches;
    button("createPrivate", "create_private", Vector2(260.0f, -120.0f), 1000.0f, 0.7f, kBrown, &MultiplayerScreen::CreatePrivateMatch);
    GameObject* divisor = LiveElement("divisor", p, Placement::At(kMiddle, Vector2(0.0f, 10.0f), Vector2(4.0f, 300.0f)));
    AddImage(divisor, Color(1.0f, 1.0f, 1.0f, 0.6f));
    // The divider has no slide. It starts hidden and is handed to the screen separately, so it can
    // appear on its own terms.
    divisor->SetActive(false);
    screen->divisor = RectTransform::Of(divisor);
}

// ---------------------------------------------------------------- the experiments menu

// One row of the experiments list: its text first, its icon second.
FusionItem* BuildFusionRowTemplate() {
    // A parentless pattern like the inventory row, 54 high; BuildExperiments gives it to the
    // screen.
    GameObject* row = ui::Element("FusionItem", nullptr, Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -33.0f), Vector2(292.0f, 54.0f)));
    auto* item = row->AddComponent<FusionItem>();
    Image* face = AddPanel(row, Color::white, 12);
    face->SetRaycastTarget(true);
    auto* button = row->AddComponent<Button>();
    button->SetTargetGraphic(face);
    // The disabled colour is set here, which the inventory row does not do: a row that cannot be
    // chosen turns grey and partly transparent.
    ColorBlock colours;
    colours.highlightedColor = Color(0.92f, 0.92f, 0.92f, 1.0f);
    colours.selectedColor = Color(1.0f, 0.85f, 0.45f, 1.0f);
    colours.pressedColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    colours.disabledColor = Color(0.75f, 0.75f, 0.75f, 0.6f);
    button->SetColors(colours);
    item->button = button;  // each row listens to its own button once made
    // Made before the icon although it stands to the right of it, since the text must be child 0
    // and the icon child 1. The icon covers 8 to 52 and the name begins at 60.
    Text* name = AddLabel(ui::Element("Name", row->transform(), Placement::At(kLeftMiddle, Vector2(60.0f, 0.0f), Vector2(224.0f, 44.0f),
                                                                            Vector2(0.0f, 0.5f))),
                          15, kRowInk, TextAnchor::MiddleLeft, true);
    name->SetOutline(false);
    AddImage(ui::Element("icon", row->transform(), Placement::At(kLeftMiddle, Vector2(30.0f, 0.0f), Vector2(44.0f, 44.0f))), Color::white);
    return item;
}

// "experiments": the way back, the two arrows between the stages, the "fusion" panel with the mix
// button and the "selector" with the list; each rests outside the screen until the menu opens.
void BuildExperiments(MenuGui& gui, Transform* root) {
    // Does not use BuildSubmenu: the title stands at its final place from the start, and the
    // screen gets its widgets as single fields instead of a list of slides.
    GameObject* panel = LiveElement("experiments", root, Placement::Fill());
    auto* screen = panel->AddComponent<ExperimentsScreen>();
    screen->panel = panel;
    Transform* p = panel->transform();
    // One Ref for the listeners of this menu; they call the menu controller, while the screen
    // component just holds the widgets.
    const Ref<MenuGui> g(&gui);

    GameObject* title = LiveElement("title", p, Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -50.0f), Vector2(720.0f, 70.0f)));
    AddKeyedLabel(title, "experiments", 44, kGold, TextAnchor::MiddleCenter, true);

    Button* back = MenuButton("back", p, Placement::At(Vector2(0.0f, 0.0f), Vector2(-70.0f, 45.0f), Vector2(130.0f, 54.0f)), "back",
                              kInk, 22);
    back->gameObject()->AddComponent<BackButton>();
    back->onClick.AddListener([g] {
        if (g) g->OpenMainMenu();
    });
    screen->back = back;
    screen->backWidget = RectTransform::Of(back->gameObject());

    // Returns the rectangle because the screen moves the arrows. At 60 wide and 35 beyond the
    // edge, an arrow waits 5 units outside the screen.
    const auto arrow = [&](const char* name, Vector2 anchor, float x, const char* mark, void (MenuGui::*step)()) {
        Button* button = MenuButton(name, p, Placement::At(anchor, Vector2(x, 0.0f), Vector2(60.0f, 110.0f)), nullptr, kInk);
        AddLabel(LiveElement("Text", button->transform(), Placement::Fill()), 40, kGold, TextAnchor::MiddleCenter, true)->SetText(mark);
        // `step` is copied for the same reason as elsewhere: the lambda's parameter does not live
        // until the click.
        button->onClick.AddListener([g, step] {
            if (g) (g.get()->*step)();
        });
        return RectTransform::Of(button->gameObject());
    };
    screen->next = arrow("next", Vector2(1.0f, 0.5f), 35.0f, ">", &MenuGui::NextExperimentItem);
    screen->previous = arrow("previous", Vector2(0.0f, 0.5f), -35.0f, "<", &MenuGui::PreviousExperimentItem);

    // The outer element is the one that moves and hides; the button fills it, so it follows
    // without a position of its own.
    GameObject* fusion = LiveElement("fusion", p, Placement::At(kBottom, Vector2(0.0f, -55.0f), Vector2(300.0f, 56.0f), kBottom));
    Button* mix = MenuButton("b_fusion", fusion->transform(), Placement::Fill(), "fusion", kGreen, 26);
    mix->onClick.AddListener([g] {
        if (g) g->MixSelected();
    });
    fusion->SetActive(false);
    screen->fusion = RectTransform::Of(fusion);
    // Focus goes to the next arrow and not to the way back, unlike in the menus made by
    // BuildSubmenu. It needs screen->next to be set above.
    screen->focus = screen->next->gameObject();

    GameObject* selector = LiveElement("selector", p, Placement::At(Vector2(1.0f, 0.5f), Vector2(-160.0f, -150.0f), Vector2(306.0f, 410.0f),
                                                                    Vector2(0.5f, 1.0f)));
    GameObject* viewport = LiveElement("Viewport", selector->transform(), Placement::Fill());
    // Starts with a height of 0, as there are no rows yet; a list without height has nothing to
    // scroll.
    RectTransform* contentRect = ScrollContent(viewport, Color(0.06f, 0.08f, 0.15f, 0.7f), 0.0f);
    selector->SetActive(false);
    screen->selector = RectTransform::Of(selector);
    // This is the content that the rows hang under, not the viewport, in spite of the field's
    // name.
    screen->fusionScrollView = contentRect;
    screen->fusionScrollViewItem = BuildFusionRowTemplate();

    gui.screens[static_cast<size_t>(menuGUIType::experimentsMenu)] = screen;
    panel->SetActive(false);  // shut until opened
}

// Creates the canvas, the controller and the menus in one go and returns the controller, which the
// camera needs. The root stays inactive throughout, so nothing under it wakes half wired.
MenuGui* BuildMenuLayer() {
    GameObject* canvasObject = GameObject::Create("MenuCanvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(Vector2(1280.0f, 720.0f));
    // A match of 1 scales by height alone: the canvas is 720 units high on any screen and its
    // width follows the shape, 1280 at 16:9 and 960 at 4:3. Vertical offsets therefore hold
    // everywhere, while wide layouts depend on the shape.
    canvas->SetMatchWidthOrHeight(1.0f);
    canvas->SetSortingOrder(5);  // under the shared overlay: its pause menu, fade and loading cover the menus
    RectTransform::Of(canvasObject);

    // Wired before it wakes, as a scene's layout is.
    GameObject* root = LiveElement("MenuRoot", canvasObject->transform(), Placement::Fill());
    // Has to precede AddComponent<MenuGui>, or the controller would wake before its canvas and
    // screens are set.
    root->SetActive(false);
    auto* gui = root->AddComponent<MenuGui>();
    gui->menuCanvas = canvas;
    // The order of these calls is the order of the siblings under the root, so the later menus are
    // drawn over the earlier ones.
    BuildMainMenu(*gui, root->transform());
    BuildArmyEditing(*gui, root->transform());
    BuildExperiments(*gui, root->transform());
    BuildSingleplayer(*gui, root->transform());
    BuildMultiplayer(*gui, root->transform());
    BuildSandbox(*gui, root->transform());
    // Relies on the name that BuildMultiplayer gives its panel and on that call having run. The
    // result is used without a check, so renaming the panel in one place fails here at start-up.
    gui->multiplayerElement = root->transform()->Find("Multiplayer")->gameObject();

    // Built after the menus so that the panel is drawn over them; the order question follows and
    // lies over the panel as well.
    BuildStatistics(*gui, root->transform());
    GameObject* boxConfirm = LiveElement("boxConfirm", root->transform(),
                                         Placement::At(kMiddle, Vector2(600.0f, 30.0f), Vector2(620.0f, 200.0f)));
    AddPanel(boxConfirm, kInk, 18);
    AddKeyedLabel(LiveElement("question", boxConfirm->transform(),
                              Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -62.0f), Vector2(590.0f, 90.0f))),
                  "orderanimal_info", 21, Color::white, TextAnchor::MiddleCenter, true);
    Button* no = MenuButton("no", boxConfirm->transform(), Placement::At(kBottom, Vector2(-100.0f, 40.0f), Vector2(170.0f, 50.0f)),
                            "no", kRed, 22);
    no->onClick.AddListener([g = Ref<MenuGui>(gui)] {
        if (g) g->DeclineBuyRandomAnimal();
    });
    Button* yes = MenuButton("confirm", boxConfirm->transform(),
                             Placement::At(kBottom, Vector2(100.0f, 40.0f), Vector2(170.0f, 50.0f)), "confirm", kGreen, 22);
    yes->onClick.AddListener([g = Ref<MenuGui>(gui)] {
        if (g) g->ConfirmBuyRandomAnimal();
    });
    // Shut on its own, so activating the root below does not bring it up.
    boxConfirm->SetActive(false);
    gui->boxConfirm = RectTransform::Of(boxConfirm);
    // Kept like the sandbox's question: the declining answer is the one the controller can give
    // the focus to, so an accidental confirm buys nothing.
    gui->boxConfirmNo = no->gameObject();
    // Wakes the controller with its fields filled. Panels that were shut one by one stay inactive;
    // the main menu and the statistics panel become active here.
    root->SetActive(true);
    return gui;
}

// The order matters: the session objects come before the garage, the garage before the camera, the
// icons before the menu rows and the menus before the camera's activation. The scene argument is
// not needed, because new objects go to the active scene.
void BuildHeadquarters(Scene&) {
    // Gives the layer its name before the floor is put on it in BuildGarage.
    LayerMask::SetLayerName(kAirportLayer, "airport");
    scenes::CreateSessionObjects();
    const Garage garage = BuildGarage();
    // Hands over the template; building it here keeps BuildGarage free of user interface code.
    garage.placer->chooseFirstArmy = BuildFirstArmyChooser();
    MainMenuCamera* camera = BuildCamera(garage);
    SpeciesIcons::Prepare();  // once a run, before any menu row asks
    MenuGui* gui = BuildMenuLayer();
    // The last missing link of the camera. Activating it first would let it wake with no menu.
    camera->menu = gui;
    camera->gameObject()->SetActive(true);
}

}  // namespace

// Just records the builder under the menu scene's name, so it has to be called before that scene
// is loaded; no object is created here.
void Register() { SceneManager::RegisterScene(kMenuScene, BuildHeadquarters, 2); }

}  // namespace bw::headquarters
