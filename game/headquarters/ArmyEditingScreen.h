// The army editing menu: the list of owned animals not yet deployed, adding one to the garage
// within the weight limit, taking a deployed unit back out through the remove-from-army box,
// selling a copy for SP, and arranging the garage in a formation. The deployment is stored when the
// menu closes; a sale saves at once. Every operation obeys the menus' busy flag.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/headquarters/MenuScreen.h"

#include <cstdint>
#include <vector>

namespace bw {

class AnimalBody;
class AnimalHead;
class AnimalScrollViewItem;
class Dropdown;
class Text;

class ArmyEditingScreen : public MenuScreen {
public:
    ArmyEditingScreen() { type = menuGUIType::editArmyMenu; }
    ArmyEditingScreen(const ArmyEditingScreen&) = default;

    // Rows stand 65 apart from 40 below the top of the list's content.
    static constexpr float kRowStep = 65.0f;
    static constexpr float kRowTop = 40.0f;
    static constexpr float kRowOut = 110.0f;  // where a row waits, right of its place

    // --- authored by the scene's builder (children of the panel by index: 0 back, 1 remove box,
    // 2 the list, 3 formation selector, 4 and 5 two widgets that slide with the menu)
    Ref<RectTransform> scrollView;
    Ref<RectTransform> content;  // the rows' parent
    float scrollViewFinalPos = -62.0f;
    Ref<AnimalScrollViewItem> animalScrollViewItem;  // the row template
    Ref<RectTransform> backWidget;
    Ref<RectTransform> removeBox;
    Ref<Text> removeText;
    Ref<GameObject> removeConfirm;  // focused while the box is up
    Ref<Dropdown> formation;
    Ref<RectTransform> widget4;
    Ref<RectTransform> widget5;

    // The live menu's screen, or null.
    static ArmyEditingScreen* Live();

    Routine OpenSteps(MenuGui& gui) override;
    Routine CloseSteps(MenuGui& gui) override;

    // --- the player's operations (each dropped while the menus are busy)
    // Adds the row last pressed to the army, or tells the player the army would be too heavy.
    void PlaceSelectedAnimal();
    // The unit standing in the garage is offered for removal.
    void OpenRemoveFromArmyBox(AnimalBody* unit);
    void ConfirmRemove();
    void CloseUndeployWindow();
    // Sells one copy of the animal the statistics panel shows (at least 4 owned copies in all).
    void StatisticMenuSell();
    // Arranges the placed units in the chosen formation (0, the custom one, leaves them).
    void UpdateAutoFormation(int formationIndex);

    // --- the pieces
    void TakeFromInventory(AnimalBody* body, AnimalHead* head);
    Routine TakeFromInventoryRoutine(Ref<AnimalBody> body, Ref<AnimalHead> head, bool lock);
    Routine HideRemoveBoxRoutine();
    Routine ReturnToInventoryRoutine(Ref<AnimalBody> body, Ref<AnimalHead> head);
    Routine SellSelectedRoutine();
    Routine RaiseWeightUpdatedAfter(float seconds);
    void HideRemoveBox();

    // The rows in list order.
    const std::vector<Ref<AnimalScrollViewItem>>& rows() const { return rows_; }
    AnimalBody* currentAnimalBody() const;

private:
    MenuGui* Gui() const;
    AnimalScrollViewItem* AddRow(AnimalBody* body, AnimalHead* head, int32_t count, int32_t index);
    void ClearRows();
    void SetContentHeight();
    // After a row went: focus on the first row, else the way back.
    void KeepFocus();

    std::vector<Ref<AnimalScrollViewItem>> rows_;
    Ref<AnimalBody> currentAnimalBody_;  // the deployed unit offered for removal
    Coroutine removeBoxSlide_;            // the box's running slide, up or away
    void SlideRemoveBox(MenuGui& gui, Routine slide);
};

}  // namespace bw
