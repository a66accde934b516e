// The headquarters' menu controller, on the root of the menu layer of the "menu" scene: which menu
// is open, one busy flag that keeps every transition apart, the main menu's buttons sliding in and
// out, the way back, the progress screen and quitting. While it exists it is the headquarters the
// lower layers reach through HeadquartersLink; other scenes have none, and callers expect that.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/headquarters/MenuState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace bw {

class AnimalBody;
class AnimalHead;
class ArmyEditingScreen;
class ExperimentsScreen;
class Canvas;
class GameObject;
class StatisticsPanel;
class HeadquartersLink;
class MainMenuScreen;
class MenuScreen;
class RectTransform;
class SandboxMenu;
class SandboxScreen;

class MenuGui : public Component {
public:
    MenuGui() = default;
    MenuGui(const MenuGui&) = default;

    using menuGUIType = bw::menuGUIType;

    // The live controller, or null (every scene but the headquarters).
    static MenuGui* instance();

    // --- class-wide menu state (kept by the World)
    static menuGUIType _menuGUIType() { return Menus()._menuGUIType; }
    static bool& menuBusy() { return Menus().menuBusy; }
    static float& currentGameTime() { return Menus().currentGameTime; }
    static bool editingArmy() { return isEditArmyMenu(); }
    static bool isEditArmyMenu() { return _menuGUIType() == menuGUIType::editArmyMenu; }
    static bool inMutiplayerMenu() { return _menuGUIType() == menuGUIType::multiplayerMenu; }
    static bool somethingIsMoving();

    // --- authored by the scene's builder
    Ref<Canvas> menuCanvas;             // the layer's own canvas: off while the pause menu is open
    Ref<MainMenuScreen> mainMenu;       // "MainMenu"
    std::array<Ref<MenuScreen>, kMenuGUITypeCount> screens;  // every menu by its type
    Ref<RectTransform> statistics;      // "statistics"
    Ref<StatisticsPanel> statisticsPanel;  // its figures and buttons
    Ref<RectTransform> boxConfirm;      // "boxConfirm"
    Ref<GameObject> boxConfirmNo;       // "boxConfirm/no", focused when the box comes up
    Ref<GameObject> multiplayerElement; // hidden while a loading runs

    // --- run-time
    bool statisticsOpen = false;
    int quitRequestTime = 0;  // whole game seconds before which a further quit request is ignored

    // --- requests (each dropped while menuBusy)
    void OpenMainMenu();
    void OpenEditArmyMenu();
    void OpenExperimentsMenu();
    void OpenSPMenu() { OpenMenu(menuGUIType::singleplayerMenu); }
    // Refused, with the player told, while no army is deployed.
    void OpenMPMenu();
    void OpenSBMenu() { OpenMenu(menuGUIType::sandboxMenu); }
    // The transition to any menu but the main one: busy, forward click, the open menu closed, the
    // new one opened, not busy.
    void OpenMenu(menuGUIType type);
    // Leaves army editing only while the army is within the weight limit.
    void CheckArmyAndOpenMainMenu();
    // The main menu's back moment: an interstitial advert, no menu change.
    void BtnOpenMainMenu();
    // Leaves the game: acted on only after the 3 s guard of the previous request.
    void Quit();

    // --- the pieces of a transition
    // The main menu slides out (run through CloseCurrentMenu).
    Routine CloseMainMenuUI();
    // The closing routine of the open menu; nothing when none is open.
    Routine CloseCurrentMenu();
    // Every panel hidden at once, the statistics panel back in its place, no menu open.
    void CloseAllMenus();
    // Gives keyboard and gamepad focus to the target after `seconds` of game time.
    Routine SelectAfterDelay(Ref<GameObject> target, float seconds);
    // A main menu button's hidden (0) and shown (1) position; nothing (logged) for another name.
    std::optional<std::array<Vector2, 2>> GetUIPosByMenuName(std::string_view name) const;
    // --- the statistics panel (army editing, and new animals)
    // Fills the panel with the animal, sliding it in first when it is out.
    void ShowStatistics(AnimalBody* body, AnimalHead* head, OprationAnimalState state);
    // Slides it in (further for a new animal) and focuses its add or keep button.
    void OpenStatisticsPanel(bool isGain);
    // Slides it out, the remove-from-army box with it when asked; no row is pressed any more.
    void CloseStatisticsPanel(bool hideRemoveBox = true);
    // Out at once.
    void ResetStatisticsPanel();

    // --- army editing's operations, for the buttons and the camera (nothing outside that menu)
    void PlaceSelectedAnimal();
    void OpenRemoveFromArmyBox(AnimalBody* unit);
    void ConfirmRemove();
    void CloseUndeployWindow();
    void StatisticMenuSell();
    ArmyEditingScreen* armyEditing() const;
    SandboxScreen* sandbox() const;
    // The deployed unit offered for removal, or null.
    AnimalBody* currentAnimalBody() const;

    // A battle may start from here: the saved deployment holds a unit; otherwise the player is told.
    static bool CheckArmyForBattle();

    // --- the experiments menu's operations, for its buttons (nothing outside that menu)
    ExperimentsScreen* experiments() const;
    void NextExperimentItem();
    void PreviousExperimentItem();
    void MixSelected();

    // --- ordering an animal and the answer about a new one (MenuGuiOrder.cpp)
    static constexpr int32_t kOrderPrice = 50;
    static constexpr int32_t kOrderLeast = 5;  // the balance an order needs
    void OpenConfiurmBuyAnimal();
    void DeclineBuyRandomAnimal();
    void ConfirmBuyRandomAnimal();
    // Delivers the species (the box cut-scene, then the sell-or-keep question); -1 draws one by
    // rarity and charges for it. Dropped while busy.
    void ShowGetAnimalUI(int32_t species);
    Routine GetAnimalRoutine(int32_t species);
    // The statistics panel shows the new animal until the player keeps or sells it.
    Routine AskSellOrKeepRoutine(int32_t body, int32_t head, OprationAnimalState state);
    // What the answer does: a kept animal joins the owned ones, a sold one pays its price; either
    // way the progress is saved before the routine ends.
    Routine SettleNewAnimal(int32_t body, int32_t head);
    // The statistics panel's keep button (nothing during army editing).
    void StatisticMenuKeep();
    // Each species weighs 6 - its rarity; the first species whose running sum of weights exceeds
    // `r` (0 <= r < TotalWeight) is drawn; -1 when r lies outside.
    static int32_t TotalWeight(const std::vector<int32_t>& rarities);
    static int32_t PickByWeight(const std::vector<int32_t>& rarities, int32_t r);
    // The catalogue's species drawn so, with the total weight logged.
    static int32_t DrawRandomSpecies();

    // --- the progress screen, an overlay that leaves the menu state alone
    void OpenProgressesMenu();
    void CloseProgressesMenu();

    // --- what the lower layers ask through HeadquartersLink
    void SetMenuEnabled(bool enabled);
    void SetLoading(bool loading);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    MenuScreen* ScreenFor(menuGUIType type) const;
    Routine Transition(Ref<MenuScreen> screen);
    Routine OpenMainMenuRoutine();
    Routine QuitRoutine();

    HeadquartersLink* link_ = nullptr;   // what this controller provides to the World
    SandboxMenu* sandboxMenu_ = nullptr; // the same, for the custom levels' entries
    bool multiplayerShownBeforeLoading_ = false;
    // UI units above the screen's bottom kept free of the message feed: the Back buttons' top and a gap.
    static constexpr float kFeedClearance = 85.0f;
    Ref<RectTransform> canvas_;
};

}  // namespace bw
