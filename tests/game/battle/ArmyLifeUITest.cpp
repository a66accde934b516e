/*
 * Checks the two bars that show how much life each army has left. Totals are summed from the
 * units' currentpartlife, and ArmyLifeUI divides them by a maximum to fill the images and writes
 * them as text. Enabling the component makes it the one in use and refreshes it, ShowArmyLifeUI
 * takes the present totals as the new maxima, and DoInit refreshes against the maxima already
 * held. The totals and maxima are static, so a test reads them without going through the
 * component.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/ArmyLifeUI.h"
#include "game/battle/CTools.h"
#include "game/localization/Language.h"
#include "tests/game/battle/TestSpecies.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace bw {
namespace {

class ArmyBars : public test::SpeciesTest {
protected:
    void SetUp() override {
        Use({{.species = animalName::deer, .bodyLife = 100, .headLife = 100}});
        GameObject* lifes = world.Spawn("lifes");
        // The object must be inactive while the component is added. Enabling refreshes the bars at
        // once, and that may not happen before the four images and texts are assigned; Show then
        // switches everything on.
        lifes->SetActive(false);
        bars = lifes->AddComponent<ArmyLifeUI>();
        bars->alliesLife = world.Spawn("alliesLife", lifes)->AddComponent<Image>();
        bars->enemiesLife = world.Spawn("enemiesLife", lifes)->AddComponent<Image>();
        bars->alliesLifeText = world.Spawn("alliesLifeText", lifes)->AddComponent<Text>();
        bars->enemiesLifeText = world.Spawn("enemiesLifeText", lifes)->AddComponent<Text>();
    }

    // One unit per life, each on the faction's side; returns them in order.
    std::vector<AnimalBody*> Army(factionType side, std::initializer_list<int> lives) {
        std::vector<AnimalBody*> units;
        // Allies stand at -5, -7, -9 and enemies at 5, 7, 9, so both rows grow away from the
        // middle. A second call for the same side starts again at the first place.
        float x = side == factionType::ally ? -5.0f : 5.0f;
        for (int life : lives) {
            AnimalBody* unit = SpawnUnit(animalName::deer, animalName::deer, x, 0.0f, side);
            // The life is written directly, without a hit, so a unit given 0 counts as dead in the
            // totals although it was not killed by injure.
            unit->currentpartlife = life;
            units.push_back(unit);
            x += side == factionType::ally ? -2.0f : 2.0f;
        }
        return units;
    }
    void Show() { bars->gameObject()->SetActive(true); }

    ArmyLifeUI* bars = nullptr;
};

TEST_F(ArmyBars, TheTotalCountsOnlyTheFactionAndTheDeadAddNothing) {
    Army(factionType::ally, {100, 50, 0});
    Army(factionType::enemy, {70});
    EXPECT_EQ(CTools::GetTotalAliveAnimalLife(factionType::ally), 150);
    EXPECT_EQ(CTools::GetTotalAliveAnimalLife(factionType::enemy), 70);
    EXPECT_EQ(CTools::GetTotalAliveAnimalLife(factionType::none), 0);
}

TEST_F(ArmyBars, BeforeTheFightTheBarsMeasureAgainst2000) {
    Army(factionType::ally, {100, 50, 0});
    Army(factionType::enemy, {1000});
    Show();
    EXPECT_EQ(ArmyLifeUI::This.get(), bars) << "enabling makes it the bars in use";
    // No maximum has been taken yet, since ShowArmyLifeUI was not called. The living allies make
    // 100 + 50 = 150, which fills 0.075 of the bar.
    EXPECT_FLOAT_EQ(bars->alliesLife->fillAmount(), 150.0f / 2000.0f);
    EXPECT_FLOAT_EQ(bars->enemiesLife->fillAmount(), 0.5f);
    EXPECT_EQ(bars->alliesLifeText->text(), "150");
    EXPECT_EQ(bars->enemiesLifeText->text(), "1000");
    EXPECT_EQ(ArmyLifeUI::currentAlliesHP, 150);
    EXPECT_EQ(ArmyLifeUI::currentEnemiesHP, 1000);
}

TEST_F(ArmyBars, AHitLowersTheBarAgainstTheArmyAsItStoodWhenShown) {
    std::vector<AnimalBody*> allies = Army(factionType::ally, {100, 100, 100});
    Army(factionType::enemy, {80, 40});
    Show();
    ArmyLifeUI::CheckGameIsEnd();
    ArmyLifeUI::ShowArmyLifeUI();
    EXPECT_EQ(ArmyLifeUI::alliesMaxHP, 300);
    EXPECT_EQ(ArmyLifeUI::enemiesMaxHP, 120);
    EXPECT_FLOAT_EQ(bars->alliesLife->fillAmount(), 1.0f);

    // Writing the life does not touch the bars, so DoInit has to be called. It keeps the maximum
    // of 300, and 270 / 300 gives 0.9.
    allies[1]->currentpartlife -= 30;
    ArmyLifeUI::DoInit();
    EXPECT_FLOAT_EQ(bars->alliesLife->fillAmount(), 0.9f);
    EXPECT_EQ(bars->alliesLifeText->text(), "270");
    EXPECT_FLOAT_EQ(bars->enemiesLife->fillAmount(), 1.0f);
    EXPECT_EQ(bars->enemiesLifeText->text(), "120");

    // A new wave refills the enemy bar at its new size.
    Army(factionType::enemy, {200});
    ArmyLifeUI::ShowArmyLifeUI();
    // The enemies now have 80 + 40 + 200 = 320. The allies' maximum falls to their present 270 in
    // the same call, so their bar is full again despite the loss.
    EXPECT_EQ(ArmyLifeUI::enemiesMaxHP, 320);
    EXPECT_FLOAT_EQ(bars->enemiesLife->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bars->alliesLife->fillAmount(), 1.0f) << "the allies too are measured afresh";
}

TEST_F(ArmyBars, AUnitsHitRefreshesTheBarsOnScreen) {
    std::vector<AnimalBody*> allies = Army(factionType::ally, {100, 100});
    std::vector<AnimalBody*> enemies = Army(factionType::enemy, {100});
    Show();
    ArmyLifeUI::ShowArmyLifeUI();
    world.Step();
    int taken = 0;
    // A bite may return 0, so it is repeated up to 20 times until one takes life. DoInit is not
    // called here: injure itself has to bring the bars up to date.
    for (int i = 0; i < 20 && taken == 0; ++i) taken = allies[0]->injure(enemies[0]);
    ASSERT_GT(taken, 0);
    EXPECT_EQ(bars->alliesLifeText->text(), std::to_string(200 - taken));
    EXPECT_FLOAT_EQ(bars->alliesLife->fillAmount(), static_cast<float>(200 - taken) / 200.0f);
}

TEST_F(ArmyBars, AnEliminatedArmyShowsAnEmptyBarAndTheWordInTheCurrentLanguage) {
    std::vector<AnimalBody*> enemies = Army(factionType::enemy, {60, 40});
    Army(factionType::ally, {10});
    Show();
    ArmyLifeUI::ShowArmyLifeUI();
    for (LanguageType language : {LanguageType::english, LanguageType::chinese}) {
        Language::currentlanguage(language);
        // The lives are cleared in both rounds, but what matters in the second is that DoInit
        // writes the word anew after the language has changed.
        for (AnimalBody* e : enemies) e->currentpartlife = 0;
        ArmyLifeUI::DoInit();
        EXPECT_FLOAT_EQ(bars->enemiesLife->fillAmount(), 0.0f);
        EXPECT_EQ(bars->enemiesLifeText->text(), Language::GetEliminatedLanguage());
        EXPECT_EQ(bars->alliesLifeText->text(), "10");
    }
    // If both languages had the same word, the loop above could not show that the text follows the
    // language.
    Language::currentlanguage(LanguageType::english);
    const std::string english = Language::GetEliminatedLanguage();
    Language::currentlanguage(LanguageType::chinese);
    EXPECT_NE(Language::GetEliminatedLanguage(), english);
}

TEST_F(ArmyBars, WithoutEnabledBarsARefreshDoesNothing) {
    std::vector<AnimalBody*> allies = Army(factionType::ally, {100});
    ArmyLifeUI::DoInit();
    // With no bars in use, DoInit returns before it even sums the lives, so the static total stays
    // at 0 although an ally with 100 is in the scene.
    EXPECT_EQ(ArmyLifeUI::currentAlliesHP, 0) << "no bars were ever enabled";

    Show();
    EXPECT_EQ(bars->alliesLifeText->text(), "100");
    bars->SetEnabled(false);
    allies[0]->currentpartlife = 40;
    ArmyLifeUI::DoInit();
    EXPECT_EQ(bars->alliesLifeText->text(), "100");
    // Disabled bars freeze the static total as well as the text, so it can lag behind the units
    // until the bars are enabled again.
    EXPECT_EQ(ArmyLifeUI::currentAlliesHP, 100);
    bars->SetEnabled(true);
    EXPECT_EQ(bars->alliesLifeText->text(), "40") << "enabling again refreshes";
}

}  // namespace
}  // namespace bw
