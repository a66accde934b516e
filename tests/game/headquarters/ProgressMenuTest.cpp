// The progress screen's figures: win rates only above four games and rounded half to even, the
// campaign as a whole percentage that a finished campaign shows as 100, owned animals as distinct
// pairs, and nothing but a message while no record is loaded.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CTools.h"
#include "game/headquarters/ProgressMenu.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

// The pairs sit on both sides of each rule. Four games still show dots and five show a rate, while
// 0 of 0 stays on the dots and needs no quotient. 1 of 8 is 12.5% and 3 of 8 is 37.5%; half to
// even gives 12 and 38, where rounding half up would turn the first into 13.
TEST(ProgressFigures, VictoriesShowARateOnlyAboveFourGamesRoundedHalfToEven) {
    struct Case {
        int won, played;
        const char* shown;
    };
    for (const Case& c : {Case{3, 4, "Wins: 3 [...]"}, Case{3, 5, "Wins: 3 [60%]"}, Case{1, 8, "Wins: 1 [12%]"},
                          Case{3, 8, "Wins: 3 [38%]"}, Case{0, 0, "Wins: 0 [...]"}, Case{7, 7, "Wins: 7 [100%]"}}) {
        EXPECT_EQ(ProgressMenu::VictoriesText("Wins", c.won, c.played), c.shown) << c.won << "/" << c.played;
    }
}

// The total is 31 in every case: progress 1 is 3.2% and shows 3, progress 10 is 32.3% and shows
// 32. Progress 32 lies one past the total and must still read 100.
TEST(ProgressFigures, TheCampaignIsAWholePercentageNeverAboveAHundred) {
    struct Case {
        int progress, percent;
    };
    for (const Case& c : {Case{1, 3}, Case{10, 32}, Case{31, 100}, Case{32, 100}, Case{0, 0}}) {
        EXPECT_EQ(ProgressMenu::CampaignPercent(c.progress, 31), c.percent) << c.progress;
    }
}

class ProgressScreen : public test::SaveTestWorld {
protected:
    // Wires a menu by hand. Both tests bring the record into its final state before calling this.
    ProgressMenu* Build() {
        GameObject* holder = world.Spawn("ProgressMenu");
        // The holder stays inactive until the panel and all four texts are assigned, so the menu
        // is first activated with its fields complete.
        holder->SetActive(false);
        GameObject* panel = world.Spawn("Progresses", holder);
        // The panel starts hidden, so a test can tell that ShowProgressMenuUI opened it and not
        // the building.
        panel->SetActive(false);
        auto* menu = holder->AddComponent<ProgressMenu>();
        menu->panel = RectTransform::Of(panel);
        for (auto [slot, name] : {std::pair{&menu->kills, "kills"}, std::pair{&menu->off_wins, "off_wins"},
                                  std::pair{&menu->owned_animals, "owned_animals"},
                                  std::pair{&menu->campaign_progresses, "campaign_progresses"}})
            *slot = world.Spawn(name, panel)->AddComponent<Text>();
        holder->SetActive(true);
        return menu;
    }
};

TEST_F(ProgressScreen, ItShowsTheRecordsFiguresAndCountsDistinctAnimals) {
    StartFresh();
    PersistenData::gameData->Kills = 42;
    PersistenData::gameData->offlGamesPlayed = 8;
    PersistenData::gameData->offlGamesWon = 3;
    PersistenData::gameData->CampaignProgresses(32);
    // The same pair goes in three times and each call must succeed. With (2, 5) that makes four
    // additions but two distinct pairs, hence the 2 expected below.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PersistenData::AddAnimalData(1, 1));
    ASSERT_TRUE(PersistenData::AddAnimalData(2, 5));
    ProgressMenu* menu = Build();
    EXPECT_FALSE(menu->panel->gameObject()->activeSelf()) << "filling alone does not show it";
    ProgressMenu::ShowProgressMenuUI();
    EXPECT_TRUE(menu->panel->gameObject()->activeSelf());
    EXPECT_EQ(menu->kills->text(), Language::kills() + ": 42");
    EXPECT_EQ(menu->off_wins->text(), Language::SingleplayerVictoriesLabel() + ": 3 [38%]");
    EXPECT_EQ(menu->owned_animals->text(), Language::OwnedAnimalsLabel() + ": 2");
    EXPECT_EQ(menu->campaign_progresses->text(), Language::CampaignProgressLabel() + ": 100%");
}

TEST_F(ProgressScreen, WithoutARecordItSaysSoAndStaysHidden) {
    // The record goes before the menu is built, so both the activation and the request to show it
    // meet a null record.
    PersistenData::gameData.reset();
    ProgressMenu* menu = Build();
    ProgressMenu::ShowProgressMenuUI();
    EXPECT_FALSE(menu->panel->gameObject()->activeSelf());
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(CTools::ColorMessList().empty());
    EXPECT_EQ(CTools::ColorMessList().back().mess, "Saved data not loaded!");
}

}  // namespace
}  // namespace bw
