/*
 * Runs the mixing menu as coroutines started on the live MenuGui. Opening fills the list of pure
 * animals, and the arrows or a pressed row change the stage; each stage change is followed by
 * AfterStageChange, which brings in either the list or the mix button. selectorShown tells whether
 * the list is wanted, so moving between the two slots does not refill it. Menus().menuBusy is the
 * shared lock: it is taken while closing or mixing, and the arrows and the mix button do nothing
 * while it is set.
 */
#include "game/headquarters/ExperimentsScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/headquarters/FusionItem.h"
#include "game/headquarters/MainMenuCamera.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/MixMachine.h"
#include "game/headquarters/PanelSlide.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SavedSettings.h"

#include <cmath>
#include <string>

namespace bw {

namespace {
constexpr float kSlide = 0.2f;
// Longer than the 0.2 s slide of the selector, so the panel is in place before the first row
// arrives.
constexpr float kListPause = 0.3f;
constexpr float kRowPause = 0.1f;
constexpr float kAfterCutScene = 0.5f;
constexpr float kRowOut = -150.0f;
const Vector2 kFusionHidden(0.0f, -55.0f);
const Vector2 kFusionShown(0.0f, 60.0f);
const Vector2 kSelectorLow(-160.0f, -150.0f);
const Vector2 kSelectorShown(-160.0f, 150.0f);
const Vector2 kSelectorHidden(-160.0f, -200.0f);
// Each arrow and the way back rest this far outside the screen's edge and come in as far.
constexpr float kNextOut = 35.0f;
constexpr float kBackOut = -70.0f;

// Keeps the widget's authored height, so a slide built from two such points is purely horizontal;
// a missing widget gives height 0 instead of a null access.
Vector2 AtX(const Ref<RectTransform>& widget, float x) {
    return Vector2(x, widget ? widget->anchoredPosition().y : 0.0f);
}

// Without loaded game data the balance counts as 0, which makes MixSelected refuse.
int32_t Balance() { return PersistenData::gameData ? PersistenData::gameData->SP : 0; }

// A parent is pure, so the same number is passed for both halves. A failed removal is logged and
// does not stop the mix.
void RemoveParent(int32_t species) {
    if (!PersistenData::RemoveAnimalData(species, species))
        Debug::LogWarning("Problem removing animal with ID " + std::to_string(species));
}
}  // namespace

// The cast gives null for an empty slot as well as for a screen of another type, so callers need a
// single test.
ExperimentsScreen* ExperimentsScreen::Live() {
    MenuGui* gui = MenuGui::instance();
    if (!gui) return nullptr;
    return dynamic_cast<ExperimentsScreen*>(gui->screens[static_cast<size_t>(menuGUIType::experimentsMenu)].get());
}

MenuGui* ExperimentsScreen::Gui() const { return MenuGui::instance(); }

// The stage is kept even when no camera is live; with one, both hold the same state, which is why
// changes go through here rather than straight to the field.
void ExperimentsScreen::SetStage(AnimalBuyMixStateType to) {
    stage = to;
    if (MainMenuCamera* camera = MainMenuCamera::instance()) camera->SetState(to);
}

// ---------------------------------------------------------------- opening and closing

Routine ExperimentsScreen::OpenSteps(MenuGui& gui) {
    if (panel) panel->SetActive(true);
    Menus()._menuGUIType = type;
    SetStage(AnimalBuyMixStateType::mixMachine1);
    // Placed without a slide, so the mix button starts out of view whatever position an earlier
    // visit left it in.
    if (fusion) fusion->SetAnchoredPosition(kFusionHidden);
    if (focus) gui.StartCoroutine(gui.SelectAfterDelay(focus, 0.0f));
    gui.StartCoroutine(FillFusionListRoutine());
    gui.StartCoroutine(DoPanelSlide(next, AtX(next, kNextOut), AtX(next, -kNextOut), kSlide));
    gui.StartCoroutine(DoPanelSlide(previous, AtX(previous, -kNextOut), AtX(previous, kNextOut), kSlide));
    // The four button slides last the same 0.2 s, so awaiting this one covers the arrows too. The
    // list fill is not awaited: its rows keep arriving after the menu counts as open.
    co_await gui.StartCoroutine(DoPanelSlide(backWidget, AtX(backWidget, kBackOut), AtX(backWidget, -kBackOut), kSlide));
}

Routine ExperimentsScreen::SlideButtonsOut() {
    MenuGui* gui = Gui();
    if (!gui) co_return;
    gui->StartCoroutine(DoPanelSlide(next, AtX(next, kNextOut), kSlide));
    gui->StartCoroutine(DoPanelSlide(previous, AtX(previous, -kNextOut), kSlide));
    gui->StartCoroutine(DoPanelSlide(fusion, kFusionHidden, kSlide));
    co_await gui->StartCoroutine(DoPanelSlide(backWidget, AtX(backWidget, kBackOut), kSlide));
}

Routine ExperimentsScreen::CloseSteps(MenuGui& gui) {
    // Locked before the first wait, so an arrow or the mix button pressed during the slides cannot
    // change the stage again.
    Menus().menuBusy = true;
    CTools::PlayOneShotbackward();
    if (MixMachine* machine = MixMachine::instance()) machine->DestryAllAnimalBodyToMix();
    SetStage(AnimalBuyMixStateType::garage);
    // Switched off here; AfterStageChange switches it on again when the output stage is reached.
    if (fusion) fusion->gameObject()->SetActive(false);
    gui.StartCoroutine(HideSelectorRoutine());
    co_await SlideButtonsOut();
    gui.CloseAllMenus();
    Menus().menuBusy = false;
}

// ---------------------------------------------------------------- the list

void ExperimentsScreen::ClearRows() {
    for (const Ref<FusionItem>& row : rows_)
        if (row) Object::Destroy(row->gameObject());
    rows_.clear();
}

Routine ExperimentsScreen::FillFusionListRoutine() {
    // Set before the first wait, so a stage change during the pause finds the list already wanted
    // and does not start a second fill.
    selectorShown = true;
    MenuGui* gui = Gui();
    if (selector) {
        selector->gameObject()->SetActive(true);
        if (gui) gui->StartCoroutine(DoPanelSlide(selector, kSelectorLow, kSelectorShown, kSlide));
    }
    ClearRows();
    co_await WaitForSeconds(kListPause);
    if (!fusionScrollView || !fusionScrollViewItem) co_return;
    // With the default step of -62 the first row stands at trunc(-31) - 2 = -33 and the following
    // ones at -95, -157 and so on downwards.
    const float step = std::trunc(fusionScrollViewFinalPos);
    float h = std::trunc(fusionScrollViewFinalPos * 0.5f) - 2.0f;
    // A copy: the owned list may change while the rows come in.
    const std::vector<AnimalInfoData> owned = PersistenData::myAnimals;
    for (const AnimalInfoData& record : owned) {
        // Fused animals, whose body and head differ, cannot be parents and are left out.
        if (record.bodyID() != record.headID()) continue;
        AnimalBody* body = CTools::GetAnimalBody(record.bodyID());
        if (!body) continue;
        // Copies already in the machine are not offered twice: with two owned and one in a slot,
        // the row shows 1.
        const int32_t offered = record._count - MixMachine::CountInMachine(body);
        for (const Ref<FusionItem>& row : rows_)
            if (row && row->IsSpecies(body->animal)) {
                Debug::LogWarning(
                    "E' molto strano che il programma sia finito qui, perchè significa che la lista degli animali, che "
                    "ricordo funzionare con un record per ogni animale + il numero di animali di quel tipo, evidentemente "
                    "ha due record dello stesso animale, che sarebbe " +
                    Language::GetAnimalName(body->animal));
                row->AddQuantity(offered);
            }
        if (!fusionScrollView) co_return;  // the menu went meanwhile
        FusionItem* row = Instantiate(fusionScrollViewItem.get(), fusionScrollView->transform());
        if (!row) continue;
        // Setup refuses when no copy is left, for example one owned and that one in a slot. The
        // row is dropped before h moves on, so the list shows no gap.
        if (!row->Setup(body, offered)) {
            Object::Destroy(row->gameObject());
            continue;
        }
        if (row->button)
            row->button->onClick.AddListener([r = Ref<FusionItem>(row)] {
                if (r) r->pressButton();
            });
        // Reached only while a further copy is left over: the row stays visible with its count but
        // cannot be picked for the other slot.
        if (MixMachine::IsInMachine(body)) row->SetUnavailable();
        rows_.emplace_back(row);
        // The step is negative, so the minus makes the height positive: three rows give 186. It is
        // set before the slide, so the parent already has room for the new row.
        fusionScrollView->SetSizeDelta(
            Vector2(fusionScrollView->sizeDelta().x, -(fusionScrollViewFinalPos * static_cast<float>(rows_.size()))));
        if (gui) gui->StartCoroutine(DoPanelSlide(RectTransform::Of(row->gameObject()), Vector2(kRowOut, h), Vector2(0.0f, h), kSlide));
        h += step;
        co_await WaitForSeconds(kRowPause);
    }
}

Routine ExperimentsScreen::HideSelectorRoutine() {
    // Cleared at once, not after the slide, so a stage change in the meantime knows it has to fill
    // the list again.
    selectorShown = false;
    if (!selector) co_return;
    co_await DoPanelSlide(selector, kSelectorHidden, kSlide);
    // The panel may have been destroyed during the slide, hence the second test.
    if (selector && !somethingIsMoving()) selector->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- the stages

void ExperimentsScreen::AfterStageChange() {
    MenuGui* gui = Gui();
    if (!gui) return;
    if (stage == AnimalBuyMixStateType::mixMachineOutput) {
        gui->StartCoroutine(HideSelectorRoutine());
        if (fusion) {
            fusion->gameObject()->SetActive(true);
            gui->StartCoroutine(DoPanelSlide(fusion, kFusionShown, kSlide));
        }
        return;
    }
    // After a pick the selector has been hidden, so this refills the list with the new counts and
    // greyed species. An arrow from one slot to the other finds it shown and leaves it alone.
    if (!selectorShown) gui->StartCoroutine(FillFusionListRoutine());
    if (fusion) gui->StartCoroutine(DoPanelSlide(fusion, kFusionHidden, kSlide));
}

void ExperimentsScreen::NextExperimentItem() {
    if (Menus().menuBusy) {
        Debug::Log("mutex locked");
        return;
    }
    CTools::PlayOneShotforward();
    switch (stage) {
        case AnimalBuyMixStateType::mixMachine1: SetStage(AnimalBuyMixStateType::mixMachine2); break;
        case AnimalBuyMixStateType::mixMachine2: SetStage(AnimalBuyMixStateType::mixMachineOutput); break;
        // From the output stage the round starts again at the first slot.
        default: SetStage(AnimalBuyMixStateType::mixMachine1); break;
    }
    AfterStageChange();
}

void ExperimentsScreen::PreviousExperimentItem() {
    if (Menus().menuBusy) return;
    CTools::PlayOneShotforward();
    switch (stage) {
        case AnimalBuyMixStateType::mixMachine1: SetStage(AnimalBuyMixStateType::mixMachineOutput); break;
        case AnimalBuyMixStateType::mixMachine2: SetStage(AnimalBuyMixStateType::mixMachine1); break;
        // Going back from the output stage leads to the second slot, the reverse of the order in
        // NextExperimentItem.
        default: SetStage(AnimalBuyMixStateType::mixMachine2); break;
    }
    AfterStageChange();
}

// ---------------------------------------------------------------- the mix

Animal ExperimentsScreen::MixResult(int32_t first, int32_t second, int32_t r) {
    // The body comes first in the pair. With species 3 and 7 in the slots, a draw of 51 gives body
    // 7 and head 3, while 50 gives body 3 and head 7.
    return r > 50 ? Animal{second, first} : Animal{first, second};
}

void ExperimentsScreen::MixSelected() {
    CTools::CallHostMethod("ADShowTable");
    Debug::Log("点击融合");
    MenuGui* gui = Gui();
    // The lock also stops a second press from starting another mix while one is running.
    if (Menus().menuBusy || !gui) return;
    // The mix needs only a few SP; the charge may then empty the balance.
    if (Balance() < kMixLeast) {
        CTools::AddMessColor(Language::NeedTwoSpMessage(), Color::red);
        return;
    }
    gui->StartCoroutine(MixRoutine());
}

Routine ExperimentsScreen::MixRoutine() {
    // Held as Refs because the routine spans several waits in which either may be destroyed; they
    // are tested again after the clip.
    Ref<MixMachine> machine = MixMachine::instance();
    Ref<MenuGui> gui = Gui();
    // Checked before the lock is taken, so this early return leaves the menu usable.
    if (!machine || !gui || !MixMachine::GetAnimalBody1() || !MixMachine::GetAnimalBody()) {
        Debug::LogWarning("Cannot mix if no 2 animals has been selected!");
        CTools::AddMessColor(Language::MixNeedsTwoMessage(), Color::white);
        co_return;
    }
    Menus().menuBusy = true;
    CTools::PlayOneShotforward();
    CTools::ShowCutScene();
    gui->StartCoroutine(HideSelectorRoutine());
    co_await SlideButtonsOut();

    // The species are copied to plain numbers before the parents are removed, so the later steps
    // do not depend on what the slots hold.
    const auto first = static_cast<int32_t>(MixMachine::GetAnimalBody1()->animal);
    const auto second = static_cast<int32_t>(MixMachine::GetAnimalBody()->animal);
    const Animal mixed = MixResult(first, second, Random::Range(0, 100));
    const int32_t body = mixed.bodyID;
    const int32_t head = mixed.headID;
    // The price and both parents go before the clip and the question, so selling or keeping the
    // new animal does not change what the mix costs.
    PersistenData::AddSPMoneyCount(-kMixPrice);
    // Head and body are the two slot species in either order, so each parent is removed once
    // whichever way the draw fell; two of one species lose two copies.
    RemoveParent(head);
    RemoveParent(body);
    CTools::AddMessColor(std::to_string(kMixPrice) + " SP " + Language::HasBeenRemovedText(), Color::white);

    Ref<AnimalBody> unit = CTools::MegerAnimal(body, head);
    // The unit is handed to the machine before DoMixAnimal starts. If none could be built this is
    // skipped, and the clip is awaited with a null unit.
    if (unit) machine->InitNewAnimalObject(unit->gameObject());
    // A parent used up may have stood in the army: the garage shows what is left of it.
    if (PersistenData::settings && PersistenData::settings->TrimDeployedArmy())
        if (AnimalPlacerGarage* garage = AnimalPlacerGarage::instance()) {
            // With nothing owned the garage would offer a first army over the cut-scene.
            if (PersistenData::myAnimals.empty())
                garage->ClearPlacedUnits();
            else
                garage->PlaceArmies();
        }
    if (machine) co_await machine->DoMixAnimal(unit);
    if (!gui) co_return;
    CTools::HideCutScene();
    co_await WaitForSeconds(kAfterCutScene);
    // Both steps are awaited in turn: the new animal is settled only after the question has ended,
    // and the menus stay locked until then.
    co_await gui->AskSellOrKeepRoutine(body, head, OprationAnimalState::gainAnimal);
    co_await gui->SettleNewAnimal(body, head);
    if (machine) machine->PlayMixMachine_OutPutAnim();
    gui->CloseAllMenus();
    SetStage(AnimalBuyMixStateType::garage);
    // Released only after the menus are closed and the camera is sent back to the garage, just
    // before the main menu opens.
    Menus().menuBusy = false;
    gui->OpenMainMenu();
}

}  // namespace bw
