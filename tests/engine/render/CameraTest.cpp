/*
 * Checks how a camera maps between world, screen and viewport points, which camera counts as main,
 * and which boxes lie in view. The expected pixels follow from an 800 by 600 screen set before
 * each test, so changing that size means reworking the numbers. Conversions are tested against
 * hand-computed points first, then by going to the screen and back, where an error shared by both
 * directions would stay hidden.
 */
#include "RenderTestHelpers.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <vector>

namespace bw {
namespace {

using test::ExpectVectorNear;
using test::SpawnCamera;

class CameraTest : public test::WorldTest {
protected:
    void SetUp() override { Screen::SetSize(800, 600); }
};

TEST_F(CameraTest, PointInFrontProjectsInsideTheScreenAndPointBehindHasNegativeDepth) {
    Camera* camera = SpawnCamera(world);
    camera->transform()->SetPosition(Vector3(0, 2, -5));

    // Depth is measured from the camera, not the world origin: the camera stands at z = -5, so a
    // point at z = 5 has depth 10 and one at z = -15 has depth -10.
    const Vector3 ahead = camera->WorldToScreenPoint(Vector3(0.5f, 2.5f, 5));
    EXPECT_GT(ahead.x, 0.0f);
    EXPECT_LT(ahead.x, 800.0f);
    EXPECT_GT(ahead.y, 0.0f);
    EXPECT_LT(ahead.y, 600.0f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-3f) << "depth is the distance along the view direction";

    const Vector3 behind = camera->WorldToScreenPoint(Vector3(0.5f, 2.5f, -15));
    EXPECT_NEAR(behind.z, -10.0f, 1e-3f);
    EXPECT_LT(camera->WorldToViewportPoint(Vector3(0, 0, -6)).z, 0.0f);
}

TEST_F(CameraTest, ScreenYIsMeasuredFromTheBottom) {
    Camera* camera = SpawnCamera(world);  // at the origin, looking along +Z, 60 degrees high
    // Half the view's height at depth 10 is 10 * tan(30°), about 5.77. A point at half of that
    // lies a quarter of the screen above the centre, at 300 + 150 = 450 pixels.
    const float halfHeight = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);

    ExpectVectorNear(camera->WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(400, 300, 10));
    ExpectVectorNear(camera->WorldToScreenPoint(Vector3(0, halfHeight * 0.5f, 10)), Vector3(400, 450, 10));
    ExpectVectorNear(camera->WorldToViewportPoint(Vector3(0, -halfHeight, 10)), Vector3(0.5f, 0.0f, 10));
    // The right edge: aspect 4:3 widens the view.
    ExpectVectorNear(camera->WorldToViewportPoint(Vector3(halfHeight * 4.0f / 3.0f, 0, 10)), Vector3(1, 0.5f, 10));
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripForTurnedAndOrthographicCameras) {
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
    };
    const std::vector<Case> cases = {
        {false, Vector3(0, 0, 0), Vector3(0, 0, 0)},
        {false, Vector3(3, 4, -7), Vector3(20, 135, 0)},
        {false, Vector3(-2, 10, 5), Vector3(60, -30, 15)},
        {true, Vector3(1, 2, 3), Vector3(35, 45, 0)},
    };
    const std::vector<Vector3> points = {Vector3(0.3f, -0.2f, 6), Vector3(-2, 1, 3), Vector3(5, 5, 20)};
    for (const Case& c : cases) {
        Camera* camera = SpawnCamera(world, "cam", false);
        camera->orthographic = c.orthographic;
        camera->transform()->SetPosition(c.position);
        camera->transform()->SetRotation(Quaternion::Euler(c.euler));
        for (Vector3 local : points) {
            // Points given in the camera's frame so every case looks at them from the front.
            const Vector3 point = camera->transform()->TransformPoint(local);
            // The screen point keeps the depth in z, and ScreenToWorldPoint needs it to tell which
            // point along the pixel's line was meant.
            const Vector3 screen = camera->WorldToScreenPoint(point);
            EXPECT_NEAR(screen.z, local.z, 1e-3f);
            ExpectVectorNear(camera->ScreenToWorldPoint(screen), point, 2e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenPointRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
    for (bool orthographic : {false, true}) {
        Camera* camera = SpawnCamera(world, "cam", false);
        camera->orthographic = orthographic;
        camera->nearClipPlane = 0.5f;
        camera->transform()->SetPosition(Vector3(1, 5, -3));
        camera->transform()->SetRotation(Quaternion::Euler(30, 20, 0));

        const Vector3 target(2.5f, 0.0f, 6.0f);
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-4f);
        // The offset is projected on the forward axis because a perspective ray through an
        // off-centre pixel starts farther than 0.5 from the camera, although its origin lies on
        // the near plane.
        const Vector3 toOrigin = ray.origin - camera->transform()->position();
        EXPECT_NEAR(Vector3::Dot(toOrigin, camera->transform()->forward()), 0.5f, 1e-3f);
        // With a unit direction this dot product is the distance along the ray to the spot nearest
        // the target. That spot equals the target just when the ray passes through it.
        const float along = Vector3::Dot(target - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0f) << "the ray goes forwards, towards the point";
        ExpectVectorNear(ray.GetPoint(along), target, 2e-3f);
    }
}

TEST_F(CameraTest, ViewportRectPlacesTheCameraOnPartOfTheScreen) {
    Camera* camera = SpawnCamera(world);
    // The right half of the screen starts at x = 400 and is 400 wide, so its centre is at 400 +
    // 200 = 600. Going back, (600 - 400) / 400 = 0.5 and 150 / 600 = 0.25.
    camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(camera->pixelRect(), Rect(400, 0, 400, 600));
    EXPECT_EQ(camera->pixelWidth(), 400);
    EXPECT_NEAR(camera->aspect(), 400.0f / 600.0f, 1e-5f);
    ExpectVectorNear(camera->WorldToScreenPoint(Vector3(0, 0, 4)), Vector3(600, 300, 4));
    ExpectVectorNear(camera->ScreenToViewportPoint(Vector3(600, 150, 0)), Vector3(0.5f, 0.25f, 0));

    // An aspect set by hand overrides the one derived from the pixel rect until ResetAspect brings
    // the derived one back.
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_NEAR(camera->aspect(), 400.0f / 600.0f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = SpawnCamera(world, "overlay", false);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never main";
    Camera* first = SpawnCamera(world, "first");
    Camera* second = SpawnCamera(world, "second");
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{other, first, second}));

    // Disabling the component and deactivating its object both take a camera out of the running
    // for main.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);

    // A frame is stepped before the check so that the destruction has been carried out. The second
    // camera is still inactive, so no candidate is left.
    Object::Destroy(first->gameObject());
    world.Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CanSeeTellsBoxesInsideTheViewFromThoseOutside) {
    Camera* camera = SpawnCamera(world);
    camera->farClipPlane = 50.0f;
    struct Case {
        Vector3 centre;
        bool seen;
    };
    // Each box is 1 wide, so it reaches 0.5 to either side of its centre. The one at z = 0.1
    // straddles the camera's plane and still counts as seen. The one at x = 6.7 starts at 6.2,
    // beyond the half-height of 5.77 but inside the half-width of 7.70, so it fails if the aspect
    // is left out. The one at z = 60 lies past the far plane at 50.
    const std::vector<Case> cases = {
        {Vector3(0, 0, 10), true},    {Vector3(0, 0, -10), false}, {Vector3(0, 0, 60), false},
        {Vector3(40, 0, 10), false},  {Vector3(0, 0, 0.1f), true}, {Vector3(6.7f, 0, 10), true},
        {Vector3(0, -30, 10), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(camera->CanSee(Bounds(c.centre, Vector3::one)), c.seen)
            << "box at " << c.centre.x << ", " << c.centre.y << ", " << c.centre.z;
    }
}

}  // namespace
}  // namespace bw
