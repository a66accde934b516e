// Army editing in the real headquarters scene, booted as the game boots: the list of animals not yet
// deployed, adding one within the weight limit, the last copy's row leaving and the rows below
// moving up, taking a unit out of the army again, selling (at least 4 owned copies), the formation
// selector, the way back refused while too heavy, and the deployment stored in the real save files
// when the menu closes. The garage's own rules too: the clamp, the random points, the weight gauge.
#include "content/headquarters/HeadquartersScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/catalogue/animalName.h"
#include "game/core/EventManager.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/deployment/WeightMeter.h"
#include "game/headquarters/AnimalScrollViewItem.h"
#include "game/headquarters/ArmyEditingScreen.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/StatisticsPanel.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageType.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SavedSettings.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bw {
namespace {

// One step of the simulated clock, a sixtieth of a second. The waits below are given in seconds
// and turn into steps of this length: 0.2 s is about 12 of them, 3 s about 180.
constexpr float kDt = 1.0f / 60.0f;
constexpr int32_t Id(animalName species) { return static_cast<int32_t>(species); }

// Shared start for the tests here. googletest builds a new fixture for each test, so each one
// boots its own world, waits for the main menu and only then adds the animals it needs. The
// helpers drive the menu through MenuGui and read results back from the rows, the deployed list
// and the message list.
class ArmyEditing : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so the tests may use gui
        // and screen without checking them again.
        ASSERT_TRUE(SceneManager::LoadScene(headquarters::kMenuScene));
        // Loading the scene is not enough. The menu must be idle and the garage filled, because
        // tests take deployedAnimals.front() or count the placed units straight away. Twenty
        // seconds is the upper limit, not a fixed wait.
        ASSERT_TRUE(StepUntil([] { return InMainMenu() && !CTools::deployedAnimals.empty(); }, 20.0f));
        gui = MenuGui::instance();
        ASSERT_NE(gui, nullptr);
        screen = gui->armyEditing();
        ASSERT_NE(screen, nullptr);
    }

    // Checks the condition before each step, so one that already holds costs no frame, and asks it
    // once more for the result. The condition therefore has to be repeatable without side effects.
    // Given a lambda that returns false, this is a plain wait for the whole time, and the result
    // is then of no use.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const float end = Time::unscaledTime() + seconds;
        while (!done() && Time::unscaledTime() < end) world.Step(kDt);
        return done();
    }
    static bool InMainMenu() {
        return MenuGui::instance() && MenuGui::_menuGUIType() == menuGUIType::mainMenu && !MenuGui::menuBusy();
    }
    // Steps until no menu operation or slide runs.
    // The weight refresh comes 0.2 s after a change, so a quarter second at least.
    void Settle() {
        // Measured on the scaled game clock, unlike the limit in StepUntil, which counts unscaled
        // time. At kDt a quarter second is about 15 steps, enough to pass the 0.2 s refresh.
        const float least = Time::time() + 0.25f;
        // The result is dropped on purpose of the callers' checks: a menu still moving after 10 s
        // does not fail here but in the expectations that follow.
        StepUntil([least] { return Time::time() >= least && !MenuGui::menuBusy() && !MenuGui::somethingIsMoving(); }, 10.0f);
        world.StepFrames(2);
    }
    // An ASSERT inside a helper leaves only the helper, so after a failure here the calling test
    // still runs on. The tests add the extra animals they want listed before they call this.
    void OpenArmy() {
        gui->OpenEditArmyMenu();
        Settle();
        ASSERT_EQ(MenuGui::_menuGUIType(), menuGUIType::editArmyMenu);
    }
    // Matches body and head both, so a chicken with a goose's head is a different row from a pure
    // chicken. Returns nullptr when the pair has no row. The result is a plain pointer: look the
    // row up again, or hold a Ref, once an operation may have removed it.
    AnimalScrollViewItem* RowOf(animalName body, animalName head) const {
        for (const Ref<AnimalScrollViewItem>& row : screen->rows())
            if (row && row->bodySpecies() == body && row->headSpecies() == head) return row.get();
        return nullptr;
    }
    // Weighs the units standing in the garage now, not the army last written to the save file. The
    // two can differ until the menu is left.
    static int32_t PlacedWeight() { return SavedSettings::GetAllWeight(CTools::deployedAnimals); }
    static int32_t MassOf(animalName body, animalName head) {
        return CTools::GetMass(CTools::GetAnimalBody(Id(body)), CTools::GetAnimalHead(Id(head)));
    }
    // Looks through the whole list, so a line from an earlier step of the same test counts too.
    // Clear the list first when only a new message should satisfy the check. Text and colour must
    // both match.
    static bool Told(const std::string& text, Color colour) {
        for (const ColorMess& message : CTools::ColorMessList())
            if (message.mess == text && message.color == colour) return true;
        return false;
    }
    static Vector2 At(const AnimalScrollViewItem* row) { return RectTransform::Of(row->gameObject())->anchoredPosition(); }
    // The heaviest pure species of the catalogue.
    static animalName Heaviest() {
        // A species replaces the best one only when strictly heavier, so on a tie the earlier
        // choice stays. The loop covers ids 0 to 34.
        animalName best = animalName::seagull;
        for (int i = 0; i < 35; ++i)
            if (MassOf(static_cast<animalName>(i), static_cast<animalName>(i)) > MassOf(best, best)) best = static_cast<animalName>(i);
        return best;
    }

    // Constructed together with the fixture, hence before SetUp loads the scene into it.
    test::HeadlessWorld world{21, test::HeadlessWorld::Start::game};
    // Filled by SetUp and not owned here; both point at objects of the loaded scene.
    MenuGui* gui = nullptr;
    ArmyEditingScreen* screen = nullptr;
};

TEST_F(ArmyEditing, TheListShowsOnlyAnimalsWithCopiesLeftPureOnesWithOneIcon) {
    // The first army is all deployed; two more animals come in, one pure and one mixed.
    PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));  // a second crow
    // The body comes first and the head second. The order of the two additions also matters below:
    // the crow is expected in the first row and the mixed animal in the second.
    PersistenData::AddAnimalData(Id(animalName::chicken), Id(animalName::goose));
    OpenArmy();
    ASSERT_EQ(screen->rows().size(), 2u) << "the deployed copies have no rows";
    const AnimalScrollViewItem* crow = RowOf(animalName::crow, animalName::crow);
    const AnimalScrollViewItem* mixed = RowOf(animalName::chicken, animalName::goose);
    ASSERT_NE(crow, nullptr);
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(crow->_count, 1) << "two owned, one deployed";
    EXPECT_EQ(crow->qnt->text(), "1");
    EXPECT_TRUE(crow->generic->gameObject()->activeSelf());
    EXPECT_FALSE(crow->bodyAnimal->gameObject()->activeSelf());
    EXPECT_FALSE(crow->plus->activeSelf());
    EXPECT_FALSE(mixed->generic->gameObject()->activeSelf());
    EXPECT_TRUE(mixed->bodyAnimal->gameObject()->activeSelf());
    EXPECT_TRUE(mixed->plus->activeSelf());
    EXPECT_TRUE(mixed->headAnimal->gameObject()->activeSelf());
    EXPECT_EQ(mixed->headAnimal->color(), CTools::GetAnimalBody(Id(animalName::goose))->GetColorByMaterialTypeWithGetAnimalType())
        << "the head's icon in its own species' element colour";
    // Rows start 40 below the top and stand 65 apart: row 0 at -40, row 1 at -40 - 65 = -105.
    EXPECT_EQ(At(crow), Vector2(0.0f, -40.0f));
    EXPECT_EQ(At(mixed), Vector2(0.0f, -105.0f));
    // The content grows with the rows, 65 for each plus a fixed 40, so two rows give 170.
    EXPECT_EQ(screen->content->sizeDelta().y, 65.0f * 2 + 40.0f);
    EXPECT_EQ(screen->scrollView->anchoredPosition(), Vector2(-62.0f, 0.0f));
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), crow->gameObject())
        << "the pad starts on the list " << EventSystem::current()->currentSelectedGameObject()->name();
}

TEST_F(ArmyEditing, PressingARowShowsItsStatisticsAndPressingItAgainClosesThem) {
    PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));
    PersistenData::AddAnimalData(Id(animalName::chicken), Id(animalName::goose));
    OpenArmy();
    AnimalScrollViewItem* crow = RowOf(animalName::crow, animalName::crow);
    AnimalScrollViewItem* mixed = RowOf(animalName::chicken, animalName::goose);
    crow->pressButton();
    Settle();
    EXPECT_TRUE(gui->statisticsOpen);
    EXPECT_EQ(gui->statistics->anchoredPosition(), Vector2(-225.0f, -130.0f));
    EXPECT_EQ(AnimalScrollViewItem::lastHitted(), crow);
    const StatisticsPanel& panel = *gui->statisticsPanel;
    // The selling price is ten times the rarity, and the button has to show the same sum that a
    // sale later pays out.
    const int price = CTools::Getrarity(Id(animalName::crow), Id(animalName::crow)) * 10;
    EXPECT_EQ(panel.sellText->text(), Language::SellLabel() + "\n[+" + std::to_string(price) + " SP]");
    EXPECT_EQ(panel.weight->text(), Language::weight() + ": " + std::to_string(MassOf(animalName::crow, animalName::crow)) + " kg");
    AnimalBody* body = CTools::GetAnimalBody(Id(animalName::crow));
    const powerData power = body->GetpowerData(CTools::GetAnimalHead(Id(animalName::crow)));
    // Power is shown as a share of 35, so a value of 7 would fill 0.2 of the bar. The bars grow
    // over time, which is why the check comes after Settle.
    EXPECT_NEAR(panel.attacks[0].fill->fillAmount(), static_cast<float>(power.fire) / 35.0f, 1e-5f) << "fire, animated in";
    EXPECT_NEAR(panel.attacks[3].fill->fillAmount(), static_cast<float>(power.rock) / 35.0f, 1e-5f) << "rock";
    ASSERT_NE(panel.weak_image->sprite(), nullptr) << "the element's icon, not a blank square";
    EXPECT_EQ(panel.weak_image->sprite(), CTools::GetMaterialTypeSprite(body->GetAnimalType()));
    EXPECT_TRUE(panel.weak_image->enabled());
    // For an animal that still waits in the list the first add button is shown and the second
    // hidden, and the pad's selection has to move onto the visible one.
    EXPECT_TRUE(panel.add1->gameObject()->activeSelf());
    EXPECT_FALSE(panel.add2->gameObject()->activeSelf());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), panel.add1->gameObject());

    mixed->pressButton();
    Settle();
    EXPECT_EQ(gui->statistics->anchoredPosition(), Vector2(-225.0f, -130.0f)) << "another row refills it where it is";
    EXPECT_EQ(panel.name->text(), CTools::GetNewName(animalName::chicken, animalName::goose));
    // The same row pressed twice closes the panel: it slides from x = -225 back to x = 120 and the
    // remembered row is cleared. Tests that press a row in a loop must therefore look at
    // lastHitted() first.
    mixed->pressButton();
    Settle();
    EXPECT_FALSE(gui->statisticsOpen);
    EXPECT_EQ(gui->statistics->anchoredPosition(), Vector2(120.0f, -130.0f));
    EXPECT_EQ(AnimalScrollViewItem::lastHitted(), nullptr);
}

// Relative luminance and contrast ratio as the accessibility guidelines count them.
float Luminance(Color c) {
    // Colour channels are stored on a curve, and luminance needs them linear. Small values lie on
    // the straight part of that curve and are only divided; the rest go through the power.
    const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, and two equal colours
    // give 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// -1, 0 or 1 for each pair of channels: which is the stronger, the shape of a colour's hue.
std::array<int, 3> ChannelOrder(Color c) {
    // Differences below 0.001 count as equal, so rounding does not flip a sign. Pure red (1, 0, 0)
    // gives {1, 0, 1}, and a darker red (0.5, 0, 0) gives the same. That lets the text be a darker
    // or lighter shade than the element's colour and still match its hue.
    const auto sign = [](float d) { return std::abs(d) < 1e-3f ? 0 : (d > 0.0f ? 1 : -1); };
    return {sign(c.r - c.g), sign(c.g - c.b), sign(c.r - c.b)};
}

TEST_F(ArmyEditing, TheElementLineReadsOnThePanelInItsElementsHue) {
    std::vector<std::pair<MaterialType, animalName>> shown;
    for (const MaterialType element : {MaterialType::fire, MaterialType::air, MaterialType::water, MaterialType::rock}) {
        for (int i = 0; i < 35; ++i) {
            // Skips ahead to the first species whose body has this element; the break below then
            // ends the search, so each element adds one pure animal at most. An element without
            // one leaves the list short, which the size check catches.
            if (CTools::GetAnimalBody(i)->GetAnimalType() != element) continue;
            shown.emplace_back(element, static_cast<animalName>(i));
            PersistenData::AddAnimalData(i, i);
            break;
        }
    }
    ASSERT_EQ(shown.size(), 4u) << "a pure animal of every element";
    OpenArmy();
    const StatisticsPanel& panel = *gui->statisticsPanel;
    const Color face = gui->statistics->GetComponent<Image>()->color();
    for (const auto& [element, species] : shown) {
        SCOPED_TRACE(Language::GetNameBymaterialType(element));
        AnimalScrollViewItem* row = RowOf(species, species);
        ASSERT_NE(row, nullptr);
        // The row may already be the chosen one, and pressing it again would close the panel
        // instead of filling it.
        if (AnimalScrollViewItem::lastHitted() != row) row->pressButton();
        Settle();
        ASSERT_EQ(AnimalScrollViewItem::lastHitted(), row);
        // Read only after Settle and the check on the chosen row, so the colour belongs to this
        // element and not to the one shown before.
        const Color ink = panel.power->color();
        EXPECT_GE(Contrast(ink, face), 4.5f) << "readable on the panel";
        EXPECT_EQ(ChannelOrder(ink), ChannelOrder(AnimalBody::GetColorByMaterialType(element))) << "in its element's hue";
    }
}

TEST_F(ArmyEditing, TheStatisticsAreWrittenInTheLanguageOfTheGameButTheCriticalHitLine) {
    PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));
    OpenArmy();
    const StatisticsPanel& panel = *gui->statisticsPanel;
    AnimalBody* body = CTools::GetAnimalBody(Id(animalName::crow));
    AnimalHead* head = CTools::GetAnimalHead(Id(animalName::crow));
    // Spelled out in English here and built once before the loop, since this line is expected to
    // stay the same in all three languages.
    const std::string chance = "Critical hit chance: " + std::to_string(head->criticalHitProbability) + "%";
    std::vector<std::string> lifeLines;
    for (const LanguageType language : {LanguageType::english, LanguageType::russian, LanguageType::japanese}) {
        Language::currentlanguage(language);
        SCOPED_TRACE(Language::life());
        // Fills the panel directly, with no row pressed, so that the texts are written again after
        // each change of language.
        gui->ShowStatistics(body, head, OprationAnimalState::placeAnimal);
        EXPECT_EQ(panel.chance->text(), chance);
        // rfind with position 0 can match only at the very start, so this asks whether the line
        // begins with the label and leaves the number after it open.
        EXPECT_EQ(panel.life->text().rfind(Language::life() + ": ", 0), 0u);
        EXPECT_EQ(panel.power->text().rfind(Language::TypeLabel() + ": ", 0), 0u);
        lifeLines.push_back(panel.life->text());
    }
    EXPECT_NE(lifeLines.front(), lifeLines.back()) << "the other lines follow the language";
}

TEST_F(ArmyEditing, AddingTheLastCopyTakesItsRowAwayAndTheRowsBelowMoveUp) {
    PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));
    PersistenData::AddAnimalData(Id(animalName::chicken), Id(animalName::goose));
    // The second copy keeps this row alive when one is placed further down; the crow has a single
    // spare copy and loses its row.
    PersistenData::AddAnimalData(Id(animalName::chicken), Id(animalName::goose));
    OpenArmy();
    AnimalScrollViewItem* crow = RowOf(animalName::crow, animalName::crow);
    // Held as a Ref because it is used after rows have been taken away, and a Ref can be tested
    // for whether the row still exists. The crow's plain pointer is not touched again after its
    // last copy is placed.
    const Ref<AnimalScrollViewItem> mixed = RowOf(animalName::chicken, animalName::goose);
    ASSERT_EQ(At(mixed.get()), Vector2(0.0f, -105.0f));
    const size_t placed = CTools::deployedAnimals.size();
    const int32_t before = PlacedWeight();

    crow->pressButton();
    Settle();
    gui->PlaceSelectedAnimal();
    Settle();
    EXPECT_EQ(CTools::deployedAnimals.size(), placed + 1);
    EXPECT_EQ(PlacedWeight(), before + MassOf(animalName::crow, animalName::crow));
    EXPECT_EQ(RowOf(animalName::crow, animalName::crow), nullptr) << "its last copy went to the garage";
    ASSERT_EQ(screen->rows().size(), 1u);
    EXPECT_EQ(At(mixed.get()), Vector2(0.0f, -40.0f)) << "moved up by one row";
    EXPECT_EQ(screen->content->sizeDelta().y, 65.0f + 40.0f);
    EXPECT_FALSE(gui->statisticsOpen);
    // A newly placed unit is appended to the list, so the last entry is the crow just added. It
    // must stand inside the garage box, 12 to either side in x and 10 in z.
    const Vector3 at = CTools::deployedAnimals.back()._deployedAnimal->transform()->position();
    EXPECT_LE(std::abs(at.x), 12.0f);
    EXPECT_LE(std::abs(at.z), 10.0f);

    // A row with copies to spare stays, one fewer.
    mixed->pressButton();
    Settle();
    gui->PlaceSelectedAnimal();
    Settle();
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->_count, 1);
    EXPECT_EQ(mixed->qnt->text(), "1");
}

TEST_F(ArmyEditing, AnAnimalThatWouldTakeTheArmyOverTheLimitIsRefusedAndSoIsLeaving) {
    const animalName heavy = Heaviest();
    const int32_t mass = MassOf(heavy, heavy);
    ASSERT_GT(mass, 0);
    // Enough copies to be sure of a refusal. With a mass of 120 this gives 4 + 2 = 6: at most four
    // fit even into an empty garage, so the fifth try at the latest is refused, and a spare copy
    // remains to keep the row.
    const int copies = (500 / mass) + 2;
    for (int i = 0; i < copies; ++i) PersistenData::AddAnimalData(Id(heavy), Id(heavy));
    OpenArmy();
    AnimalScrollViewItem* row = RowOf(heavy, heavy);
    ASSERT_NE(row, nullptr);
    const std::string tooHeavy = Language::ArmyTooHeavyMessage();
    int added = 0;
    for (int i = 0; i < copies && !Told(tooHeavy, Color::red); ++i) {
        // Worked out before the press, from the weight at that moment. The limit itself is
        // allowed: an army of exactly 500 still fits.
        const bool fits = PlacedWeight() + mass <= 500;
        EXPECT_EQ(row->FitsWeightLimit(), fits);
        EXPECT_EQ(row->background->color(), fits ? Color::white : Color(0.3f, 0.0f, 0.0f, 1.0f)) << "its colour says so";
        // The name and the count stay readable on either colour.
        for (const Text* label : {row->nameText.get(), row->qnt.get()})
            EXPECT_GT(std::abs(label->color().grayscale() - row->background->color().grayscale()), 0.5f)
                << label->gameObject()->name() << (fits ? " on white" : " on the too-heavy colour");
        const size_t placed = CTools::deployedAnimals.size();
        // Press only when the row is not the chosen one; a second press would close the panel and
        // leave nothing selected to place.
        if (AnimalScrollViewItem::lastHitted() != row) row->pressButton();
        Settle();
        gui->PlaceSelectedAnimal();
        Settle();
        if (fits) {
            EXPECT_EQ(CTools::deployedAnimals.size(), placed + 1);
            ++added;
        } else {
            EXPECT_EQ(CTools::deployedAnimals.size(), placed) << "nothing changes";
        }
    }
    EXPECT_TRUE(Told(tooHeavy, Color::red));
    EXPECT_LE(PlacedWeight(), 500);
    EXPECT_GT(added, 0);

    // Heavier than the limit some other way: the way back is refused, and the player stays.
    CTools::ColorMessList().clear();
    PersistenData::AddAnimalData(Id(heavy), Id(heavy));
    // Spawning directly goes around the check that PlaceSelectedAnimal makes. The loop ended
    // because one more copy would not fit, so this one must take the army past 500; at 450 placed
    // and a mass of 120 it stands at 570.
    ASSERT_NE(AnimalPlacerGarage::SpawnInGarage(Id(heavy), Id(heavy), Vector3::zero), nullptr);
    ASSERT_GT(PlacedWeight(), 500);
    gui->CheckArmyAndOpenMainMenu();
    Settle();
    EXPECT_EQ(MenuGui::_menuGUIType(), menuGUIType::editArmyMenu);
    EXPECT_TRUE(Told(tooHeavy, Color::red));
    screen->back->onClick.Invoke();
    Settle();
    EXPECT_EQ(MenuGui::_menuGUIType(), menuGUIType::editArmyMenu) << "the back button asks the same";

    // The unit spawned last is the one at the back of the list, and taking it out brings the army
    // to the weight it had before, within the limit.
    ASSERT_TRUE(AnimalPlacerGarage::RemovePlacedUnit(CTools::deployedAnimals.back()._deployedAnimal.get()));
    world.Step(kDt);
    gui->CheckArmyAndOpenMainMenu();
    ASSERT_TRUE(StepUntil(InMainMenu, 10.0f)) << "within the limit the player may leave";
}

TEST_F(ArmyEditing, SellingNeedsFourOwnedCopiesPaysTheRarityAndSavesAtOnce) {
    // The first army is five copies; sell them down to three, then the next sale is refused.
    PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));
    // With the two added here the player owns three crows, one deployed and two spare, and seven
    // animals altogether.
    PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));
    OpenArmy();
    AnimalScrollViewItem* crow = RowOf(animalName::crow, animalName::crow);
    ASSERT_NE(crow, nullptr);
    ASSERT_EQ(crow->_count, 2);
    const int price = CTools::Getrarity(Id(animalName::crow), Id(animalName::crow)) * 10;
    struct Sale {
        int ownedBefore;
        bool sold;
    };
    // The garage keeps its five deployed; the two spare crows go one by one.
    for (const Sale& sale : {Sale{7, true}, Sale{6, true}}) {
        SCOPED_TRACE(sale.ownedBefore);
        const int32_t sp = PersistenData::gameData->SP;
        // The first pass has no chosen row. Later a press is needed only if the sale cleared the
        // choice; if the row is still chosen, pressing it would close the panel. The row is looked
        // up anew because a sale can remove it.
        if (!AnimalScrollViewItem::lastHitted()) RowOf(animalName::crow, animalName::crow)->pressButton();
        Settle();
        gui->StatisticMenuSell();
        Settle();
        EXPECT_EQ(PersistenData::gameData->SP, sp + price);
        // Read back from the file, not from memory, so a sale that only changed the running game
        // would be noticed.
        EXPECT_EQ(PersistenData::ReadGameData().SP, sp + price) << "saved in the progress file";
        EXPECT_TRUE(Told(std::to_string(price) + " SP " + Language::HasBeenAddedText(), Color::white));
    }
    EXPECT_EQ(RowOf(animalName::crow, animalName::crow), nullptr) << "the last spare copy's row went";
    // Three owned less two sold leaves the deployed one, which has no row in the list.
    EXPECT_EQ(PersistenData::CountOwned(animalName::crow, animalName::crow), 1);

    // The threshold itself, counted over every owned copy: 4 sells, 3 does not.
    for (const Sale& sale : {Sale{4, true}, Sale{3, false}}) {
        SCOPED_TRACE(sale.ownedBefore);
        // Starts each case from an empty collection, so that the number of copies added is exactly
        // the number owned.
        PersistenData::myAnimals.clear();
        for (int i = 0; i < sale.ownedBefore; ++i) PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));
        CTools::ColorMessList().clear();
        // No row is pressed in this part, so the species the sale reads is set by hand, body and
        // head alike.
        Menus().animalToSellBody = Menus().animalToSellHead = Id(animalName::crow);
        gui->StatisticMenuSell();
        Settle();
        // Starting from 4 the sale goes through and leaves 3; starting from 3 it is refused and
        // leaves 3. The message about too few animals must appear in the second case and not in
        // the first.
        EXPECT_EQ(PersistenData::CountOwned(animalName::crow, animalName::crow), sale.sold ? sale.ownedBefore - 1 : sale.ownedBefore);
        EXPECT_EQ(Told(Language::TooFewAnimalsMessage(), Color::white), !sale.sold);
    }
}

// The feed's lines start at the bottom-left corner, where the menu's Back button is; while the
// headquarters is up they start above it, whatever the window's size.
TEST_F(ArmyEditing, TheMessageFeedStartsAboveTheBackButton) {
    OpenArmy();
    Transform* back = screen->gameObject()->transform()->Find("back");
    ASSERT_NE(back, nullptr);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{640, 360}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(height);
        Screen::SetSize(width, height);
        world.StepFrames(2);
        // Taken again for each window size, since the button's place in screen points changes with
        // it. Corner 0 is at the bottom and corner 1 at the top.
        const auto corners = RectTransform::Of(back->gameObject())->GetWorldCorners();
        ASSERT_GT(corners[1].y, corners[0].y) << "screen points count up from the bottom";
        EXPECT_GE(CTools::messBottomReserve, corners[1].y) << "the newest line starts above the button's top";
        // The slack is a tenth of the window's height: 72 points at 720, 36 at 360.
        EXPECT_LE(CTools::messBottomReserve, corners[1].y + 0.1f * static_cast<float>(height)) << "and not far above it";
    }
    // Puts the window's size back, which would otherwise stay at the last one from the loop.
    Screen::SetSize(1280, 720);
}

TEST_F(ArmyEditing, AUnitTakenOutOfTheArmyGoesBackToItsRowOrToANewOneAtTheBottom) {
    PersistenData::AddAnimalData(Id(animalName::crow), Id(animalName::crow));
    OpenArmy();
    ASSERT_EQ(screen->rows().size(), 1u);
    // Finds the first placed unit with this body and head, or nullptr when none is deployed.
    const auto unitOf = [](animalName body, animalName head) -> AnimalBody* {
        for (const DeployedAnimalInfo& placed : CTools::deployedAnimals)
            if (placed._bodyID == Id(body) && placed._headID == Id(head)) return placed._deployedAnimal.get();
        return nullptr;
    };
    struct Case {
        animalName body, head;
        int rowsAfter;
        int countAfter;
    };
    // The cases build on each other. The crow already has a row with one spare, so its count goes
    // from 1 to 2 and the list stays at one row. The chicken with a flamingo's head has no spare
    // copy and thus no row, so it gets a new one with a count of 1, next to the crow's.
    for (const Case& c : {Case{animalName::crow, animalName::crow, 1, 2},
                          Case{animalName::chicken, animalName::flamingo, 2, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.body));
        AnimalBody* unit = unitOf(c.body, c.head);
        ASSERT_NE(unit, nullptr);
        const size_t placed = CTools::deployedAnimals.size();
        gui->OpenRemoveFromArmyBox(unit);
        Settle();
        EXPECT_TRUE(screen->removeBox->gameObject()->activeSelf());
        EXPECT_EQ(screen->removeBox->anchoredPosition(), Vector2(0.0f, 80.0f));
        // The weight gauge, drawn after the box, covers neither of its answers.
        const Rect gauge = screen->widget5->screenRect();
        for (Button* answer : screen->removeBox->GetComponentsInChildren<Button>()) {
            const Rect clickable = RectTransform::Of(answer->gameObject())->screenRect();
            EXPECT_FALSE(clickable.Overlaps(gauge)) << answer->gameObject()->name();
        }
        // The unit is used for its name before the removal is confirmed; afterwards only the
        // species ids from the case are used.
        EXPECT_EQ(screen->removeText->text(), Language::GetRemoveFromArmyString(unit->GetAnimalName()));
        EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), screen->removeConfirm.get())
            << EventSystem::current()->currentSelectedGameObject()->name();
        gui->ConfirmRemove();
        Settle();
        EXPECT_EQ(CTools::deployedAnimals.size(), placed - 1);
        EXPECT_FALSE(screen->removeBox->gameObject()->activeSelf());
        ASSERT_EQ(static_cast<int>(screen->rows().size()), c.rowsAfter);
        const AnimalScrollViewItem* row = RowOf(c.body, c.head);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_count, c.countAfter);
        // Turns the row's place in the list into its height. The last row has index size - 1: one
        // row gives -40, and the last of two gives -40 - 65 = -105. A row that is not the last is
        // taken to be the one before it.
        EXPECT_EQ(At(row).y, -40.0f - 65.0f * static_cast<float>(screen->rows().size() - (row == screen->rows().back().get() ? 1 : 2)));
    }
    EXPECT_EQ(At(screen->rows().back().get()), Vector2(0.0f, -105.0f)) << "the new row slid in at the bottom";

    // "No" leaves the army as it is.
    AnimalBody* unit = CTools::deployedAnimals.front()._deployedAnimal.get();
    const size_t placed = CTools::deployedAnimals.size();
    gui->OpenRemoveFromArmyBox(unit);
    Settle();
    gui->CloseUndeployWindow();
    Settle();
    EXPECT_EQ(CTools::deployedAnimals.size(), placed);
    EXPECT_FALSE(screen->removeBox->gameObject()->activeSelf());
}

TEST_F(ArmyEditing, TheFormationArrangesTheGarageAndClosingStoresItInTheSaveFile) {
    OpenArmy();
    std::vector<Vector3> before;
    for (const DeployedAnimalInfo& placed : CTools::deployedAnimals) before.push_back(placed._deployedAnimal->transform()->position());
    screen->formation->SetValue(0);
    // Called directly as well, so that entry 0 is handled here whatever the selector does when its
    // value is set.
    screen->UpdateAutoFormation(0);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(CTools::deployedAnimals[i]._deployedAnimal->transform()->position(), before[i]) << "Custom leaves them";

    // Only the selector is changed this time, so it has to trigger the arranging by itself. Each
    // unit takes the place that matches its index in the deployed list.
    screen->formation->SetValue(static_cast<int>(ArmyPlaceType::row));
    const int n = static_cast<int>(CTools::deployedAnimals.size());
    for (int i = 0; i < n; ++i) {
        const Vector3 p = AnimalPlacer::GetFormationOffset(ArmyPlaceType::row, i, n);
        EXPECT_EQ(CTools::deployedAnimals[static_cast<size_t>(i)]._resetPosition, p);
        const Vector3 at = CTools::deployedAnimals[static_cast<size_t>(i)]._deployedAnimal->transform()->position();
        EXPECT_NEAR(at.x, p.x, 1e-3f);
        EXPECT_NEAR(at.z, p.z, 1e-3f);
    }
    EXPECT_EQ(screen->formation->options()[4].text, Language::GetFormationName(4));

    // Leaving stores the garage as it stands, through the files.
    gui->CheckArmyAndOpenMainMenu();
    ASSERT_TRUE(StepUntil(InMainMenu, 10.0f));
    EXPECT_TRUE(Told(Language::FormationUpdatedMessage(), Color::white));
    // Read from the files again, so the comparison below covers writing and reading, not just the
    // settings in memory.
    const SavedSettings saved = PersistenData::ReadSavedSettings();
    ASSERT_EQ(static_cast<int>(saved.deployedArmy.size()), n);
    for (int i = 0; i < n; ++i) {
        const DeployedAnimalInfo& placed = CTools::deployedAnimals[static_cast<size_t>(i)];
        // The stored place is compared closely, to 0.001, with the unit's reset position, and that
        // position only loosely, to 0.3, with the formation. A small shift between arranging and
        // leaving is accepted, as long as the file holds where the unit ended up.
        const Vector3 local = placed._resetPosition;
        EXPECT_EQ(saved.deployedArmy[static_cast<size_t>(i)].body(), placed._bodyID);
        EXPECT_NEAR(saved.deployedArmy[static_cast<size_t>(i)].position().x, local.x, 1e-3f) << "where it stood when stored";
        EXPECT_NEAR(saved.deployedArmy[static_cast<size_t>(i)].position().z, local.z, 1e-3f);
        const Vector3 formation = AnimalPlacer::GetFormationOffset(ArmyPlaceType::row, i, n);
        EXPECT_NEAR(local.x, formation.x, 0.3f) << "in the formation";
        EXPECT_NEAR(local.z, formation.z, 0.3f);
    }
}

// ---------------------------------------------------------------- the garage itself

TEST_F(ArmyEditing, TheGarageClampsIntoItsBoxAndDrawsWholePointsInsideIt) {
    struct Case {
        Vector3 in, out;
    };
    // Each axis is clamped alone: x to 12 either way, z to 10, y untouched. So (20, 0, -3) only
    // loses its excess x, (5, 2, -15) only its excess z and keeps its height of 2, the third case
    // is cut on both axes, and a point inside comes back as it was.
    for (const Case& c : {Case{{20.0f, 0.0f, -3.0f}, {12.0f, 0.0f, -3.0f}}, Case{{5.0f, 2.0f, -15.0f}, {5.0f, 2.0f, -10.0f}},
                          Case{{-13.0f, 0.0f, 11.0f}, {-12.0f, 0.0f, 10.0f}}, Case{{3.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 4.0f}}}) {
        const Vector3 out = AnimalPlacerGarage::CaculateDeployedAnimalPos(c.in);
        EXPECT_NEAR(out.x, c.out.x, 1e-4f);
        EXPECT_NEAR(out.y, c.out.y, 1e-4f);
        EXPECT_NEAR(out.z, c.out.z, 1e-4f);
    }
    // The points are random, so many are drawn. The upper edges are excluded: a whole x in this
    // range runs from -12 to 11.
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = AnimalPlacerGarage::GetRandomPosInLimit();
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_GE(p.x, -12.0f);
        EXPECT_LT(p.x, 12.0f);
        EXPECT_GE(p.z, -10.0f);
        EXPECT_LT(p.z, 10.0f);
    }
    // A unit pushed out is back on the edge within 0.15 s.
    AnimalBody* unit = CTools::deployedAnimals.front()._deployedAnimal.get();
    unit->transform()->SetPosition(Vector3(30.0f, unit->transform()->position().y, 0.0f));
    // The condition never holds, so this simply lets 0.2 s pass, a little more than the unit needs
    // to be brought back.
    StepUntil([] { return false; }, 0.2f);
    EXPECT_LE(unit->transform()->position().x, 12.01f);

    // Built like any other animal but never entered in the deployed list, so the removal has to
    // report false and leave the list as long as it was.
    AnimalBody* stranger = CTools::MegerAnimal(Id(animalName::crow), Id(animalName::crow));
    const size_t placed = CTools::deployedAnimals.size();
    EXPECT_FALSE(AnimalPlacerGarage::RemovePlacedUnit(stranger)) << "not placed";
    EXPECT_EQ(CTools::deployedAnimals.size(), placed);
}

TEST_F(ArmyEditing, DeployAllOwnedTakesEveryCopyOfTheFirstEightEntriesOnly) {
    PersistenData::myAnimals.clear();
    for (int i = 0; i < 9; ++i) PersistenData::AddAnimalData(i, i);
    // The limit of eight counts entries, not copies. This copy joins entry 0, so the army comes to
    // 2 + 7 = 9 units while the entry with id 8 is left out.
    PersistenData::AddAnimalData(0, 0);  // a second copy of the first entry
    AnimalPlacerGarage::DeployAllOwned();
    const auto& army = PersistenData::settings->deployedArmy;
    ASSERT_EQ(army.size(), 9u) << "two copies of the first entry and one of the next seven";
    for (const DeployedUnit& unit : army) EXPECT_NE(unit.body(), 8) << "the ninth entry stays home";
    EXPECT_EQ(PersistenData::ReadSavedSettings().deployedArmy.size(), 9u) << "and it is saved";
}

TEST_F(ArmyEditing, TheWeightGaugeReadsThePlacedArmyAndSwingsItsNeedle) {
    auto* meter = static_cast<WeightMeter*>(nullptr);
    // The gauge is looked up before the army menu is opened. If several were found the loop would
    // keep the last; if none, the null start value fails the check below.
    for (WeightMeter* found : GameObject::Find("MenuCanvas")->GetComponentsInChildren<WeightMeter>(true)) meter = found;
    ASSERT_NE(meter, nullptr);
    OpenArmy();
    EXPECT_EQ(meter->text->text(), std::to_string(PlacedWeight()) + "/500kg");
    EXPECT_EQ(meter->text->color(), Color::white);
    struct Case {
        int32_t weight;
        float angle;
    };
    // The needle covers 180 degrees over 500 kg, 0.36 degrees for each. 120 gives 43.2, 600 would
    // give 216 and stops at 180, and 0 brings it back to rest.
    for (const Case& c : {Case{120, 43.2f}, Case{600, 180.0f}, Case{0, 0.0f}}) {
        // Sets the gauge's own value without touching the army, then allows 3 s for the needle to
        // swing there.
        meter->weight = c.weight;
        StepUntil([] { return false; }, 3.0f);
        EXPECT_NEAR(meter->shownAngle, c.angle, 0.05f) << c.weight;
    }
    const animalName heavy = Heaviest();
    while (PlacedWeight() <= 500) {
        // Each unit is added to the owned animals before it is placed, so the garage never holds a
        // copy the player does not own.
        PersistenData::AddAnimalData(Id(heavy), Id(heavy));
        ASSERT_NE(AnimalPlacerGarage::SpawnInGarage(Id(heavy), Id(heavy), Vector3::zero), nullptr);
    }
    // Raised by hand, and no frame is stepped before the checks, so the gauge has to refresh its
    // text and colour within this call.
    EventManager::InvokByMethodName("WeightUpdated");
    EXPECT_EQ(meter->text->text(), std::to_string(PlacedWeight()) + "/500kg");
    EXPECT_EQ(meter->text->color(), Color::red);
}

}  // namespace
}  // namespace bw
