/*
 * Runs the headquarters' menus: a request to open one tests a shared busy flag, then starts a
 * coroutine that closes the open screen, opens the next and lowers the flag. Which screen is open
 * is worked out from the menu type in the shared menu state, which the main menu's own steps
 * write. Awake provides two adapters to the World, through which other layers reach this
 * controller, and OnDestroy withdraws them. Operations of the army, experiments and sandbox
 * screens are forwarded to the screen found under their type.
 */
#include "game/headquarters/MenuGui.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/core/HeadquartersLink.h"
#include "game/deployment/WeightLimit.h"
#include "game/headquarters/ArmyEditingScreen.h"
#include "game/headquarters/AnimalScrollViewItem.h"
#include "game/headquarters/ExperimentsScreen.h"
#include "game/headquarters/BackButton.h"
#include "game/headquarters/MainMenuCamera.h"
#include "game/headquarters/StatisticsPanel.h"
#include "game/headquarters/MainMenuScreen.h"
#include "game/headquarters/PanelSlide.h"
#include "game/headquarters/ProgressMenu.h"
#include "game/headquarters/SandboxScreen.h"
#include "game/localization/Language.h"
#include "game/modes/SandboxMenu.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SavedSettings.h"

#include <cmath>

namespace bw {

namespace {
constexpr float kSlideTime = 0.25f;
constexpr int kQuitGuardSeconds = 3;
const Vector2 kStatisticsRest(120.0f, -130.0f);
const Vector2 kStatisticsShown(-225.0f, -130.0f);
const Vector2 kStatisticsGain(-120.0f, -130.0f);
const Vector2 kBoxConfirmRest(600.0f, 30.0f);
const Vector2 kProgressShown(0.0f, 50.0f);
const Vector2 kProgressHidden(600.0f, 0.0f);

struct LiveMenuGui {
    Ref<MenuGui> current;
};
Ref<MenuGui>& Live() { return World::Current().State<LiveMenuGui>().current; }

// What the lower layers ask of the headquarters while its menus are loaded.
class MenuGuiLink final : public HeadquartersLink {
public:
    explicit MenuGuiLink(MenuGui* gui) : gui_(gui) {}
    void CloseAllMenus() override {
        if (gui_) gui_->CloseAllMenus();
    }
    // Needs both the controller and a live camera; the controller alone is not enough.
    bool HasHeadquartersCamera() override { return gui_ && MainMenuCamera::instance(); }
    void SetMenuEnabled(bool enabled) override {
        if (gui_) gui_->SetMenuEnabled(enabled);
    }
    void SetLoading(bool loading) override {
        if (gui_) gui_->SetLoading(loading);
    }
    bool Back() override { return gui_ && BackButton::OnBackButtonClick(); }
    bool EditingArmy() override { return gui_ && MenuGui::editingArmy(); }

private:
    Ref<MenuGui> gui_;
};

// What a custom level's entry asks of the sandbox menu; nothing while the scene has none.
class MenuGuiSandboxMenu final : public SandboxMenu {
public:
    explicit MenuGuiSandboxMenu(MenuGui* gui) : gui_(gui) {}
    void DisableSandboxLevelButtons() override {
        if (SandboxScreen* s = screen()) s->DisableSandboxLevelButtons();
    }
    void EnableSandboxLevelButtons(bool editable) override {
        if (SandboxScreen* s = screen()) s->EnableSandboxLevelButtons(editable);
    }
    bool IsLevelEditorOpen() override {
        const SandboxScreen* s = screen();
        return s && s->IsLevelEditorOpen();
    }
    void CloseLevelEditorPanel() override {
        if (SandboxScreen* s = screen()) s->CloseLevelEditorPanel();
    }
    void CloseDeleteSBLevelWindow() override {
        if (SandboxScreen* s = screen()) s->CloseDeleteSBLevelWindow();
    }

private:
    // Looked up on each call, so the caller gets whatever sandbox screen the controller has at
    // that moment, or null when it has none.
    SandboxScreen* screen() const { return gui_ ? gui_->sandbox() : nullptr; }
    Ref<MenuGui> gui_;
};
}  // namespace

// Tests for a World first, because Live() goes through World::Current() and needs one to exist.
MenuGui* MenuGui::instance() { return World::TryCurrent() ? Live().get() : nullptr; }

// The bw:: is needed: without it the name would find this member, which would call itself without
// end.
bool MenuGui::somethingIsMoving() { return bw::somethingIsMoving(); }

void MenuGui::Awake() {
    Live() = this;
    // A controller starts with no transition of an earlier visit still holding the menus.
    Menus() = MenuState{};
    link_ = World::Current().Provide<HeadquartersLink, MenuGuiLink>(this);
    sandboxMenu_ = World::Current().Provide<SandboxMenu, MenuGuiSandboxMenu>(this);
}

void MenuGui::OnDestroy() {
    World* world = World::TryCurrent();
    if (!world) return;
    CTools::messBottomReserve = 0.0f;
    // Withdraws a service only while it is still the one this controller provided, so that
    // destroying an old controller does not remove the link of a newer one.
    if (link_ && world->Service<HeadquartersLink>() == link_) world->Withdraw<HeadquartersLink>();
    link_ = nullptr;
    if (sandboxMenu_ && world->Service<SandboxMenu>() == sandboxMenu_) world->Withdraw<SandboxMenu>();
    sandboxMenu_ = nullptr;
    if (Live().get() == this) Live() = nullptr;
}

void MenuGui::Start() {
    Debug::Log(Paths::persistentDataPath());
    // Comes before OpenMainMenu because it switches off every child at once; run later, it could
    // hide what the opening has just shown.
    CloseAllMenus();
    OpenMainMenu();
    if (CTools* tools = CTools::Find(); tools && tools->menuMusic) tools->PlauMusicByClip(tools->menuMusic);
    // The shared overlay, where the scene has brought it in.
    if (GameObject* canvas = GameObject::Find("Canvas"))
        if (Transform* battlePanel = canvas->transform()->Find("battlePanel")) battlePanel->gameObject()->SetActive(false);
}

void MenuGui::Update() {
    // The message feed's lines start at the bottom-left corner, where the menus' Back buttons are:
    // they rise above the buttons while the headquarters is up.
    if (!canvas_)
        if (GameObject* canvas = GameObject::Find("Canvas")) canvas_ = RectTransform::Of(canvas);
    // Stays at 1 until a canvas is found, and the search is repeated each update until then. At a
    // scale of 2 the reserve is 85 x 2 = 170.
    const float scale = canvas_ ? canvas_->screenScale().y : 1.0f;
    CTools::messBottomReserve = kFeedClearance * scale;
}

MenuScreen* MenuGui::ScreenFor(menuGUIType type) const {
    const auto index = static_cast<size_t>(type);
    // The mainMenu field goes before its slot in screens, so the main menu is found even when only
    // that field is set. An index past the array gives null.
    if (type == menuGUIType::mainMenu && mainMenu) return mainMenu.get();
    return index < screens.size() ? screens[index].get() : nullptr;
}

// ---------------------------------------------------------------- transitions

void MenuGui::OpenMainMenu() {
    if (menuBusy()) return;
    // Raised before the coroutine starts, so that a second request is dropped from this moment on.
    menuBusy() = true;
    StartCoroutine(OpenMainMenuRoutine());
}

Routine MenuGui::OpenMainMenuRoutine() {
    co_await CloseCurrentMenu();
    // Raised again because the closing steps may have lowered it: MainMenuScreen::CloseSteps ends
    // by setting it false. Without this line another request could get in while the main menu
    // opens.
    menuBusy() = true;
    CloseStatisticsPanel(true);
    if (boxConfirm) {
        boxConfirm->gameObject()->SetActive(false);
        boxConfirm->SetAnchoredPosition(kBoxConfirmRest);
    }
    if (mainMenu) co_await mainMenu->OpenSteps(*this);
    menuBusy() = false;
}

void MenuGui::OpenEditArmyMenu() {
    // Tested here as well as in OpenMenu, so that a dropped request makes neither the host call
    // nor the log entry.
    if (menuBusy()) return;
    CTools::CallHostMethod("ADShowTable");
    Debug::Log("编辑军团");
    OpenMenu(menuGUIType::editArmyMenu);
}

void MenuGui::OpenExperimentsMenu() {
    if (menuBusy()) return;
    CTools::CallHostMethod("ADShowTable");
    Debug::Log("动物联合");
    OpenMenu(menuGUIType::experimentsMenu);
}

void MenuGui::OpenMPMenu() {
    // Tested before the busy flag, so the player is told about the missing army even while a
    // transition runs.
    if (!CheckArmyForBattle()) return;
    OpenMenu(menuGUIType::multiplayerMenu);
}

void MenuGui::OpenMenu(menuGUIType type) {
    if (menuBusy()) return;
    MenuScreen* screen = ScreenFor(type);
    // Returns before the flag is raised, since no coroutine would be there to lower it. The main
    // menu is refused because its own routine also resets the statistics panel and the
    // confirmation box.
    if (!screen || type == menuGUIType::mainMenu) return;
    menuBusy() = true;
    StartCoroutine(Transition(screen));
}

// Takes the Ref by value, so the coroutine has its own copy across the waits, and tests it only
// after the old menu has closed.
Routine MenuGui::Transition(Ref<MenuScreen> screen) {
    CTools::PlayOneShotforward();
    co_await CloseCurrentMenu();
    menuBusy() = true;
    if (screen) co_await screen->OpenSteps(*this);
    menuBusy() = false;
}

Routine MenuGui::CloseMainMenuUI() {
    if (mainMenu) co_await mainMenu->CloseSteps(*this);
}

Routine MenuGui::CloseCurrentMenu() {
    // Read once, before the wait, because the closing steps change the type: the main menu's set
    // it to none.
    const Ref<MenuScreen> open = ScreenFor(_menuGUIType());
    if (open) co_await open->CloseSteps(*this);
}

// Hides by switching objects off, without running any screen's closing steps. The busy flag and
// the coroutines already running are left as they are.
void MenuGui::CloseAllMenus() {
    statisticsOpen = false;
    if (statistics) statistics->SetAnchoredPosition(kStatisticsRest);
    Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
    Menus()._menuGUIType = menuGUIType::none;
}

// ---------------------------------------------------------------- the statistics panel

void MenuGui::ShowStatistics(AnimalBody* body, AnimalHead* head, OprationAnimalState state) {
    // A panel that is already open is refilled where it stands. The state picks the end point only
    // when the panel slides in: x -120 for a gained animal, -225 otherwise.
    if (!statisticsOpen) OpenStatisticsPanel(state == OprationAnimalState::gainAnimal);
    if (statisticsPanel) statisticsPanel->Fill(*this, body, head, state);
}

void MenuGui::OpenStatisticsPanel(bool isGain) {
    statisticsOpen = true;
    CTools::PlayOneShotforward();
    if (ArmyEditingScreen* editing = armyEditing()) editing->HideRemoveBox();
    if (!statistics) return;
    statistics->gameObject()->SetActive(true);
    StartCoroutine(DoPanelSlide(statistics, kStatisticsRest, isGain ? kStatisticsGain : kStatisticsShown, kSlideTime));
    if (statisticsPanel) {
        const Ref<Button>& focus = isGain ? statisticsPanel->add2 : statisticsPanel->add1;
        if (focus) StartCoroutine(SelectAfterDelay(focus->gameObject(), 0.0f));
    }
}

void MenuGui::CloseStatisticsPanel(bool hideRemoveBox) {
    // Started even when the panel is already out, as on each opening of the main menu. The object
    // stays active; only its position changes.
    if (statistics) StartCoroutine(DoPanelSlide(statistics, kStatisticsRest, kSlideTime));
    if (hideRemoveBox)
        if (ArmyEditingScreen* editing = armyEditing()) editing->HideRemoveBox();
    statisticsOpen = false;
    AnimalScrollViewItem::SetLastHitted(nullptr);
}

void MenuGui::ResetStatisticsPanel() {
    statisticsOpen = false;
    if (statistics) statistics->SetAnchoredPosition(kStatisticsRest);
}

// ---------------------------------------------------------------- army editing

ArmyEditingScreen* MenuGui::armyEditing() const {
    // dynamic_cast gives null both for an empty slot and for a screen of another type, so the
    // forwarding methods below need just one test.
    return dynamic_cast<ArmyEditingScreen*>(ScreenFor(menuGUIType::editArmyMenu));
}

void MenuGui::PlaceSelectedAnimal() {
    if (ArmyEditingScreen* editing = armyEditing()) editing->PlaceSelectedAnimal();
}
void MenuGui::OpenRemoveFromArmyBox(AnimalBody* unit) {
    if (ArmyEditingScreen* editing = armyEditing()) editing->OpenRemoveFromArmyBox(unit);
}
void MenuGui::ConfirmRemove() {
    if (ArmyEditingScreen* editing = armyEditing()) editing->ConfirmRemove();
}
void MenuGui::CloseUndeployWindow() {
    if (ArmyEditingScreen* editing = armyEditing()) editing->CloseUndeployWindow();
}
void MenuGui::StatisticMenuSell() {
    if (ArmyEditingScreen* editing = armyEditing()) editing->StatisticMenuSell();
}
SandboxScreen* MenuGui::sandbox() const {
    return dynamic_cast<SandboxScreen*>(ScreenFor(menuGUIType::sandboxMenu));
}

AnimalBody* MenuGui::currentAnimalBody() const {
    const ArmyEditingScreen* editing = armyEditing();
    return editing ? editing->currentAnimalBody() : nullptr;
}

ExperimentsScreen* MenuGui::experiments() const {
    return dynamic_cast<ExperimentsScreen*>(ScreenFor(menuGUIType::experimentsMenu));
}
void MenuGui::NextExperimentItem() {
    if (ExperimentsScreen* screen = experiments()) screen->NextExperimentItem();
}
void MenuGui::PreviousExperimentItem() {
    if (ExperimentsScreen* screen = experiments()) screen->PreviousExperimentItem();
}
void MenuGui::MixSelected() {
    if (ExperimentsScreen* screen = experiments()) screen->MixSelected();
}

Routine MenuGui::SelectAfterDelay(Ref<GameObject> target, float seconds) {
    co_await WaitForSeconds(seconds);
    if (!target) co_return;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(target.get());
}

std::optional<std::array<Vector2, 2>> MenuGui::GetUIPosByMenuName(std::string_view name) const {
    // Without a main menu the answer is empty and nothing is logged; an unknown name is logged by
    // the screen itself.
    if (!mainMenu) return std::nullopt;
    return mainMenu->GetUIPosByMenuName(name);
}

// ---------------------------------------------------------------- leaving army editing, battles, quitting

void MenuGui::CheckArmyAndOpenMainMenu() {
    // An army of exactly the limit may leave; only a heavier one is refused, and the open menu
    // then stays.
    if (SavedSettings::GetAllWeight(CTools::deployedAnimals) > kArmyWeightLimit) {
        CTools::AddMessColor(Language::ArmyTooHeavyMessage(), Color::red);
        return;
    }
    OpenMainMenu();
    BtnOpenMainMenu();
}

void MenuGui::BtnOpenMainMenu() {
    CTools::CallHostMethod("ADShowTable");
    Debug::Log("返回");
}

bool MenuGui::CheckArmyForBattle() {
    // Missing settings count as an empty army. This reads the saved deployment, while the weight
    // test above uses CTools::deployedAnimals.
    if (PersistenData::settings && !PersistenData::settings->deployedArmy.empty()) return true;
    CTools::AddMessColor(Language::NoArmyMessage(), Color::white);
    return false;
}

void MenuGui::Quit() {
    if (menuBusy()) return;
    const float now = Time::time();
    // Decided before the next line overwrites the old limit. A request that passes the busy test
    // restarts the guard even when it is ignored: at 10.7 s the limit becomes 10 + 3 = 13, and a
    // request at 12.5 s does nothing but move it to 15.
    const bool acted = now > static_cast<float>(quitRequestTime);
    quitRequestTime = static_cast<int>(std::floor(now)) + kQuitGuardSeconds;
    if (!acted) return;
    menuBusy() = true;
    StartCoroutine(QuitRoutine());
}

Routine MenuGui::QuitRoutine() {
    CTools::PlayOneShotbackward();
    co_await CloseCurrentMenu();
    // Raised again after the closing steps and not lowered afterwards, so that no menu request
    // gets in during the fade.
    menuBusy() = true;
    co_await CTools::FadeScreen(Color::black, Color::clear);
    Debug::Log("The player quits the game");
    Application::Quit();
}

// ---------------------------------------------------------------- the progress screen

void MenuGui::OpenProgressesMenu() {
    CTools::PlayOneShotforward();
    ProgressMenu* progress = ProgressMenu::This();
    // Without game data or a progress menu only the sounds, the host call and the log entry are
    // left. The busy flag is not tested, so this overlay can come up during a transition.
    if (PersistenData::gameData && progress) {
        ProgressMenu::ShowProgressMenuUI();
        if (boxConfirm && boxConfirm->gameObject()->activeSelf()) {
            CTools::PlayOneShotbackward();
            boxConfirm->gameObject()->SetActive(false);
        }
        if (progress->close) StartCoroutine(SelectAfterDelay(progress->close->gameObject(), 0.0f));
        if (progress->panel) {
            progress->panel->gameObject()->SetActive(true);
            StartCoroutine(DoPanelSlide(progress->panel, kProgressShown, kSlideTime));
        }
    }
    CTools::CallHostMethod("ADShowTable");
    Debug::Log("排行榜");
}

void MenuGui::CloseProgressesMenu() {
    CTools::PlayOneShotbackward();
    ProgressMenu* progress = ProgressMenu::This();
    if (!progress || !progress->panel) return;
    // The slide is started on this component, not on the panel, which the next line switches off
    // in the same call.
    StartCoroutine(DoPanelSlide(progress->panel, kProgressHidden, kSlideTime));
    progress->panel->gameObject()->SetActive(false);
    // The main menu's focus again, the progress screen having had it.
    if (mainMenu && mainMenu->focus && _menuGUIType() == menuGUIType::mainMenu)
        StartCoroutine(SelectAfterDelay(mainMenu->focus, 0.0f));
}

// ---------------------------------------------------------------- for the lower layers

void MenuGui::SetMenuEnabled(bool enabled) {
    if (menuCanvas) menuCanvas->SetEnabled(enabled);
}

void MenuGui::SetLoading(bool loading) {
    if (!multiplayerElement) return;
    if (loading) {
        // Remembers whether the element was showing, so that the end of a loading does not reveal
        // one that was hidden before. Calls must alternate: a second true in a row would record
        // the hidden state, and the next false would leave the element off.
        multiplayerShownBeforeLoading_ = multiplayerElement->activeSelf();
        multiplayerElement->SetActive(false);
    } else if (multiplayerShownBeforeLoading_) {
        multiplayerElement->SetActive(true);
    }
}

}  // namespace bw
