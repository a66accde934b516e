// The experiments menu and the Mix Machine in the real headquarters scene, booted as the game boots:
// the three stages and the camera following them, the list of pure animals with its counts and
// greyed rows, the slots, the mix's charge and threshold, the parents used up and taken out of the
// army, the machine's clip, and the new animal kept (saved at once) or sold.
#include "content/headquarters/HeadquartersScene.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/headquarters/ExperimentsScreen.h"
#include "game/headquarters/FusionItem.h"
#include "game/headquarters/MainMenuCamera.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/MixMachine.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SavedSettings.h"
#include "game/headquarters/MenuSteps.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace bw {
namespace {

using test::InMainMenu;
using test::Told;
constexpr int32_t Id(animalName species) { return static_cast<int32_t>(species); }

class MixMachineMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::LoadHeadquarters(world));
        gui = MenuGui::instance();
        ASSERT_NE(gui, nullptr);
        screen = gui->experiments();
        ASSERT_NE(screen, nullptr);
        machine = MixMachine::instance();
        ASSERT_NE(machine, nullptr);
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) { return test::StepUntil(world, done, seconds); }
    // Steps until no menu operation, slide or row is still coming in.
    void Settle() {
        const float least = Time::time() + 0.5f;
        StepUntil([least] { return Time::time() >= least && !MenuGui::menuBusy() && !MenuGui::somethingIsMoving(); }, 10.0f);
        world.StepFrames(30);
    }
    void OpenExperiments() {
        gui->OpenExperimentsMenu();
        Settle();
        ASSERT_EQ(MenuGui::_menuGUIType(), menuGUIType::experimentsMenu);
    }
    FusionItem* RowOf(animalName species) const {
        for (const Ref<FusionItem>& row : screen->rows())
            if (row && row->IsSpecies(species)) return row.get();
        return nullptr;
    }
    // Clicks the species' row.
    void Pick(animalName species) {
        FusionItem* row = RowOf(species);
        ASSERT_NE(row, nullptr) << Language::GetAnimalName(species);
        row->button->Press();
        Settle();
    }
    static AnimalBuyMixStateType CameraState() { return MainMenuCamera::instance()->state; }
    static bool Asked() { return Menus()._sellKeepState == SellKeepState::waiting && MenuGui::instance()->statisticsOpen; }

    test::HeadlessWorld world{41, test::HeadlessWorld::Start::game};
    MenuGui* gui = nullptr;
    ExperimentsScreen* screen = nullptr;
    MixMachine* machine = nullptr;
};

// The list offers each owned pure species with its copies less those in the machine; a species in
// the first slot is greyed in stage 2 and cannot be chosen again, and the arrows go round the stages
// with the camera.
TEST_F(MixMachineMenu, TheStagesListThePureAnimalsWithCountsAndGreyWhatStandsInTheMachine) {
    PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));  // 2 crows now
    OpenExperiments();
    EXPECT_EQ(screen->stage, AnimalBuyMixStateType::mixMachine1);
    EXPECT_EQ(CameraState(), AnimalBuyMixStateType::mixMachine1);
    ASSERT_EQ(screen->rows().size(), 3u) << "seagull, crow and barn owl; the composites are not listed";
    EXPECT_EQ(RowOf(animalName::crow)->qnt, 2);
    EXPECT_EQ(RowOf(animalName::crow)->text()->text(), Language::GetAnimalName(animalName::crow) + " [2]");
    EXPECT_TRUE(RowOf(animalName::seagull)->available());

    Pick(animalName::crow);
    ASSERT_NE(MixMachine::GetAnimalBody1(), nullptr) << "the row's own click";
    EXPECT_EQ(MixMachine::GetAnimalBody1()->animal, animalName::crow);
    ASSERT_EQ(machine->placeAnimal_1->childCount(), 1);
    const auto* standing = machine->placeAnimal_1->GetChild(0)->GetComponent<AnimalBody>();
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->animal, animalName::crow);
    EXPECT_EQ(standing->GetSelectHead()->animal, animalName::crow) << "with its own species' head";
    EXPECT_EQ(screen->stage, AnimalBuyMixStateType::mixMachine2) << "a choice moves on";
    EXPECT_EQ(CameraState(), AnimalBuyMixStateType::mixMachine2);

    FusionItem* crow = RowOf(animalName::crow);
    ASSERT_NE(crow, nullptr);
    EXPECT_EQ(crow->qnt, 1) << "one of the two stands in the first slot";
    EXPECT_FALSE(crow->available());
    EXPECT_FALSE(crow->button->interactable());
    EXPECT_NEAR(crow->text()->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(crow->image()->color().a, 0.5f, 1e-3f);
    crow->button->Press();
    crow->pressButton();
    Settle();
    EXPECT_EQ(MixMachine::GetAnimalBody(), nullptr) << "a greyed row is not chosen";
    EXPECT_TRUE(RowOf(animalName::seagull)->available());

    Pick(animalName::seagull);
    ASSERT_NE(MixMachine::GetAnimalBody(), nullptr);
    EXPECT_EQ(MixMachine::GetAnimalBody()->animal, animalName::seagull);
    EXPECT_EQ(screen->stage, AnimalBuyMixStateType::mixMachineOutput);
    EXPECT_TRUE(screen->fusion->gameObject()->activeSelf());
    EXPECT_NEAR(screen->fusion->anchoredPosition().y, 60.0f, 1e-3f);
    EXPECT_FALSE(screen->selector->gameObject()->activeSelf());

    // The arrows go round: 3 -> 1 -> 2 -> 3 forwards, 3 -> 2 backwards.
    for (const auto& [forward, expected] : {std::pair{true, AnimalBuyMixStateType::mixMachine1},
                                           std::pair{true, AnimalBuyMixStateType::mixMachine2},
                                           std::pair{true, AnimalBuyMixStateType::mixMachineOutput},
                                           std::pair{false, AnimalBuyMixStateType::mixMachine2},
                                           std::pair{false, AnimalBuyMixStateType::mixMachine1},
                                           std::pair{false, AnimalBuyMixStateType::mixMachineOutput}}) {
        forward ? gui->NextExperimentItem() : gui->PreviousExperimentItem();
        Settle();
        EXPECT_EQ(screen->stage, expected);
        EXPECT_EQ(CameraState(), expected);
    }

    // Leaving empties both slots and brings the camera back.
    gui->OpenMainMenu();
    ASSERT_TRUE(StepUntil(InMainMenu, 10.0f));
    EXPECT_EQ(MixMachine::GetAnimalBody1(), nullptr);
    EXPECT_EQ(MixMachine::GetAnimalBody(), nullptr);
    world.StepFrames(2);
    EXPECT_EQ(machine->placeAnimal_1->childCount(), 0);
    EXPECT_EQ(CameraState(), AnimalBuyMixStateType::garage);
}

// A mix needs 2 SP and costs 20: 10 SP is enough and leaves nothing, 1 SP is refused; with a slot
// empty the machine does not start.
TEST_F(MixMachineMenu, AMixNeedsTwoSpAndTwoAnimalsAndCostsTwentyDownToNothing) {
    OpenExperiments();
    PersistenData::gameData->SP = 10;
    gui->MixSelected();
    Settle();
    EXPECT_TRUE(Told(Language::MixNeedsTwoMessage(), Color::white));
    EXPECT_TRUE(world.log().Contains("Cannot mix if no 2 animals has been selected!"));
    EXPECT_EQ(PersistenData::gameData->SP, 10);

    Pick(animalName::crow);
    Pick(animalName::seagull);
    PersistenData::gameData->SP = 1;
    gui->MixSelected();
    Settle();
    EXPECT_TRUE(Told(Language::NeedTwoSpMessage(), Color::red));
    EXPECT_EQ(PersistenData::gameData->SP, 1);
    EXPECT_EQ(PersistenData::CountOwned(animalName::crow, animalName::crow), 1);

    PersistenData::gameData->SP = 10;
    gui->MixSelected();
    ASSERT_TRUE(StepUntil(Asked, 20.0f));
    EXPECT_EQ(PersistenData::gameData->SP, 0);
    EXPECT_TRUE(Told("20 SP " + Language::HasBeenRemovedText(), Color::white));
}

// Of the 100 draws, 51 (0 to 50) give the first slot's species the body, 49 (51 to 99) the head.
TEST_F(MixMachineMenu, TheFirstSlotGivesTheBodyFiftyOneTimesInAHundred) {
    struct Case {
        int32_t r;
        bool firstIsBody;
    };
    for (const Case& c : {Case{0, true}, Case{50, true}, Case{51, false}, Case{99, false}}) {
        SCOPED_TRACE(c.r);
        const Animal mixed = ExperimentsScreen::MixResult(Id(animalName::crow), Id(animalName::seagull), c.r);
        EXPECT_EQ(mixed.bodyID, c.firstIsBody ? Id(animalName::crow) : Id(animalName::seagull));
        EXPECT_EQ(mixed.headID, c.firstIsBody ? Id(animalName::seagull) : Id(animalName::crow));
    }
    int firstBody = 0;
    for (int r = 0; r < 100; ++r) firstBody += ExperimentsScreen::MixResult(1, 2, r).bodyID == 1 ? 1 : 0;
    EXPECT_EQ(firstBody, 51);
}

// The parents are used up (and leave the army they stood in), the machine works round the new
// animal and rests open, and the kept animal is in the save files at once.
TEST_F(MixMachineMenu, AKeptMixUsesUpTheParentsTakesThemOutOfTheArmyAndIsSavedAtOnce) {
    const size_t deployed = CTools::deployedAnimals.size();
    OpenExperiments();
    Pick(animalName::crow);
    Pick(animalName::seagull);
    PersistenData::gameData->SP = 100;
    gui->MixSelected();
    ASSERT_TRUE(StepUntil([&] { return machine->placeAnimal_final->childCount() == 1; }, 5.0f));
    const auto* result = machine->placeAnimal_final->GetChild(0)->GetComponent<AnimalBody>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(StepUntil(Asked, 20.0f));
    const int32_t body = Menus().animalToSellBody;
    const int32_t head = Menus().animalToSellHead;
    EXPECT_EQ(static_cast<int32_t>(result->animal), body);
    EXPECT_TRUE((body == Id(animalName::crow) && head == Id(animalName::seagull)) ||
                (body == Id(animalName::seagull) && head == Id(animalName::crow)));
    EXPECT_EQ(PersistenData::CountOwned(animalName::crow, animalName::crow), 0);
    EXPECT_EQ(PersistenData::CountOwned(animalName::seagull, animalName::seagull), 0);
    EXPECT_EQ(CTools::deployedAnimals.size(), deployed - 2) << "the garage rebuilt without the parents";
    EXPECT_EQ(PersistenData::settings->deployedArmy.size(), deployed - 2);
    const AnimationState* clip = machine->animation->GetState(MixMachine::kOutputClip);
    EXPECT_NEAR(clip->time(), clip->length() - 0.02f, 1e-3f) << "the machine rests open";
    EXPECT_EQ(machine->placeAnimal_1->childCount(), 0) << "the slots emptied";
    EXPECT_EQ(MixMachine::GetAnimalBody1(), nullptr);

    gui->StatisticMenuKeep();
    ASSERT_TRUE(StepUntil(InMainMenu, 20.0f));
    EXPECT_EQ(PersistenData::CountOwned(body, head), 1);
    EXPECT_EQ(machine->placeAnimal_final->childCount(), 0);
    EXPECT_NEAR(clip->time(), 0.0f, 1e-3f) << "shut again";
    EXPECT_EQ(CameraState(), AnimalBuyMixStateType::garage);
    const GameData saved = PersistenData::ReadGameData();
    EXPECT_EQ(saved.SP, 80);
    const auto animals = saved.GetMyAnimals();
    ASSERT_TRUE(animals.ok());
    const auto has = [&](int32_t b, int32_t h) {
        return std::any_of(animals->begin(), animals->end(), [&](const AnimalInfoData& a) { return a.bodyID() == b && a.headID() == h; });
    };
    EXPECT_TRUE(has(body, head)) << "the kept animal is in the file";
    EXPECT_FALSE(has(Id(animalName::crow), Id(animalName::crow))) << "and the parents are not";
    EXPECT_EQ(PersistenData::ReadSavedSettings().deployedArmy.size(), deployed - 2);
}

// Mixing the last two animals owned empties the garage for the moment; it does not treat the player
// as a newcomer and grant a first army.
TEST_F(MixMachineMenu, MixingTheLastTwoAnimalsGrantsNoFirstArmy) {
    PersistenData::myAnimals.clear();
    PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));
    PersistenData::AddAnimalData(Id(animalName::seagull), Id(animalName::seagull));
    OpenExperiments();
    Pick(animalName::crow);
    Pick(animalName::seagull);
    PersistenData::gameData->SP = 40;
    gui->MixSelected();
    ASSERT_TRUE(StepUntil(Asked, 20.0f));
    EXPECT_TRUE(CTools::deployedAnimals.empty()) << "nothing owned is left to stand in the garage";
    EXPECT_TRUE(PersistenData::myAnimals.empty());
    gui->StatisticMenuKeep();
    ASSERT_TRUE(StepUntil(InMainMenu, 20.0f));
    ASSERT_EQ(PersistenData::myAnimals.size(), 1u) << "only the new animal";
    EXPECT_EQ(PersistenData::myAnimals.front()._count, 1);
}

}  // namespace
}  // namespace bw
