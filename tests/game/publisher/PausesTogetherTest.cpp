// The game's pause menu, the publisher's pause panel, a pretend advert and a slow motion meeting in
// every order: time stands still while any of them holds it, and comes back to what it would be (slow
// motion included) once the last lets go.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/CTools.h"
#include "game/core/GameClock.h"
#include "game/publisher/PhoneHost.h"
#include "game/publisher/QX_PausePanelManager.h"
#include "game/publisher/SimulatedHost.h"
#include "tests/game/publisher/ReminderFixture.h"
#include "tests/game/shell/PauseMenuFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

enum class Act {
    OpenMenu,  // the game's pause menu
    CloseMenu,
    ShowPanel,        // the reminder, then its pause panel
    Continue,         // the pause panel's button, once it can be pressed
    SlowMotion,       // a kill shot's slow motion at 0.25 for a long while
    ShortSlowMotion,  // the same, over within a second
    Advert,           // the simulated host's pretend reward video, 3 s of real time
    Wait,             // four seconds of real time
};

struct Step {
    Act act;
    float scale;  // the time scale expected afterwards; 0: the game stands still
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

class PausesTogether : public test::PauseMenuScene {
protected:
    PausesTogether() {
        world.world().Provide<PhoneHost, SimulatedHost>();
        reminder = test::SpawnReminder(world, false);
    }

    void Do(Act act) {
        switch (act) {
            case Act::OpenMenu:
                CTools::setPauseLCLState(true);
                break;
            case Act::CloseMenu:
                CTools::setPauseLCLState(false);
                break;
            case Act::ShowPanel:
                reminder->ShowTip();
                reminder->TipButton->Press();
                break;
            case Act::Continue:
                world.StepSeconds(2.1f);
                reminder->PauseButton->Press();
                break;
            case Act::SlowMotion:
                tools->StartCoroutine(tools->SetTimeScale(60.0f, 0.25f));
                break;
            case Act::ShortSlowMotion:
                tools->StartCoroutine(tools->SetTimeScale(1.0f, 0.25f));
                break;
            case Act::Advert:
                world.world().Service<PhoneHost>()->Call("ADShowAward", {"3"});
                break;
            case Act::Wait:
                world.StepSeconds(4.0f);
                break;
        }
    }

    QX_PausePanelManager* reminder = nullptr;
};

TEST_F(PausesTogether, TimeRunsOnlyWhenNothingHoldsItAndComesBackAsItWas) {
    using enum Act;
    const Case cases[] = {
        {"menu, panel, menu closed, continue", {{OpenMenu, 0}, {ShowPanel, 0}, {CloseMenu, 0}, {Continue, 1}}},
        {"menu, panel, continue, menu closed", {{OpenMenu, 0}, {ShowPanel, 0}, {Continue, 0}, {CloseMenu, 1}}},
        {"panel, menu, continue, menu closed", {{ShowPanel, 0}, {OpenMenu, 0}, {Continue, 0}, {CloseMenu, 1}}},
        {"panel, menu, menu closed, continue", {{ShowPanel, 0}, {OpenMenu, 0}, {CloseMenu, 0}, {Continue, 1}}},
        {"menu opened twice, closed once", {{OpenMenu, 0}, {OpenMenu, 0}, {CloseMenu, 1}}},
        {"slow motion under the panel and the menu",
         {{SlowMotion, 0.25f}, {ShowPanel, 0}, {OpenMenu, 0}, {Continue, 0}, {CloseMenu, 0.25f}}},
        {"slow motion under the menu and the panel",
         {{SlowMotion, 0.25f}, {OpenMenu, 0}, {ShowPanel, 0}, {CloseMenu, 0}, {Continue, 0.25f}}},
        {"slow motion over while the panel holds",
         {{ShortSlowMotion, 0.25f}, {ShowPanel, 0}, {Wait, 0}, {Continue, 1}}},
        {"slow motion started under the menu", {{OpenMenu, 0}, {SlowMotion, 0}, {CloseMenu, 0.25f}}},
        {"advert over under the menu", {{OpenMenu, 0}, {Advert, 0}, {Wait, 0}, {CloseMenu, 1}}},
        {"menu closed during the advert", {{Advert, 0}, {OpenMenu, 0}, {CloseMenu, 0}, {Wait, 1}}},
        {"advert under the panel", {{ShowPanel, 0}, {Advert, 0}, {Continue, 0}, {Wait, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            Do(c.steps[i].act);
            world.StepFrames(2);
            EXPECT_FLOAT_EQ(Time::timeScale(), c.steps[i].scale);
            const float before = Time::time();
            world.StepFrames(5);
            EXPECT_EQ(Time::time() > before, c.steps[i].scale > 0.0f) << "game time ran: " << (Time::time() > before);
        }
        // Every case ends with nothing open: the next one starts from a clock running at 1.
        tools->SetTime();
        world.StepFrames(2);
        ASSERT_FALSE(GameClock::Held());
        ASSERT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
}

// A panel that goes away without being closed (its object destroyed) lets go of the clock too.
TEST_F(PausesTogether, APanelDestroyedWhileOpenLetsTimeGo) {
    CTools::setPauseLCLState(true);
    Do(Act::ShowPanel);
    Do(Act::Advert);
    world.Step();
    ASSERT_TRUE(GameClock::HeldBy(SimulatedAdvertCard::kObjectName));
    Object::Destroy(GameObject::Find(SimulatedAdvertCard::kObjectName));
    Object::Destroy(reminder->gameObject());
    world.Step();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the menu still holds it";
    CTools::setPauseLCLState(false);
    world.Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// A new scene's session reset forgets an open menu, and with it the menu's hold on time; a panel of the
// publisher that is still up keeps its own.
TEST_F(PausesTogether, ASessionResetLetsGoOfTheMenusHoldOnly) {
    CTools::setPauseLCLState(true);
    CTools::SetsavedGraphicSetting();
    world.StepFrames(2);
    EXPECT_FALSE(CTools::isPaused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    CTools::setPauseLCLState(true);
    Do(Act::ShowPanel);
    CTools::SetsavedGraphicSetting();
    world.StepFrames(2);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the pause panel is still open";
    Do(Act::Continue);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace bw
