/*
 * Runs the army editing menu as coroutines over the row list rows_. Opening builds rows for owned
 * animals with undeployed copies; placing a unit takes a copy from its row, taking a unit out
 * gives one back, and selling removes an owned copy for money. Changes end by raising
 * "WeightUpdated" where the weight may differ, which recolours the rows and the gauge. menuBusy is
 * the shared lock: placing, confirming a removal and selling turn back while it is set, so a
 * routine that sets it must also clear it. A row's height on screen follows from its index in
 * rows_.
 */
#include "game/headquarters/ArmyEditingScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/core/EventManager.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/headquarters/AnimalScrollViewItem.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/PanelSlide.h"
#include "game/localization/Language.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/persistence/PersistenData.h"

#include <algorithm>
#include <string>
#include <utility>

namespace bw {

namespace {
constexpr float kSlideTime = 0.25f;
constexpr float kRowSlide = 0.2f;
constexpr float kListSlide = 0.15f;
constexpr float kRowPause = 0.1f;
constexpr float kWeightDelay = 0.2f;
// Counted over all owned animals together: two copies of one and one of another make 3, and the
// sale is refused.
constexpr int kFewestToSell = 4;
constexpr const char* kWeightUpdated = "WeightUpdated";
const Vector2 kRemoveBoxHidden(0.0f, -65.0f);
const Vector2 kRemoveBoxShown(0.0f, 80.0f);
const Vector2 kListHidden(-40.0f, 0.0f);

// The slide's end points on one axis; the other coordinate stays where the widget is.
Coroutine SlideX(MenuGui& gui, const Ref<RectTransform>& widget, float from, float to, float seconds) {
    // A missing widget gives an empty Coroutine, so a layout without it still opens and closes.
    if (!widget) return {};
    const float y = widget->anchoredPosition().y;
    return gui.StartCoroutine(DoPanelSlide(widget, Vector2(from, y), Vector2(to, y), seconds));
}
Coroutine SlideY(MenuGui& gui, const Ref<RectTransform>& widget, float from, float to, float seconds) {
    if (!widget) return {};
    const float x = widget->anchoredPosition().x;
    return gui.StartCoroutine(DoPanelSlide(widget, Vector2(x, from), Vector2(x, to), seconds));
}

// Positions go down as negative y: row 0 lies kRowTop below the edge and each later row kRowStep
// further down.
float RowY(size_t index) { return -ArmyEditingScreen::kRowTop - ArmyEditingScreen::kRowStep * static_cast<float>(index); }

int32_t TotalOwnedCopies() {
    int32_t total = 0;
    for (const AnimalInfoData& owned : PersistenData::myAnimals) total += owned._count;
    return total;
}

// The position of the animal's record in the owned list; 0 when it is not there.
int32_t IndexOfOwned(animalName body, animalName head) {
    for (size_t i = 0; i < PersistenData::myAnimals.size(); ++i)
        if (PersistenData::myAnimals[i].bodyID() == static_cast<int32_t>(body) &&
            PersistenData::myAnimals[i].headID() == static_cast<int32_t>(head))
            return static_cast<int32_t>(i);
    return 0;
}
}  // namespace

ArmyEditingScreen* ArmyEditingScreen::Live() {
    MenuGui* gui = MenuGui::instance();
    if (!gui) return nullptr;
    // The cast gives null when the slot holds another kind of screen or none, so callers must
    // check the result.
    return dynamic_cast<ArmyEditingScreen*>(gui->screens[static_cast<size_t>(menuGUIType::editArmyMenu)].get());
}

AnimalBody* ArmyEditingScreen::currentAnimalBody() const { return currentAnimalBody_.get(); }

MenuGui* ArmyEditingScreen::Gui() const { return MenuGui::instance(); }

// ---------------------------------------------------------------- opening and closing

Routine ArmyEditingScreen::OpenSteps(MenuGui& gui) {
    if (panel) panel->SetActive(true);
    Menus()._menuGUIType = menuGUIType::editArmyMenu;
    AnimalPlacerGarage::ResetPlacedUnits();
    gui.ResetStatisticsPanel();
    if (removeBox) {
        // Put below the edge while inactive, so the first offer slides up from there.
        removeBox->SetAnchoredPosition(kRemoveBoxHidden);
        removeBox->gameObject()->SetActive(false);
    }
    ClearRows();

    if (formation) {
        std::vector<Dropdown::OptionData> options;
        for (int i = 0; i < ArmyPlaceTypeCount; ++i) options.push_back({Language::GetFormationName(i), nullptr});
        formation->SetOptions(std::move(options));
        // Without loaded settings the dropdown shows the custom formation.
        const ArmyPlaceType saved = PersistenData::settings ? PersistenData::settings->armyDeployment() : ArmyPlaceType::custom;
        // Set without notifying, so that showing the saved choice is not taken for a new pick by
        // the player.
        formation->SetValueWithoutNotify(static_cast<int>(saved));
        formation->RefreshShownValue();
    }

    // These four slides are started but not awaited, so they run side by side; only the list's
    // slide below holds up the rows.
    SlideX(gui, formation ? Ref<RectTransform>(RectTransform::Of(formation->gameObject())) : nullptr, -90.0f, 100.0f, kSlideTime);
    SlideY(gui, widget4, 45.0f, -35.0f, kSlideTime);
    SlideY(gui, widget5, -20.0f, 15.0f, kSlideTime);
    SlideX(gui, backWidget, -70.0f, 70.0f, kSlideTime);
    if (scrollView)
        co_await gui.StartCoroutine(DoPanelSlide(scrollView, kListHidden, Vector2(scrollViewFinalPos, 0.0f), kListSlide));

    // A copy, because the loop pauses between rows and the owned list could change during a pause,
    // which would upset the index and the references into it.
    const std::vector<AnimalInfoData> owned = PersistenData::myAnimals;
    for (size_t k = 0; k < owned.size(); ++k) {
        // Animals with no free copy get no row, yet k still counts them. If the second of three is
        // fully deployed, rows_ has two rows whose listIndex values are 0 and 2, so listIndex must
        // not be used to index rows_.
        const int32_t available = AnimalPlacer::GetUndeployedCount(owned[k].bodyID(), owned[k].headID());
        if (available < 1) continue;
        AnimalScrollViewItem* row = AddRow(CTools::GetAnimalBody(owned[k].bodyID()), CTools::GetAnimalHead(owned[k].headID()),
                                           available, static_cast<int32_t>(k));
        if (!row) continue;
        // AddRow has already appended the row, so its own index is the size less one.
        const float y = RowY(rows_.size() - 1);
        gui.StartCoroutine(DoPanelSlide(RectTransform::Of(row->gameObject()), Vector2(kRowOut, y), Vector2(0.0f, y), kRowSlide));
        co_await WaitForSeconds(kRowPause);
    }
    // Raised once after the last row is in, so the gauge and the rows are brought up to date
    // together.
    EventManager::InvokByMethodName(kWeightUpdated);
    // Keyboard and gamepad start on the list (on the way back when it is empty).
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(nullptr);
    // With the selection cleared just before, this picks the first usable row instead of keeping a
    // widget that is still active from the previous menu.
    KeepFocus();
}

Routine ArmyEditingScreen::CloseSteps(MenuGui& gui) {
    // Held until the menus are closed, so no animal can be placed or sold while the rows slide
    // away.
    Menus().menuBusy = true;
    CTools::PlayOneShotbackward();
    gui.CloseStatisticsPanel(true);
    // The deployment is saved before CloseAllMenus ends the editing state.
    AnimalPlacerGarage::SaveGarageDeployment();
    SlideX(gui, formation ? Ref<RectTransform>(RectTransform::Of(formation->gameObject())) : nullptr, 100.0f, -90.0f, kSlideTime);
    SlideY(gui, widget4, -35.0f, 35.0f, kSlideTime);
    SlideY(gui, widget5, 15.0f, -20.0f, kSlideTime);
    if (backWidget) gui.StartCoroutine(DoPanelSlide(backWidget, Vector2(-70.0f, backWidget->anchoredPosition().y), kRowSlide));
    for (const Ref<AnimalScrollViewItem>& row : rows_) {
        if (!row) continue;
        RectTransform* at = RectTransform::Of(row->gameObject());
        gui.StartCoroutine(DoPanelSlide(at, Vector2(kRowOut, at->anchoredPosition().y), kRowSlide));
    }
    // This is the wait that lets the other slides finish: the rows take 0.2 s and the list 0.25 s.
    // Without a list the menus close at once.
    if (scrollView) co_await gui.StartCoroutine(DoPanelSlide(scrollView, kListHidden, kSlideTime));
    gui.CloseAllMenus();
    Menus().menuBusy = false;
}

// ---------------------------------------------------------------- rows

AnimalScrollViewItem* ArmyEditingScreen::AddRow(AnimalBody* body, AnimalHead* head, int32_t count, int32_t index) {
    // A null result means no row was added and rows_ is unchanged; callers must not compute a
    // position from it.
    if (!animalScrollViewItem || !content || !body || !head) return nullptr;
    AnimalScrollViewItem* row = Instantiate(animalScrollViewItem.get(), content->transform());
    if (!row) return nullptr;
    row->gameObject()->SetActive(true);
    row->Setup(body, head, count, index);
    // Runs before the push_back, so the current size is the new row's index. The row starts out at
    // the side, and the caller slides it in.
    RectTransform::Of(row->gameObject())->SetAnchoredPosition(Vector2(kRowOut, RowY(rows_.size())));
    // The handler holds a Ref and tests it, so a press that arrives after the row is gone does
    // nothing.
    if (row->button)
        row->button->onClick.AddListener([r = Ref<AnimalScrollViewItem>(row)] {
            if (r) r->pressButton();
        });
    rows_.push_back(row);
    SetContentHeight();
    return row;
}

void ArmyEditingScreen::ClearRows() {
    for (const Ref<AnimalScrollViewItem>& row : rows_)
        if (row) Object::Destroy(row->gameObject());
    rows_.clear();
    // Rows a layout may have left in the content go too.
    if (content)
        for (int i = 0; i < content->transform()->childCount(); ++i) Object::Destroy(content->transform()->GetChild(i)->gameObject());
    // With rows_ empty the content shrinks to kRowTop, which takes away the old scroll range.
    SetContentHeight();
}

void ArmyEditingScreen::SetContentHeight() {
    if (!content) return;
    content->SetSizeDelta(Vector2(content->sizeDelta().x, kRowStep * static_cast<float>(rows_.size()) + kRowTop));
}

void ArmyEditingScreen::KeepFocus() {
    EventSystem* events = EventSystem::current();
    if (!events || !MenuGui::editingArmy()) return;
    GameObject* selected = events->currentSelectedGameObject();
    // A selection that is still visible is left alone, so this can be called after any change
    // without pulling the focus away from the player.
    if (selected && selected->activeInHierarchy()) return;
    for (const Ref<AnimalScrollViewItem>& row : rows_)
        if (row && row->button) {
            events->SetSelectedGameObject(row->gameObject());
            return;
        }
    // Reached when no row has a button, for instance when all the copies are deployed.
    if (back) events->SetSelectedGameObject(back->gameObject());
}

// ---------------------------------------------------------------- adding

void ArmyEditingScreen::PlaceSelectedAnimal() {
    if (Menus().menuBusy) return;
    AnimalScrollViewItem* row = AnimalScrollViewItem::lastHitted();
    if (!row) return;
    MenuGui* gui = Gui();
    if (!gui) return;
    CTools::PlayOneShotforward();
    CTools::CallHostMethod("ADShowTable");
    Debug::Log("加入军团");
    // Tested before anything is spawned, so a refused animal leaves the garage, the row's count
    // and the weight as they were.
    if (!row->FitsWeightLimit()) {
        CTools::AddMessColor(Language::ArmyTooHeavyMessage(), Color::red);
        return;
    }
    const Vector3 at = AnimalPlacerGarage::GetRandomPosInLimit();
    Vector3 home = at;
    // The spawn takes a position relative to the placement anchor. With an unturned, unscaled
    // anchor at (10, 0, 0), a spot at (12, 0, 3) becomes (2, 0, 3). Without a garage the world
    // position is passed on as it is.
    if (AnimalPlacerGarage* garage = AnimalPlacerGarage::instance()) home = garage->GetPlacementAnchor()->InverseTransformPoint(at);
    AnimalBody* unit = AnimalPlacerGarage::SpawnInGarage(static_cast<int32_t>(row->bodySpecies()),
                                                         static_cast<int32_t>(row->headSpecies()), home);
    if (unit) {
        // The unit is then set to the world position that was picked, while the relative one has
        // gone to the spawn call.
        unit->transform()->SetPosition(at);
        // A copy leaves the list only when a unit really appeared; a failed spawn costs the player
        // nothing.
        TakeFromInventory(row->body.get(), row->head.get());
    }
    gui->StartCoroutine(RaiseWeightUpdatedAfter(kWeightDelay));
}

void ArmyEditingScreen::TakeFromInventory(AnimalBody* body, AnimalHead* head) {
    MenuGui* gui = Gui();
    // Gives up instead of queueing when the menu is busy. The routine it starts takes the lock
    // itself.
    if (!gui || Menus().menuBusy) return;
    gui->StartCoroutine(TakeFromInventoryRoutine(body, head, true));
}

Routine ArmyEditingScreen::TakeFromInventoryRoutine(Ref<AnimalBody> body, Ref<AnimalHead> head, bool lock) {
    // With lock set, the routine waits for its turn and then owns menuBusy. A caller that already
    // holds it, as the sale does, must pass false, or this loop would wait for a flag that its own
    // caller has yet to clear.
    if (lock) {
        while (Menus().menuBusy) co_await WaitForFixedUpdate();
        Menus().menuBusy = true;
    }
    Ref<MenuGui> gui = Gui();
    const animalName bodySpecies = body ? body->animal : animalName::unknown;
    const animalName headSpecies = head ? head->animal : animalName::unknown;
    for (size_t i = 0; gui && i < rows_.size(); ++i) {
        // A Ref of its own, not a reference into rows_: the list may change during the slide
        // below, which would leave a reference dangling.
        Ref<AnimalScrollViewItem> row = rows_[i];
        if (!row || row->bodySpecies() != bodySpecies || row->headSpecies() != headSpecies) continue;
        row->DecrementCount();
        // With copies left the row stays and only its number changes: a count of 3 becomes 2 and
        // the work ends here. At 1 it becomes 0 and the row is taken away.
        if (row->_count > 0) break;
        RectTransform* at = RectTransform::Of(row->gameObject());
        co_await gui->StartCoroutine(DoPanelSlide(at, Vector2(kRowOut, at->anchoredPosition().y), kSlideTime));
        // The menu may have gone during the wait; leaving by break still reaches the unlock at the
        // end.
        if (!gui) break;
        if (row) Object::Destroy(row->gameObject());
        // The row is looked up again because i may no longer be its place after the wait. If it is
        // not found, next stays at the end and no row is moved.
        const auto gone = std::find_if(rows_.begin(), rows_.end(), [&](const Ref<AnimalScrollViewItem>& r) { return r.get() == row.get(); });
        size_t next = rows_.size();
        if (gone != rows_.end()) {
            // After the erase, next is the index of the first row that stood below, so the loop
            // further down moves those rows and leaves the ones above in place.
            next = static_cast<size_t>(gone - rows_.begin());
            rows_.erase(gone);
        }
        SetContentHeight();
        gui->CloseStatisticsPanel(true);
        for (size_t j = next; j < rows_.size(); ++j) {
            if (!rows_[j]) continue;
            RectTransform* below = RectTransform::Of(rows_[j]->gameObject());
            const Vector2 from = below->anchoredPosition();
            // Each of these rows moves up by one step, into the place RowY gives for its new
            // index.
            gui->StartCoroutine(DoPanelSlide(below, Vector2(0.0f, from.y + kRowStep), kSlideTime));
        }
        // The removed row may have held the focus, so a new selection is looked for once rows_ no
        // longer contains it.
        KeepFocus();
        break;
    }
    // Every way out of the loop comes here, including no matching row at all, so the lock is
    // released in this one place.
    if (lock) Menus().menuBusy = false;
}

// ---------------------------------------------------------------- taking a unit out

void ArmyEditingScreen::OpenRemoveFromArmyBox(AnimalBody* unit) {
    MenuGui* gui = Gui();
    if (!gui || !unit || !MenuGui::editingArmy()) return;
    // Remembered for ConfirmRemove, which takes no argument; a later offer for another unit
    // replaces it.
    currentAnimalBody_ = unit;
    CTools::PlayOneShotforward();
    gui->CloseStatisticsPanel(false);
    if (!removeBox) return;
    removeBox->gameObject()->SetActive(true);
    // The slide goes through the shared handle, so it cancels a hide still under way that would
    // switch the box off again.
    SlideRemoveBox(*gui, DoPanelSlide(removeBox, kRemoveBoxShown, kSlideTime));
    if (removeText) removeText->SetText(Language::GetRemoveFromArmyString(unit->GetAnimalName()));
    // Once it is up: the keyboard and gamepad focus leaves what is off the screen alone.
    if (removeConfirm) gui->StartCoroutine(gui->SelectAfterDelay(removeConfirm, kSlideTime));
}

void ArmyEditingScreen::ConfirmRemove() {
    MenuGui* gui = Gui();
    if (!gui || Menus().menuBusy) return;
    CTools::PlayOneShotforward();
    AnimalBody* unit = currentAnimalBody_.get();
    // The unit is looked up again at the moment of confirming. If it is no longer among the
    // deployed animals, nothing goes back to the list and the box simply closes.
    const DeployedAnimalInfo* placed = DeployedAnimalInfo::FindPlaced(CTools::deployedAnimals, unit);
    if (placed) {
        // The ids are read through placed before RemovePlacedUnit below, since placed belongs to
        // the deployed entry that call takes away. Swapping the two steps would read from a
        // removed entry.
        gui->StartCoroutine(
            ReturnToInventoryRoutine(CTools::GetAnimalBody(placed->_bodyID), CTools::GetAnimalHead(placed->_headID)));
        AnimalPlacerGarage::RemovePlacedUnit(unit);
    }
    currentAnimalBody_ = nullptr;
    HideRemoveBox();
    gui->StartCoroutine(RaiseWeightUpdatedAfter(kWeightDelay));
}

void ArmyEditingScreen::CloseUndeployWindow() {
    // The offer is withdrawn with its box.
    currentAnimalBody_ = nullptr;
    HideRemoveBox();
}

void ArmyEditingScreen::HideRemoveBox() {
    if (MenuGui* gui = Gui()) SlideRemoveBox(*gui, HideRemoveBoxRoutine());
}

// The latest request wins: a box offered again while it slides away stays up, and one hidden while
// it slides up goes.
void ArmyEditingScreen::SlideRemoveBox(MenuGui& gui, Routine slide) {
    // Showing and hiding share this one handle, so at most one slide moves the box at a time.
    gui.StopCoroutine(removeBoxSlide_);
    removeBoxSlide_ = gui.StartCoroutine(std::move(slide));
}

Routine ArmyEditingScreen::HideRemoveBoxRoutine() {
    Ref<RectTransform> box = removeBox;
    MenuGui* gui = Gui();
    if (!box || !gui) co_return;
    // Awaited inside this routine and not started as a coroutine of its own, so the handle covers
    // the slide and the steps after it.
    co_await DoPanelSlide(box, kRemoveBoxHidden, kSlideTime);
    // Happens after the slide, so the box stays visible on its way down. When a new offer stops
    // this routine earlier, the line is not reached and the box stays active.
    if (box) box->gameObject()->SetActive(false);
    // Must follow the deactivation: KeepFocus keeps an active selection, so called earlier it
    // would leave the focus on the box's confirm button.
    KeepFocus();
}

Routine ArmyEditingScreen::ReturnToInventoryRoutine(Ref<AnimalBody> body, Ref<AnimalHead> head) {
    if (!body || !head) co_return;
    for (const Ref<AnimalScrollViewItem>& row : rows_) {
        // The animal still has a row if other copies are undeployed, so its number just goes up: 2
        // becomes 3.
        if (row && row->bodySpecies() == body->animal && row->headSpecies() == head->animal) {
            row->IncrementCount();
            co_return;
        }
    }
    // The last free copy had taken its row with it, so a new one with a count of 1 is added at the
    // bottom, whatever the animal's place in the owned list. The index passed on is the one from
    // that list.
    AnimalScrollViewItem* row = AddRow(body.get(), head.get(), 1, IndexOfOwned(body->animal, head->animal));
    MenuGui* gui = Gui();
    if (!row || !gui) co_return;
    const float y = RowY(rows_.size() - 1);
    gui->StartCoroutine(DoPanelSlide(RectTransform::Of(row->gameObject()), Vector2(kRowOut, y), Vector2(0.0f, y), kRowSlide));
    co_await WaitForSeconds(kRowPause);
}

// ---------------------------------------------------------------- selling

void ArmyEditingScreen::StatisticMenuSell() {
    Debug::Log("出售");
    CTools::CallHostMethod("ADShowNative");
    if (TotalOwnedCopies() < kFewestToSell) {
        CTools::AddMessColor(Language::TooFewAnimalsMessage(), Color::white);
        return;
    }
    // Outside the editing menu nothing is sold here: the choice is left in _sellKeepState and the
    // call ends.
    if (!MenuGui::editingArmy()) {
        Menus()._sellKeepState = SellKeepState::sell;
        return;
    }
    MenuGui* gui = Gui();
    if (!gui || Menus().menuBusy) return;
    gui->StartCoroutine(SellSelectedRoutine());
}

Routine ArmyEditingScreen::SellSelectedRoutine() {
    // Set here and kept through the save and the row's removal, so a second press on sell is
    // turned away by StatisticMenuSell.
    Menus().menuBusy = true;
    CTools::PlayOneShotbackward();
    const int32_t body = Menus().animalToSellBody;
    const int32_t head = Menus().animalToSellHead;
    const bool owned = DeployedAnimalInfo::FindOwned(body, head) != nullptr;
    const std::string name = CTools::GetNewName(static_cast<animalName>(body), static_cast<animalName>(head));
    // The record is removed first and the money follows only on success, so a failed removal pays
    // nothing. An animal the player does not own falls through both branches to the unlock.
    if (owned && !PersistenData::RemoveAnimalData(body, head)) {
        CTools::AddMessColor("Error removing " + name + "!", Color::red);
    } else if (owned) {
        // Ten SP for each point of rarity: a rarity of 3 pays 30.
        const int32_t price = CTools::Getrarity(body, head) * 10;
        PersistenData::AddSPMoneyCount(price);
        CTools::AddMessColor(std::to_string(price) + " SP " + Language::HasBeenAddedText(), Color::white);
        // Saved after both the removal and the payment, so the stored data holds the two together.
        // Without a live store object the static save is used.
        if (PersistenData* store = PersistenData::instance())
            co_await store->SaveWithLoading(false);
        else
            PersistenData::SaveData();
        // Passes false because menuBusy is already held by this routine.
        co_await TakeFromInventoryRoutine(CTools::GetAnimalBody(body), CTools::GetAnimalHead(head), false);
    }
    Menus().menuBusy = false;
}

// ---------------------------------------------------------------- formations and weight

void ArmyEditingScreen::UpdateAutoFormation(int formationIndex) {
    // Index 0 and below leave the units where they stand; the other choices rearrange the whole
    // army.
    if (formationIndex <= 0) return;
    AnimalPlacerGarage* garage = AnimalPlacerGarage::instance();
    Transform* anchor = garage ? garage->GetPlacementAnchor() : nullptr;
    const int count = static_cast<int>(CTools::deployedAnimals.size());
    for (int i = 0; i < count; ++i) {
        DeployedAnimalInfo& placed = CTools::deployedAnimals[static_cast<size_t>(i)];
        // The offset depends on the unit's place in the deployed list and on the army's size, so
        // adding or removing a unit can change the spots of the others.
        const Vector3 p = AnimalPlacer::GetFormationOffset(static_cast<ArmyPlaceType>(formationIndex), i, count);
        // Kept relative to the anchor, while the unit itself gets the world position. An offset of
        // (2, 0, 0) from an unturned, unscaled anchor at (10, 0, 5) puts the unit at (12, 0, 5).
        placed._resetPosition = p;
        // An entry without a live unit still gets its new offset; only the move is skipped.
        if (AnimalBody* unit = placed._deployedAnimal.get()) {
            // Stopped before it is moved, so an earlier walk does not carry on from the new spot.
            unit->StopMoving();
            unit->transform()->SetPosition(anchor ? anchor->TransformPoint(p) : p);
        }
    }
}

Routine ArmyEditingScreen::RaiseWeightUpdatedAfter(float seconds) {
    // The event follows the change after a pause, so listeners count the deployed animals as they
    // are then, not at the moment of the button press.
    co_await WaitForSeconds(seconds);
    EventManager::InvokByMethodName(kWeightUpdated);
}

}  // namespace bw
