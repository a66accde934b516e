// The World as the game and the simulator start it: every service of the game is there, and a battle
// opened through the command line's quick start reaches the layers above the units: the camera locks
// onto the victim of the player's unit, a hit on that unit flashes the screen, and the victory sting
// plays on the effects channel.
#include "content/launch/QuickBattle.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/BattleCameraLink.h"
#include "game/battle/BattleEnding.h"
#include "game/battle/CTools.h"
#include "game/battle/DamageFlash.h"
#include "game/battle/ModeControllerFactory.h"
#include "game/battle/PauseControl.h"
#include "game/battle/RumbleOutput.h"
#include "game/battle/SceneFlow.h"
#include "game/battle/SessionAudio.h"
#include "game/battle/SlowMotion.h"
#include "game/catalogue/SpeciesStatistics.h"
#include "game/control/GameplayCamera.h"
#include "game/core/GameServices.h"
#include "game/core/HostBridge.h"
#include "game/persistence/LoadingIndicator.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace bw {
namespace {

// Game time handed to the world with each step, in seconds.
constexpr float kDt = 1.0f / 30.0f;

class GameBoot : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so each one boots its own world.
    test::HeadlessWorld world{7, test::HeadlessWorld::Start::game};

    // The limit is measured on the game's clock, not in real time. The condition is checked before
    // each step, so one that already holds costs none, and once more at the end, so one met by the
    // very last step still counts.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const float end = Time::time() + seconds;
        while (!done() && Time::time() < end) world.Step(kDt);
        return done();
    }
    // Skips empty references and units without life left. Returns null when the side has nobody
    // standing, so callers must check.
    static AnimalBody* FirstOf(factionType side) {
        for (const Ref<AnimalBody>& unit : CTools::aliveAnimals)
            if (unit && unit->faction == side && unit->currentpartlife > 0) return unit.get();
        return nullptr;
    }
    static bool VictoryShown() {
        // Each stage of the lookup may find nothing, which counts as not shown. The panel's
        // parents must be active as well.
        GameObject* canvas = GameObject::Find("Canvas");
        Transform* panel = canvas ? canvas->transform()->Find("battlePanel/endBattlePanel") : nullptr;
        return panel && panel->gameObject()->activeInHierarchy();
    }
    static bool Playing(const std::shared_ptr<AudioClip>& clip) {
        // The cast to a reference throws std::bad_cast if another audio backend is installed. A
        // null clip counts as not playing.
        const auto clips = dynamic_cast<NullAudioBackend&>(AudioSystem::Get().backend()).clips();
        return clip && std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
};
using GameBootTest = GameBoot;

// The names of the services among `I...` that the World lacks.
template <class... I>
std::vector<std::string_view> Missing(const World& w) {
    // The fold below runs once for each service type, in the order given. Both branches of its
    // conditional are void so that their types agree, and each type must offer kServiceName.
    std::vector<std::string_view> missing;
    ((w.Service<I>() ? void() : missing.push_back(I::kServiceName)), ...);
    return missing;
}

TEST_F(GameBootTest, EveryServiceOfTheGameIsProvided) {
    const auto missing =
        Missing<BattleCameraLink, RumbleOutput, ModeControllerFactory, LoadingIndicator, HostBridge, SpeciesStatistics,
                SceneFlow, PauseControl, SessionAudio, BattleEnding, SlowMotion, DamageFlash>(world.world());
    EXPECT_TRUE(missing.empty()) << "missing: " << testing::PrintToString(missing);
}

TEST_F(GameBootTest, ABattleReachesTheCameraTheScreenFlashAndTheVictorySting) {
    launch::RegisterQuickBattle({launch::QuickBattleKind::mission, 1, {}});
    ASSERT_TRUE(SceneManager::LoadScene(launch::kQuickBattleScene));
    // Waits for both conditions because the fight's start alone does not say that a unit is
    // possessed, and the player pointer is used below without a null check.
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted && GameplayCamera::Possessed(); }, 20.0f));

    AnimalBody* player = GameplayCamera::Possessed();
    AnimalBody* enemy = FirstOf(factionType::enemy);
    ASSERT_NE(enemy, nullptr);
    BattleCameraLink* link = GameService<BattleCameraLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->PossessedUnit(), player);
    // The victim comes first, the attacker second.
    link->LockOnHitTarget(enemy, player);
    EXPECT_EQ(GameplayCamera::current()->currentAnimalBody.get(), enemy) << "the camera locks onto the victim";

    // Checked before the blow, so that the flash seen afterwards can only come from it. The blow
    // itself must take some life, or the check would prove nothing.
    EXPECT_FALSE(CTools::inDamageEffect());
    ASSERT_GT(player->injure(enemy), 0);
    EXPECT_TRUE(CTools::inDamageEffect()) << "the player's own unit was hit";

    // The starter army wins the first day.
    ASSERT_TRUE(StepUntil(VictoryShown, 300.0f));
    // StepUntil stops as soon as the panel shows and no step follows, so the sounds are checked in
    // the very frame of the victory.
    const CTools* tools = CTools::instance();
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(Playing(tools->win_battle_sound)) << "the victory sting plays";
    EXPECT_FALSE(Playing(tools->lose_battle_sound));
    ASSERT_NE(CTools::effectsSource(), nullptr);
    EXPECT_TRUE(CTools::effectsSource()->isPlaying());
    // Read last, so that the log covers the whole battle from loading to victory.
    EXPECT_FALSE(world.log().Contains(LogLevel::Error, "is provided")) << "no service was missing";
}

}  // namespace
}  // namespace bw
