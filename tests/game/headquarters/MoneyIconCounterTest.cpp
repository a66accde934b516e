// The SP display and the one way the headquarters changes the balance: never below zero, every
// enabled display refreshed by "MoneyUpdated", nothing saved, nothing changed without a record.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/headquarters/MoneyIconCounter.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

class Money : public test::SaveTestWorld {
protected:
    void SetUp() override {
        SaveTestWorld::SetUp();
        world.Spawn("EventManager")->AddComponent<EventManager>();
    }
    MoneyIconCounter* Display(const std::string& name) {
        GameObject* object = world.Spawn(name);
        world.Spawn("amount", object)->AddComponent<Text>();
        return object->AddComponent<MoneyIconCounter>();
    }
    static std::string Shown(const MoneyIconCounter* display) {
        return display->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text();
    }
};

TEST_F(Money, TheBalanceNeverGoesBelowZeroAndEveryDisplayFollowsIt) {
    StartFresh();
    PersistenData::gameData->SP = 30;
    MoneyIconCounter* first = Display("money");
    MoneyIconCounter* second = Display("b_sp");
    EXPECT_EQ(Shown(first), "30") << "a display shows the balance when it is enabled";

    struct Step {
        int count, balance;
    };
    for (const Step& s : {Step{-50, 0}, Step{25, 25}, Step{-25, 0}, Step{120, 120}}) {
        MoneyIconCounter::AddSPMoneyCount(s.count);
        EXPECT_EQ(PersistenData::gameData->SP, s.balance) << "after " << s.count;
        EXPECT_EQ(Shown(first), std::to_string(s.balance));
        EXPECT_EQ(Shown(second), std::to_string(s.balance));
    }

    // A disabled display has left the event; it shows the balance again once enabled.
    second->SetEnabled(false);
    MoneyIconCounter::AddSPMoneyCount(5);
    EXPECT_EQ(Shown(first), "125");
    EXPECT_EQ(Shown(second), "120");
    second->SetEnabled(true);
    EXPECT_EQ(Shown(second), "125");

    EXPECT_FALSE(FileExists(ProgressPath())) << "the caller saves, not the balance change";
}

TEST_F(Money, WithoutALoadedRecordNothingChanges) {
    MoneyIconCounter* display = Display("money");
    display->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->SetText("old");
    MoneyIconCounter::AddSPMoneyCount(40);
    EXPECT_FALSE(PersistenData::gameData.has_value());
    EXPECT_EQ(Shown(display), "old");
}

}  // namespace
}  // namespace bw
