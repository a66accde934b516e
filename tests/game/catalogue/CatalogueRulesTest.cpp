#include "game/catalogue/Animal.h"
#include "game/catalogue/AnimalNaming.h"
#include "game/catalogue/powerData.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace bw {
namespace {

TEST(AnimalIdentity, ANewAnimalHasNoSpecies) {
    Animal a;
    EXPECT_EQ(a.bodyID, -1);
    EXPECT_EQ(a.headID, -1);
    a.SetBodyHeadIDByInt(animalName::shark, animalName::crab);
    EXPECT_EQ(a.body(), 34);
    EXPECT_EQ(a.head(), 15);
    EXPECT_FALSE(a.IsPure());
}

TEST(AttackPower, CombiningRecords) {
    struct Case {
        powerData self, pd;
        bool flag;
        powerData expected;
    };
    const Case cases[] = {
        {{15, 15, 15, 15}, {99, 99, 99, 99}, true, {7, 7, 7, 7}},   // a pure head halves itself, pd unread
        {{-3, 5, 0, 1}, {}, true, {-1, 2, 0, 0}},                  // division rounds toward zero
        {{10, 20, 30, 41}, {11, 20, 0, 0}, false, {10, 20, 15, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.self.GetpowerData(c.pd, c.flag), c.expected);
}

TEST(AttackPower, RollsStayInTheirBandAndNeverBelowThree) {
    test::HeadlessWorld world;
    const powerData p(0, 15, 40, 2);
    std::set<int> fifteen, forty;
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(p.GetPowerRandom(MaterialType::fire), 3) << "a base of 0 always gives 3";
        const int w = p.GetPowerRandom(MaterialType::water);
        ASSERT_GE(w, 12);
        ASSERT_LE(w, 17);
        fifteen.insert(w);
        forty.insert(p.GetPowerRandom(MaterialType::air));
        const int none = powerData(100, 100, 100, 100).GetPowerRandom(MaterialType::none);
        ASSERT_GE(none, 12) << "no element: base 15 whatever the record holds";
        ASSERT_LE(none, 17);
        const int rock = p.GetPowerRandom(MaterialType::rock);
        ASSERT_TRUE(rock == 3 || rock == 4) << "base 2: only the top two rolls rise above 3";
    }
    EXPECT_EQ(fifteen, (std::set<int>{12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(forty, (std::set<int>{37, 38, 39, 40, 41, 42}));
}

TEST(AnimalNames, VowelsAreTheTenPlainOnes) {
    for (char32_t c : std::u32string(U"aeiouAEIOU")) EXPECT_TRUE(CharIsVowel(c));
    for (char32_t c : std::u32string(U"yYbzàéÀ1 ")) EXPECT_FALSE(CharIsVowel(c));
}

TEST(AnimalNames, CompositesJoinByTheVowelRules) {
    struct Case {
        const char* body;
        const char* head;
        bool ideographic;
        const char* expected;
    };
    const Case cases[] = {
        {"Deer", "Crow", false, "Deecrow"},          // k = 2, two consonants: A loses a letter
        {"Shark", "Crab", false, "Sharrab"},         // k = 4: both lose a letter
        {"Koala", "Ant", false, "Koalant"},          // two vowels meet: the longer side gives one up
        {"Horse", "Elephant", false, "Horsephant"},  // the head keeps its last 5 of 8 letters
        {"Crocodile", "Flamingo", false, "Crocodmingo"},
        {"Goat", "Penguin", false, "Goatguin"},   // k = 2, "gu": nothing lost
        {"Crab", "Ant", false, "Crabant"},        // k = 2 and a vowel ahead: nothing lost
        {"Shark", "Ant", false, "Sharkant"},      // k = 3 with a vowel ahead: nothing lost
        {"Ant", "Crocodile", false, "Antodile"},  // the head's cut leaves a vowel ahead: A keeps its letters
        {"Panther", "Ant", false, "Panthant"},    // cut to "Panth", k = 3, vowel ahead: nothing lost
        {"Shark", "Mole", false, "Sharmole"},     // k = 3 with one consonant ahead: A loses its last letter
        {"鳄鱼", "火烈鸟", true, "鳄鱼火烈鸟"},   // Chinese and Japanese are only cut, never smoothed
        {"ヴェロキラプトル", "ペンギン", true, "ヴェロキラプペンギン"},
        {"Олень", "Ворона", false, "Оленона"},  // Cyrillic: lower-cased, and no letter counts as a vowel
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposeAnimalName(c.body, c.head, c.ideographic), c.expected) << c.body << " + " << c.head;
}

TEST(AnimalNames, Utf8RoundTrip) {
    const std::string text = "Día 火 🐊 Ёж";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(DecodeUtf8("\xE7\x81").size(), 2u) << "a cut-off sequence becomes replacement characters";
}

}  // namespace
}  // namespace bw
