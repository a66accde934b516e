/*
 * Builds the phone layout's buttons, the full-screen front and pause canvases and a particle
 * template in code. Register ties the effect's resource name to its builder and passes on to the
 * test tools, BuildFrontScreen creates live objects at once, and BuildPhoneButtons hangs its
 * elements under a canvas the caller supplies. The builders make elements with the kit's helpers,
 * add the component that runs them and then fill in its pointers. Those pointers are not yet set
 * while AddComponent runs, so code that depends on them has to run later.
 */
#include "content/publisher/PublisherContent.h"

#include "content/audio/GameAudio.h"
#include "content/publisher/PublisherKit.h"
#include "content/publisher/PublisherTools.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/control/MobilePhoneUI.h"
#include "game/publisher/ADAnimal.h"
#include "game/publisher/ADManager.h"
#include "game/publisher/HostButtons.h"
#include "game/publisher/MobileComponent.h"
#include "game/publisher/PhoneRewardButtons.h"
#include "game/publisher/QX_BgmManager.h"
#include "game/publisher/QX_CanvasController.h"
#include "game/publisher/QX_PausePanelManager.h"
#include "game/publisher/ShowADManager.h"

#include <memory>
#include <string>

namespace bw::publisher {

using ui::AddImage;
using ui::AddLabel;
using ui::AddPanel;
using ui::Placement;
using kit::kBlue;
using kit::kCard;
using kit::kGold;
using kit::kGreen;
using kit::kGrey;
using kit::CardText;
using kit::kInk;
using kit::LabelButton;
using kit::Make;
using kit::ScaledCanvas;

namespace {

// Above the 32000 of the test panel in PublisherTools.cpp, so these overlays draw over it. The
// front and the pause canvas share this number, so it does not decide which of those two is on
// top.
constexpr int kTopOrder = 32767;

// A slider 0..1 with a fill, no knob: the loading bar and the volume.
Slider* Bar(Make make, const std::string& name, Transform* parent, const Placement& at, Color fill) {
    GameObject* root = make(name, parent, at);
    // The track takes the pointer and the fill below does not, so a touch on the filled part still
    // reaches the object that carries the Slider.
    AddPanel(root, Color(0.2f, 0.2f, 0.24f, 0.9f), 8)->SetRaycastTarget(true);
    GameObject* fillObject = make("Fill", root->transform(), Placement::Fill());
    AddPanel(fillObject, fill, 8)->SetRaycastTarget(false);
    auto* slider = root->AddComponent<Slider>();
    slider->SetFillRect(RectTransform::Of(fillObject));
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    // Sets the starting value without telling listeners, so building the bar does not count as a
    // change by the player.
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

GameObject* TopCanvas(const std::string& name) { return ScaledCanvas(GameObject::Create(name), kTopOrder); }

// A centred card with a text and one button.
GameObject* Card(const std::string& name, Transform* parent, Text** text, Button** button, Text** buttonText,
                 const std::string& label, const std::string& buttonName) {
    // The outer panel fills its parent and the card is its child. Callers get the outer one back,
    // so switching it off hides the shade and the card together.
    GameObject* panel = ui::LiveElement(name, parent, Placement::Fill());
    // The half-dark shade takes raycasts, which keeps touches beside the card from reaching what
    // lies below it on the canvas.
    AddImage(panel, Color(0.0f, 0.0f, 0.0f, 0.55f))->SetRaycastTarget(true);
    GameObject* card = ui::LiveElement("card", panel->transform(),
                                       Placement::At(Vector2(0.5f, 0.5f), Vector2::zero, Vector2(640.0f, 300.0f)));
    AddPanel(card, kCard, 20);
    *text = CardText(ui::LiveElement("text", card->transform(),
                                     Placement::At(Vector2(0.5f, 0.5f), Vector2(0.0f, 50.0f), Vector2(580.0f, 150.0f))), 28);
    *button = LabelButton(ui::LiveElement, buttonName, card->transform(),
                          Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, 60.0f), Vector2(240.0f, 60.0f)), label, kGreen,
                          26, buttonText);
    // `text` and `button` are written without a check and must not be null. `buttonText` may be
    // null, because LabelButton tests it before writing.
    return panel;
}

// The publisher's reminder and pause panels over everything.
void BuildPausePanels() {
    // Both cards share one canvas. The manager sits on the canvas root, outside the panels it
    // points to, so it stays active when either panel is switched off.
    GameObject* root = TopCanvas(QX_PausePanelManager::kObjectName);
    auto* manager = root->AddComponent<QX_PausePanelManager>();
    Text *tipText = nullptr, *tipButtonText = nullptr, *pauseText = nullptr;
    Button *tipButton = nullptr, *pauseButton = nullptr;
    // This card also asks for the text on its button, which the manager receives as TipButtonText;
    // the pause card passes null because its caption is not handed on. The reminder's own text is
    // left unset here.
    GameObject* tip = Card("TipPanel", root->transform(), &tipText, &tipButton, &tipButtonText, "好的", "TipPanelButton");
    GameObject* pause =
        Card(QX_PausePanelController::PanelName, root->transform(), &pauseText, &pauseButton, nullptr, "继续游戏",
             "QX_PausePanelButton");
    pauseText->SetText("游戏已暂停");
    // This controller lives on the pause panel itself, while the manager lives on the root. Both
    // get the same button, so a change to that button affects the two of them.
    auto* controller = pause->AddComponent<QX_PausePanelController>();
    controller->button = pauseButton;
    manager->TipPanel = tip;
    manager->TipPanelText = tipText;
    manager->TipButton = tipButton;
    manager->TipButtonText = tipButtonText;
    manager->PausePanel = pause;
    manager->PauseButton = pauseButton;
    manager->定时提示 = true;
}

// Builds three panels in one canvas, in the order home, loading, pause, and hands them to
// QX_CanvasController. None of them is switched off here, so which one shows is not decided by
// this function.
void BuildFront() {
    GameObject* root = TopCanvas(QX_CanvasController::kObjectName);
    auto* controller = root->AddComponent<QX_CanvasController>();

    GameObject* home = ui::LiveElement("HomePanel", root->transform(), Placement::Fill());
    // Alpha 1 makes the panel opaque, so the scene behind does not show through; the loading panel
    // uses the same colour, so moving between them does not change the background.
    AddImage(home, Color(0.05f, 0.08f, 0.16f, 1.0f))->SetRaycastTarget(true);
    AddLabel(ui::LiveElement("title", home->transform(),
                             Placement::At(Vector2(0.5f, 0.5f), Vector2(0.0f, 110.0f), Vector2(900.0f, 110.0f))),
             72, kGold, TextAnchor::MiddleCenter, true)
        ->SetText("Brawlwood Club");
    controller->StartButton = LabelButton(ui::LiveElement, "StartButton", home->transform(),
                                          Placement::At(Vector2(0.5f, 0.5f), Vector2(0.0f, -60.0f), Vector2(260.0f, 80.0f)),
                                          "开始游戏", kGreen, 32);
    AddLabel(ui::LiveElement("health", home->transform(),
                             Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, 40.0f), Vector2(1200.0f, 40.0f))),
             20, Color(0.8f, 0.8f, 0.85f, 1.0f), TextAnchor::MiddleCenter)
        ->SetText("健康游戏提醒：请合理安排游戏时间。");

    GameObject* loading = ui::LiveElement("LoadingPanel", root->transform(), Placement::Fill());
    AddImage(loading, Color(0.05f, 0.08f, 0.16f, 1.0f))->SetRaycastTarget(true);
    // The bar starts at 0 and runs to 1, so whatever drives it has to give progress as a fraction
    // and not as a percentage.
    controller->LoadingSlider =
        Bar(ui::LiveElement, "LoadingSlider", loading->transform(),
            Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, 90.0f), Vector2(800.0f, 24.0f)), kGold);

    // Locals that Card fills through their addresses; they are copied to the controller once the
    // card exists.
    Text* info = nullptr;
    Button* close = nullptr;
    GameObject* pause = Card("PausePanel", root->transform(), &info, &close, nullptr, "好的", "QX_CanvasPauseButton");
    controller->HomePanel = home;
    controller->LoadingPanel = loading;
    controller->PausePanel = pause;
    controller->_infoText = info;
    controller->PauseButton = close;
}

// Makes a template and not a live object, since it serves as the builder of a registered resource.
// The particles drift slowly out of a sphere of radius 1.1 and fade as they age.
GameObject* DeternalEffect() {
    GameObject* root = GameObject::CreateTemplate("DeternalEffect");
    auto* particles = root->AddComponent<ParticleSystem>();
    particles->main.duration = 1.0f;
    particles->main.loop = true;
    particles->main.startLifetime = FloatRange(0.6f, 1.0f);
    particles->main.startSpeed = FloatRange(0.2f, 0.5f);
    particles->main.startSize = FloatRange(0.35f, 0.6f);
    particles->main.startColor = ColorRange(Color(1.0f, 0.9f, 0.35f, 0.8f), Color(1.0f, 1.0f, 0.8f, 0.9f));
    // Negative gravity makes the particles rise instead of fall.
    particles->main.gravityModifier = -0.2f;
    // At 40 particles a second, each living 1 second at most, about 40 are alive at once, so the
    // cap of 64 is not reached. Raising the rate or the lifetime past that product needs a higher
    // cap too.
    particles->main.maxParticles = 64;
    particles->emission.rateOverTime = 40.0f;
    particles->shape.shapeType = ParticleSystem::ShapeType::Sphere;
    particles->shape.radius = 1.1f;
    // Goes from opaque white to transparent white, so the particles lose alpha over their life
    // while their hue stays as started.
    particles->colorOverLifetime.enabled = true;
    particles->colorOverLifetime.start = Color::white;
    particles->colorOverLifetime.end = Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto material = std::make_shared<Material>("DeternalEffect", Color(1.0f, 0.92f, 0.45f, 0.85f));
    material->unlit = true;
    material->transparent = true;
    material->doubleSided = true;
    particles->material = material;
    return root;
}

}  // namespace

void BuildPhoneButtons(Transform* canvasRoot) {
    // Outside phone mode the canvas is left untouched, so code that looks for these elements by
    // name must expect not to find them.
    if (!MobilePhoneUI::phoneMode) return;
    // This element carries the component, and the buttons are its siblings, not its children.
    // Switching one of them off therefore leaves the component active.
    GameObject* shown = ui::Element("PublisherButtons", canvasRoot, Placement::Fill());
    auto* visibility = shown->AddComponent<PhoneRewardButtons>();

    Button* coin = LabelButton(ui::Element, "ADCoin", canvasRoot,
                               Placement::At(Vector2(1.0f, 1.0f), Vector2(-130.0f, -150.0f), Vector2(220.0f, 60.0f)),
                               "看视频 +30 SP", kGold, 22);
    coin->gameObject()->AddComponent<ADCoin>();
    // Placed 70 below the coin button; both are 60 high, so 10 stays free between them.
    Button* animal = LabelButton(ui::Element, "ADAnimal", canvasRoot,
                                 Placement::At(Vector2(1.0f, 1.0f), Vector2(-130.0f, -220.0f), Vector2(220.0f, 60.0f)),
                                 "看视频 领动物", kGold, 22);
    animal->gameObject()->AddComponent<ADAnimal>();

    // The invulnerability button with its shade, which the buff winds down.
    Button* deternal = LabelButton(ui::Element, "DeternalButton", canvasRoot,
                                   Placement::At(Vector2(0.0f, 0.5f), Vector2(110.0f, 0.0f), Vector2(160.0f, 160.0f)),
                                   "无敌 20s", kBlue, 24);
    deternal->gameObject()->AddComponent<ADAnimalDeternal>();
    // A child that covers the whole button. It takes no raycasts, so a tap on the shade still
    // lands on the button.
    Image* shade = AddImage(ui::Element("DeternalShade", deternal->transform(), Placement::Fill()),
                            Color(1.0f, 0.9f, 0.3f, 0.55f), ui::DiscSprite(64));
    // Filled with Radial360 draws a part of the disc like a clock face, set by the image's fill
    // amount. It starts disabled, so nothing covers the button until the shade is enabled.
    shade->SetType(ImageType::Filled);
    shade->SetFillMethod(FillMethod::Radial360);
    shade->SetRaycastTarget(false);
    shade->SetEnabled(false);

    // The host's buttons and the music settings, down the left edge of the headquarters.
    GameObject* column = ui::Element("QX_Buttons", canvasRoot,
                                     Placement::At(Vector2(0.0f, 1.0f), Vector2(110.0f, -300.0f), Vector2(200.0f, 360.0f)));
    // Rows are 48 high and the first three lie 58 apart (-30, -88, -146), which leaves gaps of 10.
    // The music row at -210 is 64 further down, for a gap of 16. A new row needs the later offsets
    // moved by hand.
    auto place = [](float y) { return Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, y), Vector2(190.0f, 48.0f)); };
    LabelButton(ui::Element, PolicyManager::kObjectName, column->transform(), place(-30.0f), "隐私政策", kGrey, 22)
        ->gameObject()->AddComponent<PolicyManager>();
    LabelButton(ui::Element, MoreGameManager::kObjectName, column->transform(), place(-88.0f), "更多精彩", kGrey, 22)
        ->gameObject()->AddComponent<MoreGameManager>();
    LabelButton(ui::Element, CleanPackageData::kObjectName, column->transform(), place(-146.0f), "注销账号", kGrey, 22)
        ->gameObject()->AddComponent<CleanPackageData>();

    // The music switch and volume.
    GameObject* music = ui::Element("QX_MusicSetting", column->transform(), place(-210.0f));
    AddPanel(music, Color(0.1f, 0.1f, 0.12f, 0.75f), 10);
    GameObject* toggleObject = ui::Element("BGMToggle", music->transform(), Placement::Fill(4.0f));
    Text* toggleLabel = AddLabel(toggleObject, 22, Color::white, TextAnchor::MiddleCenter, true);
    toggleLabel->SetText("背景音乐");
    Image* mark = AddImage(ui::Element("mark", toggleObject->transform(),
                                       Placement::At(Vector2(0.0f, 0.5f), Vector2(18.0f, 0.0f), Vector2(22.0f, 22.0f))),
                           kGreen, ui::DiscSprite(11));
    auto* toggle = toggleObject->AddComponent<Toggle>();
    // One green disc is both the mark and the target graphic, so the switch has no separate box
    // behind it.
    toggle->SetGraphic(mark);
    toggle->SetTargetGraphic(mark);
    // The bar and its number are children of the column, not of the music panel. Hiding the panel
    // alone would leave them on screen; hiding the column hides all three.
    Slider* volume = Bar(ui::Element, "BGMVolume", column->transform(),
                         Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -258.0f), Vector2(190.0f, 18.0f)), kGreen);
    Text* volumeText = AddLabel(ui::Element("BGMVolumeValue", column->transform(),
                                            Placement::At(Vector2(0.5f, 1.0f), Vector2(0.0f, -288.0f), Vector2(190.0f, 30.0f))),
                                20, Color::white, TextAnchor::MiddleCenter, true);
    // Added once the switch, the bar and the number exist, so its three pointers can be filled
    // straight away.
    auto* setting = music->AddComponent<QX_MusicSetting>();
    setting->_BGMController = toggle;
    setting->_volumeSlider = volume;
    setting->_volumeValue = volumeText;

    // The customer-service address, top left.
    GameObject* mail = ui::Element(EmailManager::kObjectName, canvasRoot,
                                   Placement::At(Vector2(0.0f, 1.0f), Vector2(230.0f, -22.0f), Vector2(440.0f, 30.0f)));
    Text* mailText = AddLabel(mail, 20, kGrey, TextAnchor::MiddleLeft, true);
    mailText->SetOutline(true, Color::white, Vector2(2.0f, -2.0f));
    auto* email = mail->AddComponent<EmailManager>();
    email->EmailNum = "service@brawlwood.club";
    // The label is left without text here; the component receives both the label and the address.
    email->label = mailText;

    // These four objects are what PhoneRewardButtons gets to work with. The column stands for its
    // whole content, host buttons and music settings alike, while the mail line is not among them.
    visibility->headquarters = column;
    visibility->coin = coin->gameObject();
    visibility->animal = animal->gameObject();
    visibility->deternal = deternal->gameObject();
}

// Each call creates a new set of objects and nothing here looks for an earlier one, so callers
// must run it once.
void BuildFrontScreen() {
    BuildFront();
    BuildPausePanels();
    GameObject* music = GameObject::Create(QX_BgmManager::kObjectName);
    music->AddComponent<QX_BgmManager>()->_backGroundMusic = audio::PhoneMusic();
    GameObject* rewards = GameObject::Create(ADManager::kObjectName);
    rewards->AddComponent<ADManager>();
    // The reward and mobile objects are marked to outlive a scene load. The canvases, the music
    // object and ShowADManager are not marked in this function, so do not rely on it for their
    // lifetime.
    SceneManager::DontDestroyOnLoad(rewards);
    GameObject* mobile = GameObject::Create(MobileComponent::kObjectName);
    mobile->AddComponent<MobileComponent>();
    SceneManager::DontDestroyOnLoad(mobile);
    GameObject::Create("ShowADManager")->AddComponent<ShowADManager>();
}

// Stores builders under their names and builds nothing yet, so it has to run before the first load
// of the effect or of the test tools.
void Register() {
    Resources::Register("aaa/DeternalEffect", DeternalEffect);
    RegisterTestTools();
}

}  // namespace bw::publisher
