// Ordering an animal: the confirmation box, the draw by rarity and its charge, the delivery box's
// cut-scene, and the question whether to keep or sell the new animal (also asked after a mix).
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/headquarters/AnimalBox.h"
#include "game/headquarters/MainMenuCamera.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/PanelSlide.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"

#include <string>

namespace bw {

namespace {
constexpr float kBoxSlide = 0.25f;
constexpr float kAfterCutScene = 0.5f;
// Rarity 1 weighs 5 and rarity 5 weighs 1; a rarity of 6 would weigh nothing and could not be
// drawn.
constexpr int32_t kLightestWeight = 6;  // a species weighs this less its rarity
const Vector2 kBoxShown(0.0f, 55.0f);
const Vector2 kBoxAway(600.0f, 30.0f);

void SetCameraState(AnimalBuyMixStateType state) {
    if (MainMenuCamera* camera = MainMenuCamera::instance()) camera->SetState(state);
}

// No game data counts as 0 SP, so an order is then refused.
int32_t Balance() { return PersistenData::gameData ? PersistenData::gameData->SP : 0; }

// With a store the caller can wait for the save to end; without one SaveData is called directly
// and showLoading has no effect.
Routine Save(bool showLoading) {
    if (PersistenData* store = PersistenData::instance())
        co_await store->SaveWithLoading(showLoading);
    else
        PersistenData::SaveData();
}
}  // namespace

// ---------------------------------------------------------------- the confirmation box

void MenuGui::OpenConfiurmBuyAnimal() {
    CTools::PlayOneShotforward();
    if (boxConfirmNo) StartCoroutine(SelectAfterDelay(boxConfirmNo, 0.0f));
    if (boxConfirm) {
        boxConfirm->gameObject()->SetActive(true);
        StartCoroutine(DoPanelSlide(boxConfirm, kBoxShown, kBoxSlide));
    }
    CTools::CallHostMethod("ADShowTable");
    Debug::Log("购买动物");
}

void MenuGui::DeclineBuyRandomAnimal() {
    CTools::PlayOneShotbackward();
    if (!boxConfirm) return;
    StartCoroutine(DoPanelSlide(boxConfirm, kBoxAway, kBoxSlide));
    boxConfirm->gameObject()->SetActive(false);
}

void MenuGui::ConfirmBuyRandomAnimal() {
    if (menuBusy()) return;
    CTools::PlayOneShotforward();
    // The order needs only a few SP; the charge may then empty the balance.
    if (Balance() < kOrderLeast) {
        CTools::AddMessColor(Language::NeedFiveSpMessage(), Color::red);
        return;
    }
    ShowGetAnimalUI(-1);
    if (boxConfirm) StartCoroutine(DoPanelSlide(boxConfirm, kBoxAway, kBoxSlide));
}

// ---------------------------------------------------------------- the draw

int32_t MenuGui::TotalWeight(const std::vector<int32_t>& rarities) {
    int32_t total = 0;
    for (const int32_t rarity : rarities) total += kLightestWeight - rarity;
    return total;
}

int32_t MenuGui::PickByWeight(const std::vector<int32_t>& rarities, int32_t r) {
    if (r < 0) return -1;
    int32_t sum = 0;
    for (size_t i = 0; i < rarities.size(); ++i) {
        // Each species owns as many values of r as it weighs. With rarities 1, 3 and 5 the sums
        // are 5, 8 and 9: r from 0 to 4 picks index 0, 5 to 7 index 1, 8 index 2, and 9 gives -1.
        // A rarity above 6 would make the sum fall and upset these ranges.
        sum += kLightestWeight - rarities[i];
        if (sum > r) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t MenuGui::DrawRandomSpecies() {
    std::vector<int32_t> rarities;
    // Rows are taken in catalogue order, so the index PickByWeight returns is the species number.
    for (const AnimalStruct& row : Catalogue::animals()) rarities.push_back(row.rarity);
    const int32_t total = TotalWeight(rarities);
    Debug::Log(std::to_string(total));
    // With no weight to draw from, as with an empty catalogue, the answer is species 0 and not -1.
    if (total <= 0) return 0;
    return PickByWeight(rarities, Random::Range(0, total));
}

// ---------------------------------------------------------------- the delivery

void MenuGui::ShowGetAnimalUI(int32_t species) {
    if (menuBusy()) return;
    menuBusy() = true;
    StartCoroutine(GetAnimalRoutine(species));
}

Routine MenuGui::GetAnimalRoutine(int32_t species) {
    menuBusy() = true;
    CTools::PlayOneShotforward();
    CTools::ShowCutScene();
    co_await CloseCurrentMenu();
    // CloseCurrentMenu may have lowered the flag; it is raised again so that no menu opens during
    // the delivery and the question after it.
    menuBusy() = true;
    SetCameraState(AnimalBuyMixStateType::buyAnimalCutscene);
    // Only a random draw is charged here; a species named by the caller costs nothing. The save is
    // started without waiting, so the cut-scene goes on while it runs.
    if (species < 0) {
        species = DrawRandomSpecies();
        PersistenData::AddSPMoneyCount(-kOrderPrice);
        CTools::AddMessColor(std::to_string(kOrderPrice) + " SP " + Language::HasBeenRemovedText(), Color::white);
        StartCoroutine(Save(false));
    }
    Ref<AnimalBody> unit = CTools::MegerAnimal(species, species);
    Ref<AnimalBox> box = AnimalBox::instance();
    if (unit && box) {
        box->Init(unit->gameObject());
        // Awaited, so that the cut-scene is hidden and the question asked only once the box has
        // finished with the unit.
        co_await box->Born(unit);
    } else if (unit) {
        Object::Destroy(unit->gameObject());  // nowhere to show it
    }
    CTools::HideCutScene();
    co_await WaitForSeconds(kAfterCutScene);
    co_await AskSellOrKeepRoutine(species, species, OprationAnimalState::gainAnimal);
    co_await SettleNewAnimal(species, species);
    if (box) box->Hide();
    SetCameraState(AnimalBuyMixStateType::garage);
    // Must come before OpenMainMenu, which returns at once while the flag is up. That opening also
    // slides the statistics panel out.
    menuBusy() = false;
    OpenMainMenu();
}

// ---------------------------------------------------------------- keep or sell

Routine MenuGui::AskSellOrKeepRoutine(int32_t body, int32_t head, OprationAnimalState state) {
    // Set before the panel shows, so that the answer to an earlier question cannot end the loop
    // below. The loop has no time limit: it runs until something writes another value, as
    // StatisticMenuKeep does.
    Menus()._sellKeepState = SellKeepState::waiting;
    ShowStatistics(CTools::GetAnimalBody(body), CTools::GetAnimalHead(head), state);
    while (Menus()._sellKeepState == SellKeepState::waiting) co_await WaitForFixedUpdate();
}

Routine MenuGui::SettleNewAnimal(int32_t body, int32_t head) {
    // Reads the answer AskSellOrKeepRoutine waited for, so it has to run after that routine. Any
    // value other than keep sells the animal.
    if (Menus()._sellKeepState == SellKeepState::keep) {
        PersistenData::AddAnimal(body, head);
        CTools::AddMessColor(
            Language::GetWarehouseMessage(CTools::GetNewName(static_cast<animalName>(body), static_cast<animalName>(head))),
            Color::white);
        // Saved at once: the SP it cost is already in the file, and a quit must not lose the animal.
        co_await Save(false);
        co_return;
    }
    // A rarity of 3 pays 3 x 10 = 30 SP.
    const int32_t price = CTools::Getrarity(body, head) * 10;
    PersistenData::AddSPMoneyCount(price);
    CTools::AddMessColor(std::to_string(price) + " SP " + Language::HasBeenAddedText(), Color::white);
    co_await Save(true);
}

void MenuGui::StatisticMenuKeep() {
    // The same panel serves army editing, where a keep press must not write an answer.
    if (editingArmy()) return;
    Debug::Log("加入库存");
    CTools::CallHostMethod("ADShowNative");
    Menus()._sellKeepState = SellKeepState::keep;
}

}  // namespace bw
