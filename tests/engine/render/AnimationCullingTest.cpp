#include "RenderTestHelpers.h"
#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <memory>

namespace bw {
namespace {

// A unit whose "tail" is lifted by its idle clip; it animates only while a camera sees one of its parts.
class AnimationCulling : public test::WorldTest {
protected:
    void SetUp() override {
        Screen::SetSize(800, 600);
        camera = test::SpawnCamera(world);
        unit = world.Spawn("unit");
        tail = Primitives::Create(PrimitiveType::Cone, "tail", unit->transform());
        auto clip = std::make_shared<AnimationClip>("idle");
        clip->AddPositionKey("tail", 0.0f, {0, 0, 0});
        clip->AddPositionKey("tail", 1.0f, {0, 1, 0});
        anim = unit->AddComponent<Animation>();
        anim->AddClip(clip, "idle");
        anim->SetCullingType(AnimationCullingType::BasedOnRenderers);
    }

    float tailY() const { return tail->transform()->localPosition().y; }

    Camera* camera = nullptr;
    GameObject* unit = nullptr;
    GameObject* tail = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationCulling, UnitAnimatesWhileSeenAndHoldsItsPoseWhileUnseen) {
    unit->transform()->SetPosition(Vector3(0, 0, 10));
    anim->Play("idle");
    world.StepFrames(3, 0.1f);  // seen from the first frame drawn on
    EXPECT_GT(tailY(), 0.1f);
    EXPECT_TRUE(Renderer::AnyVisibleIn(*unit));

    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    world.Step(0.1f);  // this frame still poses: it was seen in the last one
    const float held = tailY();
    world.StepFrames(3, 0.1f);
    EXPECT_FALSE(Renderer::AnyVisibleIn(*unit));
    EXPECT_FLOAT_EQ(tailY(), held) << "no pose written while no camera sees the unit";

    camera->transform()->SetRotation(Quaternion::identity);
    world.StepFrames(2, 0.1f);
    EXPECT_GT(tailY(), held) << "the clock ran on; the pose catches up once seen again";
}

}  // namespace
}  // namespace bw
