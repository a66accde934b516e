/*
 * Checks how the figures of an animal are worked out from its body and head: life, mass, rarity
 * and name. The fixture swaps the catalogue's builder for one that makes templates from a few
 * rows, so the expected values follow from numbers in the test itself. CTools reads the parts
 * through that catalogue, and SpeciesStatistics must give the same life and mass from bare species
 * indexes. The session tests at the end use no replaced catalogue and cover the composed names and
 * the lookup of the CTools component.
 */
#include "engine/core/GameObject.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/catalogue/AnimalNaming.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/SpeciesStatistics.h"
#include "game/core/GameServices.h"
#include "game/localization/Language.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// A small catalogue of templates with chosen numbers, in place of the game's species for one test.
class TestCatalogue : public test::WorldTest {
protected:
    struct Row {
        animalName species;
        int bodyLife, headLife, mass, rarity;
    };
    // Call this once per test and before any lookup. A second call would store the test's own
    // builder in previous_, and TearDown would then put that one back instead of the real one.
    void Use(std::initializer_list<Row> rows) {
        std::vector<Row> list(rows);
        previous_ = Catalogue::builder();
        // The rows are captured as a vector copy, because the array behind an initializer_list is
        // gone once the call to Use has ended, while the builder may run later.
        Catalogue::SetBuilder([list] {
            // There are 35 slots, for indexes 0 to 34, whatever the number of rows. A species
            // without a row keeps an entry with default values.
            std::vector<AnimalStruct> out(35);
            for (const Row& r : list) {
                AnimalStruct& row = out[static_cast<size_t>(r.species)];
                GameObject* body = GameObject::CreateTemplate("body");
                auto* b = body->AddComponent<AnimalBody>();
                b->animal = r.species;
                b->partlife = r.bodyLife;
                b->mass = r.mass;
                GameObject* head = GameObject::CreateTemplate("head");
                auto* h = head->AddComponent<AnimalHead>();
                h->animal = r.species;
                h->partlife = r.headLife;
                row.body = b;
                row.head = h;
                row.rarity = r.rarity;
            }
            return out;
        });
    }
    void TearDown() override { Catalogue::SetBuilder(previous_); }
    Catalogue::Builder previous_;
};

TEST_F(TestCatalogue, LifeIsTheMeanForPureAnimalsAndTheSumForComposites) {
    Use({{animalName::deer, 120, 80, 70, 1}, {animalName::crow, 50, 80, 40, 2}});
    AnimalBody* deer = CTools::GetAnimalBody(0);
    AnimalHead* deerHead = CTools::GetAnimalHead(0);
    AnimalHead* crowHead = CTools::GetAnimalHead(1);
    // The same head life of 80 counts differently: a pure deer has (120 + 80) / 2 = 100, but a
    // deer with a crow's head has 120 + 80 = 200. Without a head the body's 120 stands alone.
    EXPECT_EQ(CTools::GetPartLife(deer, deerHead), 100);
    EXPECT_EQ(CTools::GetPartLife(deer, crowHead), 200);
    EXPECT_EQ(CTools::GetPartLife(deer, nullptr), 120);

    // The records that keep animals as numbers read the same figures by species index.
    SpeciesStatistics* species = GameService<SpeciesStatistics>();
    ASSERT_NE(species, nullptr);
    EXPECT_EQ(species->PartLife(0, 0), 100);
    EXPECT_EQ(species->PartLife(0, 1), 200);
    EXPECT_EQ(species->PartLife(35, 0), 0) << "a body outside the catalogue";
}

TEST_F(TestCatalogue, MassSharesAreTruncatedSeparately) {
    Use({{animalName::elephant, 1, 1, 70, 1}, {animalName::goat, 1, 1, 50, 1}, {animalName::camel, 1, 1, 150, 1},
         {animalName::horse, 1, 1, 100, 1}, {animalName::ant, 1, 1, 40, 1}, {animalName::boar, 1, 1, 200, 1}});
    struct Case {
        animalName body, head;
        int expected;
    };
    // The figures fit shares of 65% for the body and 35% for the head, each cut to a whole number
    // before adding. A pure 70 gives 45.5 and 24.5, so 45 + 24 = 69, where cutting the sum would
    // give 70. Horse with ant gives 65 + 14 = 79.
    const Case cases[] = {{animalName::elephant, animalName::elephant, 69}, {animalName::goat, animalName::goat, 49},
                          {animalName::camel, animalName::camel, 149},      {animalName::horse, animalName::horse, 100},
                          {animalName::ant, animalName::ant, 40},           {animalName::boar, animalName::boar, 200},
                          {animalName::horse, animalName::ant, 79}};
    for (const Case& c : cases) {
        AnimalBody* body = CTools::GetAnimalBody(static_cast<int>(c.body));
        EXPECT_EQ(CTools::GetMass(body, CTools::GetAnimalHead(static_cast<int>(c.head))), c.expected)
            << static_cast<int>(c.body) << "/" << static_cast<int>(c.head);
        // A missing head takes no share away: the full body mass counts, not 65% of it.
        EXPECT_EQ(CTools::GetMass(body, nullptr), body->mass);
        EXPECT_EQ(GameService<SpeciesStatistics>()->Mass(static_cast<int32_t>(c.body), static_cast<int32_t>(c.head)),
                  c.expected);
    }
}

TEST_F(TestCatalogue, RarityOfCompositesIsTheSumPlusOneCappedAtEight) {
    Use({{animalName::dragon, 1, 1, 1, 5}, {animalName::phoenix, 1, 1, 1, 5}, {animalName::ant, 1, 1, 1, 1},
         {animalName::crab, 1, 1, 1, 2}, {animalName::wolf, 1, 1, 1, 3}});
    // Two rarities of 5 give 5 + 5 + 1 = 11, which is cut to 8. The next pair gives 1 + 2 + 1 = 4,
    // and equal indexes keep the species' own 3 with nothing added.
    EXPECT_EQ(CTools::Getrarity(16, 13), 8);
    EXPECT_EQ(CTools::Getrarity(3, 15), 4);
    EXPECT_EQ(CTools::Getrarity(27, 27), 3);
}

TEST_F(TestCatalogue, AnIndexOutsideTheCatalogueIsLoggedNotRead) {
    // Even with no rows the table has 35 slots, so 35 is the first index past its end.
    Use({});
    EXPECT_EQ(CTools::GetAnimalBody(35), nullptr);
    EXPECT_EQ(CTools::GetAnimalBody(-1), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "No species 35"));
}

using Session = test::WorldTest;

TEST_F(Session, CompositeNamesFollowTheLanguage) {
    // The composite takes "Dee" from the body's name and the head's name in lower case, while a
    // pure animal keeps its plain name.
    EXPECT_EQ(CTools::GetNewName(animalName::deer, animalName::crow), "Deecrow");
    EXPECT_EQ(CTools::GetNewName(animalName::crow, animalName::crow), "Crow");
    Language::currentlanguage(LanguageType::chinese);
    const std::string body = Language::GetAnimalName(animalName::shark);
    const std::string head = Language::GetAnimalName(animalName::crab);
    EXPECT_EQ(CTools::GetNewName(animalName::shark, animalName::crab), ComposeAnimalName(body, head, true));
    // In Chinese the body's name stays whole at the front. The comparison counts bytes, which is
    // sound because body.size() is a byte count too.
    EXPECT_EQ(CTools::GetNewName(animalName::shark, animalName::crab).substr(0, body.size()), body);
}

TEST_F(Session, TheControllerIsFoundInTheSceneOrReportedMissing) {
    EXPECT_EQ(CTools::instance(), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Ctools script not added to scene!"));
    // The failed lookup above must not be remembered: once the component exists, the next call has
    // to find it.
    auto* tools = world.Spawn("CTools")->AddComponent<CTools>();
    EXPECT_EQ(CTools::instance(), tools);
}

}  // namespace
}  // namespace bw
