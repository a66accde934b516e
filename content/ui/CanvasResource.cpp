#include "content/publisher/PublisherContent.h"
#include "content/ui/CanvasResource.h"

#include "content/controls/ControlsContent.h"
#include "content/pause/PauseContent.h"
#include "content/ui/LoadingSprites.h"
#include "content/ui/StartScenes.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/ArmyLifeUI.h"
#include "game/control/ControllersManager.h"
#include "game/headquarters/BackButton.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/ProgressMenu.h"
#include "game/localization/Language.h"
#include "game/shell/ButtonReturn.h"
#include "game/shell/LoadController.h"
#include "game/shell/LoadingPanel.h"

namespace bw::ui {

namespace {

// The overlay is laid out at 1280 x 720 and scaled by the screen's height, so wider phone screens get
// more room at the sides; everything centred stays within 960 units, which a 4:3 screen still shows.
const Vector2 kReference(1280.0f, 720.0f);
constexpr int kSortingOrder = 10;

const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kTop(0.5f, 1.0f);

const Color kPanelInk(0.06f, 0.08f, 0.15f, 0.94f);
const Color kShade(0.03f, 0.04f, 0.08f, 0.72f);
const Color kGold(0.98f, 0.78f, 0.24f, 1.0f);
const Color kAlly(0.28f, 0.72f, 1.0f, 1.0f);
const Color kEnemy(1.0f, 0.34f, 0.26f, 1.0f);
const Color kPale(0.82f, 0.87f, 0.96f, 1.0f);

// ---------------------------------------------------------------- the army health bars

Image* HealthBar(const std::string& name, Transform* parent, float x, Color colour, int fillOrigin) {
    GameObject* back = Element(name, parent, Placement::At(kCentre, Vector2(x, 13.0f), Vector2(400.0f, 26.0f)));
    AddPanel(back, Color(0.0f, 0.0f, 0.0f, 0.6f), 8);
    GameObject* fill = Element("fill", back->transform(), Placement::Fill(3.0f));
    Image* bar = AddImage(fill, colour);
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    // Both bars drain towards the middle of the screen.
    bar->SetFillOrigin(fillOrigin);
    return bar;
}

Text* HealthText(const std::string& name, Transform* parent, float x) {
    GameObject* element = Element(name, parent, Placement::At(kCentre, Vector2(x, -20.0f), Vector2(400.0f, 30.0f)));
    Text* text = AddLabel(element, 22, Color::white, TextAnchor::MiddleCenter, true);
    text->SetText("2000");
    return text;
}

void BuildLifes(Transform* battlePanel) {
    // Starts above its shown place: the battle HUD slides it down when the fight opens.
    GameObject* lifes =
        Element("lifes", battlePanel, Placement::At(kTop, Vector2(0.0f, 20.0f), Vector2(940.0f, 84.0f), kTop));
    lifes->SetActive(false);
    AddPanel(lifes, kShade, 18);
    auto* bars = lifes->AddComponent<ArmyLifeUI>();
    bars->alliesLife = HealthBar("alliesBar", lifes->transform(), -250.0f, kAlly, 1);
    bars->enemiesLife = HealthBar("enemiesBar", lifes->transform(), 250.0f, kEnemy, 0);
    bars->alliesLifeText = HealthText("alliesLifeText", lifes->transform(), -250.0f);
    bars->enemiesLifeText = HealthText("enemiesLifeText", lifes->transform(), 250.0f);

    GameObject* emblem =
        Element("emblem", lifes->transform(), Placement::At(kCentre, Vector2::zero, Vector2(62.0f, 62.0f)));
    AddImage(emblem, kGold, DiscSprite(31));
    GameObject* core = Element("core", emblem->transform(), Placement::Fill(6.0f));
    AddImage(core, kPanelInk, DiscSprite(25));
    GameObject* ally =
        Element("ally", core->transform(), Placement::At(kCentre, Vector2(-9.0f, 0.0f), Vector2(16.0f, 16.0f)));
    AddImage(ally, kAlly, DiscSprite(8));
    GameObject* enemy =
        Element("enemy", core->transform(), Placement::At(kCentre, Vector2(9.0f, 0.0f), Vector2(16.0f, 16.0f)));
    AddImage(enemy, kEnemy, DiscSprite(8));
}

// ---------------------------------------------------------------- the result panels

// The panels are shown stretched to 1.3264 times their height, texts included, so the sizes here are
// the unstretched ones.
void BuildResultPanel(const std::string& name, Transform* battlePanel, Color ribbon) {
    GameObject* panel =
        Element(name, battlePanel, Placement::At(kCentre, Vector2(0.0f, 10.0f), Vector2(620.0f, 290.0f)));
    panel->SetActive(false);
    AddPanel(panel, ribbon, 24);
    AddPanel(Element("inner", panel->transform(), Placement::Fill(4.0f)), kPanelInk, 21);

    // The title is the ribbon's first child: the result is written there.
    GameObject* resultBG =
        Element("resultBG", panel->transform(), Placement::At(kTop, Vector2::zero, Vector2(560.0f, 64.0f)));
    AddPanel(resultBG, ribbon, 18);
    Text* title = AddLabel(Element("resultText", resultBG->transform(), Placement::Fill()), 40, Color::white,
                           TextAnchor::MiddleCenter, true);
    title->SetText(Language::BattleVictory());

    AddLanguageLabel(Element("gainedLabel", panel->transform(),
                             Placement::At(kCentre, Vector2(0.0f, 58.0f), Vector2(560.0f, 34.0f))),
                     &Language::YouGainedLabel, 22, kPale, TextAnchor::MiddleCenter);
    // "+80" ends just right of the middle, the currency follows it.
    GameObject* money =
        Element("moneyWon", panel->transform(),
                Placement::At(kCentre, Vector2(34.0f, 6.0f), Vector2(320.0f, 62.0f), Vector2(1.0f, 0.5f)));
    AddLabel(money, 46, kGold, TextAnchor::MiddleRight, true)->SetText("+0");
    GameObject* currency =
        Element("currency", panel->transform(),
                Placement::At(kCentre, Vector2(46.0f, 2.0f), Vector2(110.0f, 50.0f), Vector2(0.0f, 0.5f)));
    AddLabel(currency, 28, kGold, TextAnchor::MiddleLeft, true)->SetText("SP");

    GameObject* back = Element("ButtonReturn", panel->transform(),
                               Placement::At(kCentre, Vector2(0.0f, -88.0f), Vector2(300.0f, 56.0f)));
    Image* face = AddPanel(back, Color(0.2f, 0.64f, 0.34f, 1.0f), 14);
    face->SetRaycastTarget(true);
    auto* button = back->AddComponent<Button>();
    button->SetTargetGraphic(face);
    back->AddComponent<ButtonReturn>();
    AddKeyedLabel(Element("label", back->transform(), Placement::Fill(6.0f)), "continue", 26, Color::white,
                  TextAnchor::MiddleCenter, true);
}

// ---------------------------------------------------------------- the rest of the overlay

void BuildCutsceneBars(Transform* root) {
    GameObject* cutscene = Element("cutscene", root, Placement::Fill());
    cutscene->SetActive(false);
    // Child 0 is the top bar, child 1 the bottom one; both start out of sight.
    Placement top = Placement::At(kTop, Vector2(0.0f, 30.0f), Vector2(0.0f, 60.0f));
    top.anchorMin = Vector2(0.0f, 1.0f);
    top.anchorMax = Vector2(1.0f, 1.0f);
    AddImage(Element("top", cutscene->transform(), top), Color::black);
    Placement bottom = Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, -30.0f), Vector2(0.0f, 60.0f));
    bottom.anchorMin = Vector2(0.0f, 0.0f);
    bottom.anchorMax = Vector2(1.0f, 0.0f);
    AddImage(Element("bottom", cutscene->transform(), bottom), Color::black);
}

void BuildLoadingPanel(Transform* root) {
    GameObject* panel = Element(
        "LoadingPanel", root,
        Placement::At(Vector2(1.0f, 0.0f), Vector2(-28.0f, 28.0f), Vector2(340.0f, 104.0f), Vector2(1.0f, 0.0f)));
    // Shown by each loading; the panel moves on to its next animation every time it appears.
    panel->SetActive(false);
    AddPanel(panel, kShade, 20);
    GameObject* sprite = Element("sprite", panel->transform(),
                                 Placement::At(Vector2(0.0f, 0.5f), Vector2(58.0f, 0.0f), Vector2(80.0f, 80.0f)));
    auto* loading = panel->AddComponent<LoadingPanel>();
    loading->spritesArray = MakeLoadingSprites();
    loading->loadingSprite = AddImage(sprite, kGold, loading->spritesArray.front().sprites.front());
    AddKeyedLabel(
        Element("label", panel->transform(),
                Placement::At(Vector2(0.0f, 0.5f), Vector2(112.0f, 0.0f), Vector2(214.0f, 50.0f), Vector2(0.0f, 0.5f))),
        "loading...", 26, Color::white, TextAnchor::MiddleLeft, true);
}

// ---------------------------------------------------------------- the progress screen

// The headquarters opens it; it rests out of sight to the right and slides in to (0, 50).
void BuildProgressScreen(Transform* root) {
    GameObject* holder = Element("ProgressMenu", root, Placement::Fill());
    GameObject* panel =
        Element("Progresses", holder->transform(), Placement::At(kCentre, Vector2(600.0f, 0.0f), Vector2(600.0f, 470.0f)));
    panel->SetActive(false);
    AddPanel(panel, kGold, 24);
    AddPanel(Element("inner", panel->transform(), Placement::Fill(4.0f)), kPanelInk, 21);
    auto* menu = holder->AddComponent<ProgressMenu>();
    menu->panel = RectTransform::Of(panel);
    AddKeyedLabel(Element("header", panel->transform(), Placement::At(kTop, Vector2(0.0f, -38.0f), Vector2(540.0f, 50.0f))),
                  "stats", 34, kGold, TextAnchor::MiddleCenter, true);
    const auto line = [&](const char* name, float y, int size, Color colour) {
        return AddLabel(Element(name, panel->transform(), Placement::At(kTop, Vector2(0.0f, y), Vector2(540.0f, 40.0f))),
                        size, colour, TextAnchor::MiddleCenter, name == std::string("name"));
    };
    menu->nameText = line("name", -88.0f, 28, Color::white);
    menu->ranking = line("ranking", -136.0f, 23, kPale);
    menu->kills = line("kills", -180.0f, 23, kPale);
    menu->off_wins = line("off_wins", -224.0f, 23, kPale);
    menu->onl_wins = line("onl_wins", -268.0f, 23, kPale);
    menu->owned_animals = line("owned_animals", -312.0f, 23, kPale);
    menu->campaign_progresses = line("campaign_progresses", -356.0f, 23, kPale);

    GameObject* close = Element("close", panel->transform(),
                                Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, 48.0f), Vector2(240.0f, 56.0f)));
    Image* face = AddPanel(close, Color(0.2f, 0.64f, 0.34f, 1.0f), 14);
    face->SetRaycastTarget(true);
    auto* button = close->AddComponent<Button>();
    button->SetTargetGraphic(face);
    button->onClick.AddListener([] {
        if (MenuGui* gui = MenuGui::instance()) gui->CloseProgressesMenu();
    });
    close->AddComponent<BackButton>();
    menu->close = button;
    AddKeyedLabel(Element("label", close->transform(), Placement::Fill(6.0f)), "back", 26, Color::white,
                  TextAnchor::MiddleCenter, true);
}

GameObject* BuildCanvas() {
    GameObject* root = GameObject::CreateTemplate("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(kReference);
    canvas->SetMatchWidthOrHeight(1.0f);
    canvas->SetSortingOrder(kSortingOrder);
    RectTransform::Of(root);
    Transform* rootTransform = root->transform();

    // Bottom to top: the hit flash under the HUD, the HUD, the cut-scene bars, the phone controls,
    // the pause menu, the screen fade, and the loading panel over the fade.
    GameObject* damage = Element("damage", rootTransform, Placement::Fill());
    AddImage(damage, Color(1.0f, 0.08f, 0.05f, 0.0f), EdgeGlowSprite())->SetEnabled(false);

    GameObject* battlePanel = Element("battlePanel", rootTransform, Placement::Fill());
    battlePanel->SetActive(false);
    BuildLifes(battlePanel->transform());
    BuildResultPanel("endBattlePanel", battlePanel->transform(), Color(0.93f, 0.66f, 0.12f, 1.0f));
    BuildResultPanel("endBattlePanelLost", battlePanel->transform(), Color(0.74f, 0.17f, 0.16f, 1.0f));

    BuildCutsceneBars(rootTransform);
    BuildProgressScreen(rootTransform);
    controls::BuildMobilePhoneUI(rootTransform);
    publisher::BuildPhoneButtons(rootTransform);
    pause::BuildPausePanel(rootTransform);

    // A scene opens under black; its opening fades it away. Clicks go through it at all times.
    AddImage(Element("fadeScreen", rootTransform, Placement::Fill()), Color::black);

    BuildLoadingPanel(rootTransform);
    return root;
}

}  // namespace

void Register() {
    Resources::Register("Canvas", BuildCanvas);
    publisher::Register();
    RegisterStartScenes();
}

void CreateShellObjects() {
    GameObject::Create("LoadController")->AddComponent<LoadController>();
    // Each scene brings its own pointer and keyboard routing for the overlay (pause menu, result
    // panel, phone controls) and the keeper that holds a usable selection for the Return key.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject::Create("ControllersManager")->AddComponent<ControllersManager>();
}

}  // namespace bw::ui
