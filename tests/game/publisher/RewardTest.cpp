// The rewards the host grants after a reward video, in the real headquarters and on a battle unit:
// the coins and the animal reach the save files at once, and the invulnerability is one buff.
#include "engine/core/GameObject.h"
#include "engine/platform/LocalDate.h"
#include "engine/ui/Button.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalDeternalBuff.h"
#include "game/battle/CTools.h"
#include "game/control/Player.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/MenuSteps.h"
#include "game/persistence/PersistenData.h"
#include "game/publisher/ADAnimal.h"
#include "game/publisher/ADManager.h"
#include "game/publisher/PhoneHost.h"
#include "game/publisher/ScriptedHost.h"
#include "support/HeadlessWorld.h"
#include "tests/game/battle/FightFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

using Methods = std::vector<std::string>;

// Runs a reward from button press to save file: a scripted host stands in for the phone, records
// the calls the game makes and lets a test fire the callback by object and method name. `Restart`
// then drops the in-memory state, so a later check sees only what was written out.
class HeadquartersReward : public ::testing::Test {
protected:
    void SetUp() override {
        // Provided before `Boot`, so that the headquarters and the ADManager come up with the
        // scripted host already in place.
        host = world.world().Provide<PhoneHost, ScriptedHost>();
        Boot();
    }
    void Boot() {
        ASSERT_TRUE(test::LoadHeadquarters(world));
        world.Spawn(ADManager::kObjectName)->AddComponent<ADManager>();
    }
    // Started again: nothing in memory, everything read back from the files.
    void Restart() {
        // All of this has to be cleared before `Boot`; a value left in memory could satisfy a
        // check although it never reached a file.
        PersistenData::ResetStatics();
        PersistenData::myAnimals.clear();
        PersistenData::gameData.reset();
        PersistenData::settings.reset();
        CTools::deployedAnimals.clear();
        Boot();
    }
    // The reward button as the phone layout has it: a button that asks for its video.
    template <class T>
    Button* RewardButtonNamed(const char* name) {
        GameObject* object = world.Spawn(name);
        auto* button = object->AddComponent<Button>();
        object->AddComponent<T>();
        // The step gives the new component a frame before the caller presses the button or reads
        // what it set up.
        world.Step();
        return button;
    }

    test::HeadlessWorld world{47, test::HeadlessWorld::Start::game};
    ScriptedHost* host = nullptr;
};

TEST_F(HeadquartersReward, TheCoinRewardSurvivesARestart) {
    Button* button = RewardButtonNamed<ADCoin>("ADCoin");
    button->Press();
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].method, "ADShowAward");
    EXPECT_EQ(host->calls[0].args, (Methods{"3"}));
    // Compares the coins in memory with those in the file, so a grant made at the press in only
    // one of the two would show up.
    EXPECT_EQ(PersistenData::gameData->SP, PersistenData::ReadGameData().SP) << "nothing granted before the callback";

    const int32_t before = PersistenData::gameData->SP;
    ASSERT_TRUE(host->Callback("ADManager", "Coin_CallBack"));
    EXPECT_EQ(PersistenData::gameData->SP, before + 30);
    EXPECT_TRUE(world.log().Contains("得金币"));
    Restart();
    EXPECT_EQ(PersistenData::gameData->SP, before + 30);
}

TEST_F(HeadquartersReward, TheRewardAnimalIsSavedOnceKept) {
    Button* button = RewardButtonNamed<ADAnimal>("ADAnimal");
    ASSERT_GE(ADAnimal::index, 0) << "enabling the button picks the offer";
    button->Press();
    EXPECT_EQ(host->calls.back().args, (Methods{"2"}));

    // Copied before the callback and the restart, so both counts ask about the species that was
    // offered, even if `index` changes later.
    const int32_t species = ADAnimal::index;
    const int32_t before = PersistenData::CountOwned(species, species);
    ASSERT_TRUE(host->Callback("ADManager", "Animal_CallBack"));
    EXPECT_TRUE(world.log().Contains("得动物"));
    // The callback does not finish the reward: the animal first goes through the keep-or-sell
    // choice. Keep is pressed only once that step is waiting and the statistics are open, with 20
    // seconds as the limit.
    ASSERT_TRUE(test::StepUntil(
        world, [] { return Menus()._sellKeepState == SellKeepState::waiting && MenuGui::instance()->statisticsOpen; },
        20.0f));
    MenuGui::instance()->StatisticMenuKeep();
    // Back in the main menu the keep has run its course; restarting earlier could cut it off
    // before the animal is saved.
    ASSERT_TRUE(test::StepUntil(world, test::InMainMenu, 20.0f));
    Restart();
    EXPECT_EQ(PersistenData::CountOwned(species, species), before + 1);
}

// The offer moves with the day of the year, in steps of a fifth of the catalogue.
TEST(RewardAnimalOffer, DependsOnTheDayAndTheDraw) {
    struct Case {
        LocalDate date;
        int32_t r;
        int32_t expected;
    };
    // With 35 animals a step is 7, and the rows fit (day of year + 7r) mod 35. February 3 is day
    // 34, so r = 1 gives 41 and wraps to 6. December 31 is day 365 in 2027 but 366 in the leap
    // year 2028, hence 15 and 16.
    const Case cases[] = {
        {{2027, 1, 1}, 0, 1},   {{2027, 1, 1}, 4, 29},  {{2027, 2, 3}, 1, 6},
        {{2027, 12, 31}, 0, 15}, {{2028, 12, 31}, 0, 16}, {{2028, 3, 1}, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.date.month) + "/" + std::to_string(c.date.day) + " r=" + std::to_string(c.r));
        EXPECT_EQ(ADAnimal::OfferFor(c.date, c.r, 35), c.expected);
    }
}

class InvulnerabilityReward : public test::FightTest {};

TEST_F(InvulnerabilityReward, TwoCallbacksLeaveOneBuffAtTwentySeconds) {
    ScriptedHost* host = world.world().Provide<PhoneHost, ScriptedHost>();
    world.Spawn(ADManager::kObjectName)->AddComponent<ADManager>();
    AnimalBody* unit = Spawn(animalName::deer, animalName::deer, factionType::ally, 0, 0);
    ASSERT_NE(unit, nullptr);
    auto* player = world.Spawn("Camera")->AddComponent<Player>();
    // The callback carries no unit, so the player's selection is what points the reward at this
    // deer.
    player->animalSelected = unit;

    ASSERT_TRUE(host->Callback("ADManager", "Deternal_CallBack"));
    EXPECT_TRUE(world.log().Contains("使当前动物无敌"));
    world.StepSeconds(5.0f);
    ASSERT_TRUE(host->Callback("ADManager", "Deternal_CallBack"));
    // Checked without a step after the second callback, 5 seconds into the first buff: one
    // component must remain, and its time must read the full 20, not 15 or 40.
    EXPECT_EQ(unit->gameObject()->GetComponents<AnimalDeternalBuff>().size(), 1u);
    EXPECT_FLOAT_EQ(unit->GetComponent<AnimalDeternalBuff>()->time, 20.0f);
}

}  // namespace
}  // namespace bw
