// A scene's RenderSettings: which ones are in force, and what the OpenGL renderer does with them.
#include "GlTestScene.h"

#include "engine/render/RenderSettings.h"

namespace bw {
namespace {

using test::GlRenderTest;
using test::Picture;

bool Near(Color c, Color want, float tolerance) {
    return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
           std::abs(c.b - want.b) < tolerance;
}

using RenderSettingsInForce = test::WorldTest;

TEST_F(RenderSettingsInForce, TheLastEnabledOnesRuleAndSwitchingThemOffGivesTheOthersBack) {
    EXPECT_EQ(RenderSettings::active(), nullptr);
    auto* first = world.Spawn("First")->AddComponent<RenderSettings>();
    auto* second = world.Spawn("Second")->AddComponent<RenderSettings>();
    EXPECT_EQ(RenderSettings::active(), second);
    world.Step();
    EXPECT_EQ(RenderSystem::Instance().backend().name(), std::string("null"));
    second->gameObject()->SetActive(false);
    EXPECT_EQ(RenderSettings::active(), first);
    Object::Destroy(first->gameObject());
    world.Step();
    EXPECT_EQ(RenderSettings::active(), nullptr) << "a destroyed scene's settings leave with it";
}

TEST_F(GlRenderTest, TheScenesSkyAmbientAndFogReplaceTheDefaults) {
    test::TestScene scene = test::BuildTestScene();
    scene.particles->gameObject()->SetActive(false);
    // A long strip of ground running away from the camera, for the fog to swallow.
    GameObject* strip = test::SpawnShape(PrimitiveType::Box, "Strip", Vector3(0.0f, -0.05f, 300.0f), Color::white);
    strip->transform()->SetLocalScale(Vector3(40.0f, 0.1f, 600.0f));
    Picture before = Render();

    auto* settings = GameObject::Create("RenderSettings")->AddComponent<RenderSettings>();
    settings->skyTopColor = Color(0.9f, 0.1f, 0.1f);
    settings->skyHorizonColor = Color(0.9f, 0.1f, 0.1f);
    settings->ambientSkyColor = Color(0.0f, 0.0f, 0.0f);
    settings->ambientEquatorColor = Color(0.0f, 0.0f, 0.0f);
    settings->ambientGroundColor = Color(0.0f, 0.0f, 0.0f);
    scene.sun->intensity = 0.0f;
    Picture dark = Render();
    EXPECT_TRUE(Near(dark.At(kWidth / 2, 2), Color(0.9f, 0.1f, 0.1f), 0.05f)) << dark.At(kWidth / 2, 2);
    const Vector3 box = scene.camera->WorldToScreenPoint(scene.box->transform()->position());
    EXPECT_LT(test::Luminance(dark.AtScreen(box)), 0.03f) << "no sun and no ambient leave the box black";
    EXPECT_GT(test::Luminance(before.AtScreen(box)), 0.1f);

    // Fog: the far ground takes the fog colour, the near box keeps its own.
    settings->fog = true;
    settings->fogColor = Color(0.1f, 0.9f, 0.2f);
    settings->fogStartDistance = 30.0f;
    settings->fogEndDistance = 120.0f;
    Picture fogged = Render();
    const Vector3 far = scene.camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 140.0f));
    EXPECT_TRUE(Near(fogged.AtScreen(far), settings->fogColor, 0.05f)) << fogged.AtScreen(far);
    EXPECT_LT(test::Luminance(fogged.AtScreen(box)), 0.03f);

    // Switched off, the back end's own environment is back.
    settings->SetEnabled(false);
    scene.sun->intensity = 1.0f;
    Picture after = Render();
    EXPECT_LT(after.MeanDifference(before), 0.01);
}

}  // namespace
}  // namespace bw
