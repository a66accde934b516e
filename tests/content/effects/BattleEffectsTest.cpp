// The session controller's battle effects: one spawn effect per element in its own colour, the
// removal puff and the hit spark, each a small burst that is over within the time the modes give
// it; and the battle scene name of every map.
#include "content/effects/BattleEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/CTools.h"
#include "game/catalogue/MaterialType.h"
#include "game/persistence/PlacerStateType.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace bw {
namespace {

using BattleEffects = test::WorldTest;

// Runs effects::ConfigureController on a fresh CTools and examines what it put there. The first
// test reads the effects and map names straight from the controller, the second sets a hit effect
// beforehand to see that it survives, and the third instantiates each effect and follows it
// through its life. This helper turns a missing effect into a null particle system, so a test
// reports a failed expectation where it would otherwise dereference null.
ParticleSystem* SystemOf(const Ref<GameObject>& effect) {
    return effect ? effect->GetComponent<ParticleSystem>() : nullptr;
}

TEST_F(BattleEffects, EveryElementHasItsOwnSpawnEffectAndTheRestAreSet) {
    auto* tools = world.Spawn("CTools")->AddComponent<CTools>();
    effects::ConfigureController(*tools);
    world.Step();

    // A set drops duplicates, so it reaches four entries only if no two elements share the same
    // red, green and blue. Alpha isn't compared.
    std::set<std::tuple<float, float, float>> colours;
    for (MaterialType element : {MaterialType::fire, MaterialType::water, MaterialType::air, MaterialType::rock}) {
        const GameObject* effect = CTools::GetSpawnEffectByMaterialType(element);
        ASSERT_NE(effect, nullptr) << static_cast<int>(element);
        const ParticleSystem* particles = effect->GetComponent<ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        ASSERT_NE(particles->material, nullptr);
        colours.insert({particles->material->color.r, particles->material->color.g, particles->material->color.b});
    }
    EXPECT_EQ(colours.size(), 4u) << "four elements, four colours";
    EXPECT_NE(SystemOf(tools->removeEffect), nullptr);
    EXPECT_NE(SystemOf(tools->hitEffect), nullptr);

    // The size is asserted first because the loop indexes by map value. The order matters as much
    // as the names: entry n has to be the name of map n.
    ASSERT_EQ(tools->maps.size(), static_cast<size_t>(PlacerStateTypeCount));
    for (int map = 0; map < PlacerStateTypeCount; ++map) {
        EXPECT_EQ(tools->maps[static_cast<size_t>(map)], PlacerStateTypeNames[static_cast<size_t>(map)]);
    }
}

TEST_F(BattleEffects, AHitSparkAlreadyAuthoredIsKept) {
    auto* tools = world.Spawn("CTools")->AddComponent<CTools>();
    // Set before ConfigureController runs, since the test is about what that call does with a
    // field already filled. The comparison below is by pointer, so an equal copy wouldn't pass.
    GameObject* authored = GameObject::CreateTemplate("authored spark");
    tools->hitEffect = authored;
    effects::ConfigureController(*tools);
    EXPECT_EQ(tools->hitEffect.get(), authored);
}

TEST_F(BattleEffects, EachEffectIsASmallBurstThatFadesOnceStopped) {
    auto* tools = world.Spawn("CTools")->AddComponent<CTools>();
    effects::ConfigureController(*tools);
    // The four spawn effects, the removal puff and the hit spark; an effect added to the
    // controller has to be listed here to be covered.
    const std::vector<Ref<GameObject>> templates = {tools->spawnEffectFire, tools->spawnEffectWater,
                                                    tools->spawnEffectAir,  tools->spawnEffectRock,
                                                    tools->removeEffect,    tools->hitEffect};
    for (const Ref<GameObject>& effectTemplate : templates) {
        GameObject* effect = Instantiate(effectTemplate.get(), Vector3::zero, Quaternion::identity);
        auto* particles = effect->GetComponent<ParticleSystem>();
        // A single frame of 1/30 second, after which particles must already exist: an effect with
        // a start delay longer than that fails.
        world.Step(1.0f / 30.0f);
        EXPECT_GT(particles->particleCount(), 0) << effectTemplate->name() << " shows at once";
        EXPECT_LE(particles->main.maxParticles, 64) << effectTemplate->name() << " stays cheap";
        // The modes stop an effect and destroy it one second later: by then it is over.
        world.StepSeconds(1.0f, 1.0f / 30.0f);
        // The effect has run for about 1.03 seconds here. One more second is stepped, and by then
        // no particle may be left, or the modes' destroy would cut it off in plain sight.
        particles->Stop();
        world.StepSeconds(1.0f, 1.0f / 30.0f);
        EXPECT_FALSE(particles->IsAlive()) << effectTemplate->name();
        // Removes the instance so that it doesn't run on beside the next effect.
        Object::Destroy(effect);
    }
}

}  // namespace
}  // namespace bw
