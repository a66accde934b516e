// The battle camera in a headless battle with real units: free flight, possession and switching,
// locking, the follow distance, kill shots, walking and biting with the keys, and the phone overlay.
#include "content/controls/ControlsContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AIAnimalController.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/control/ControllersManager.h"
#include "game/control/GameplayCamera.h"
#include "game/control/MobilePhoneUI.h"
#include "game/core/HostBridge.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/localization/Language.h"
#include "support/StandIns.h"
#include "tests/game/battle/FightFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bw {
namespace {

// The step nearly all of these tests advance by. Time limits and tolerances are worked out from
// it, so changing it also shifts how many frames a wait given in seconds takes.
constexpr float kFrame = 1.0f / 60.0f;

// A headless battle with a fixed 800 by 600 screen, scripted input and the controller set up on
// CTools. Tests make the camera, spawn units, send keys or pointer moves and step the world, then
// read what the camera possesses, locks or shows. Input takes effect only when the world is
// stepped, so the helpers below pair each action with its frames.
class BattleCamera : public test::FightTest {
protected:
    void SetUp() override {
        test::FightTest::SetUp();
        // Pointer positions and pixel offsets in the tests are written for this size.
        Screen::SetSize(800, 600);
        tools = world.Spawn("CTools")->AddComponent<CTools>();
        controls::ConfigureController(*tools);
    }

    // The battle camera as a placement makes it, standing at `position` looking along +z.
    GameplayCamera* MakeCamera(Vector3 position = {0.0f, 3.0f, -6.0f}) {
        // Goes through the same factory as a real placement, so the tests get the components it
        // adds. The pitch of 10 degrees tips the view slightly down, which matters to the free
        // flight test.
        Transform* made = AnimalPlacer::CreateBattleCamera();
        if (!made) return nullptr;
        made->SetPosition(position);
        made->SetRotation(Quaternion::Euler(10.0f, 0.0f, 0.0f));
        return made->GetComponent<GameplayCamera>();
    }

    void Tap(KeyCode key) {
        // The three frames after the tap let the switch or lock settle, along with the outlines
        // and drivers that follow from it, before a test looks.
        input.TapKey(key);
        world.StepFrames(3, kFrame);
    }

    // Steps until game time has moved on by `seconds` (slow motion stretches it in frames).
    void StepGameSeconds(float seconds) {
        // The end is measured on the scaled clock. At a time scale of 0.5, for example, one game
        // second takes about 120 steps instead of 60, so a fixed number of frames would stop too
        // early.
        const float end = Time::time() + seconds;
        while (Time::time() < end) world.Step(kFrame);
    }

    // Searches the unit and everything under it, because the outline may sit on a part and not on
    // the root.
    static bool Outlined(const AnimalBody* unit) { return unit->GetComponentInChildren<Outline>(true) != nullptr; }

    // A screen point where a ray from the main camera strikes the unit.
    static std::optional<Vector2> ScreenPointOn(const AnimalBody* unit) {
        // Projects the position of each collider to the screen and casts a ray back through that
        // point. The point counts only if the ray really ends on this unit, so one that is covered
        // by another unit or a wall is passed over. Gives nothing when there is no main camera or
        // no collider can be reached.
        const Camera* camera = Camera::main();
        if (!camera) return std::nullopt;
        for (const Ref<Collider>& collider : unit->currentColliders) {
            if (!collider) continue;
            const Vector3 screen = camera->WorldToScreenPoint(collider->transform()->position());
            // A collider behind the camera has no usable screen point.
            if (screen.z <= 0.0f) continue;
            RaycastHit hit;
            if (!Physics::Raycast(camera->ScreenPointToRay(screen), hit, 100.0f) || !hit.collider) continue;
            // Roots are compared, not colliders: a ray aimed at one part may strike another part
            // of the same unit first, and that still points at the unit.
            if (hit.collider->transform()->root() == unit->transform()) return Vector2(screen.x, screen.y);
        }
        return std::nullopt;
    }

    // Points at the unit and presses the lock button (the right mouse button).
    void LockClick(const AnimalBody* unit) {
        const std::optional<Vector2> at = ScreenPointOn(unit);
        // This leaves only the helper when it fails; the calling test goes on and its own checks
        // fail after it.
        ASSERT_TRUE(at.has_value()) << "the unit can be pointed at";
        input.MoveMouse(*at);
        // The pointer rests on the unit for a frame before the button goes down, so the camera has
        // already seen what is under it when the press arrives.
        world.Step(kFrame);
        input.PressMouseButton(1);
        world.Step(kFrame);
        // Let go after one frame with the pointer still. With movement in between, the press would
        // be a drag that turns the view and locks nothing.
        input.ReleaseMouseButton(1);
        world.StepFrames(3, kFrame);
    }

    // Taken as the fixture is constructed, so scripted input is in place before SetUp runs.
    ScriptedInput& input = InputSystem::UseScripted();
    CTools* tools = nullptr;
};

using BattleCameraTest = BattleCamera;

// ---------------------------------------------------------------- free flight and possession

TEST_F(BattleCameraTest, FliesFreelyUntilAnAllyIsAliveThenPossessesItWithinHalfASecond) {
    GameplayCamera* camera = MakeCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Camera::main(), camera->GetComponent<Camera>()) << "tagged as the main camera";
    // A whole second with no unit in the world, twice the half second in which an ally must be
    // found.
    world.StepSeconds(1.0f, kFrame);
    EXPECT_EQ(GameplayCamera::Possessed(), nullptr);

    // Free flight: W flies along the camera's heading, level with the ground.
    const Vector3 before = camera->transform()->position();
    input.PressKey(KeyCode::W);
    world.StepSeconds(0.5f, kFrame);
    input.ReleaseKey(KeyCode::W);
    const Vector3 flown = camera->transform()->position() - before;
    // More than 5 units in half a second, so the flight is faster than 10 units a second.
    EXPECT_GT(flown.z, 5.0f);
    // The camera is pitched 10 degrees down. Flying along its line of sight would lose about 0.88
    // units of height over 5 units of ground, so a level path shows that only the heading is used.
    EXPECT_NEAR(flown.y, 0.0f, 0.01f);

    Spawn(animalName::wolf, animalName::wolf, factionType::enemy, 0.0f, 20.0f, 180.0f);
    world.StepSeconds(1.0f, kFrame);
    EXPECT_EQ(GameplayCamera::Possessed(), nullptr) << "an enemy is never possessed";

    AnimalBody* ally = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    // The loop also ends after two seconds, so a possession that does not come fails the checks
    // below and does not hang the test.
    const float appeared = Time::time();
    while (!GameplayCamera::Possessed() && Time::time() - appeared < 2.0f) world.Step(kFrame);
    EXPECT_EQ(GameplayCamera::Possessed(), ally);
    // Half a second with two frames of slack, about 0.533 seconds in all.
    EXPECT_LE(Time::time() - appeared, 0.5f + 2.0f * kFrame);
    EXPECT_TRUE(Outlined(ally)) << "the possessed unit carries the outline";
}

TEST_F(BattleCameraTest, TabAndTheWheelSwitchAmongLivingAlliesAndTheDriverFollowsThePossession) {
    MakeCamera();
    // The spawn order a, b, c is the order the switching below goes through.
    AnimalBody* a = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    AnimalBody* b = Spawn(animalName::fox, animalName::fox, factionType::ally, 3.0f, 0.0f);
    AnimalBody* c = Spawn(animalName::deer, animalName::deer, factionType::ally, 6.0f, 0.0f);
    // Only this unit gets a driver, which is enough to see it turned off on possession and on
    // again when the player leaves.
    auto* aDriver = a->gameObject()->AddComponent<AIAnimalController>();
    world.StepFrames(3, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), a);
    EXPECT_FALSE(aDriver->enabled()) << "the player drives the possessed unit";

    Tap(KeyCode::Tab);
    EXPECT_EQ(GameplayCamera::Possessed(), b);
    EXPECT_TRUE(aDriver->enabled()) << "the unit left behind goes back to its AI";
    EXPECT_FALSE(Outlined(a));
    Tap(KeyCode::Tab);
    EXPECT_EQ(GameplayCamera::Possessed(), c);
    Tap(KeyCode::Tab);
    EXPECT_EQ(GameplayCamera::Possessed(), a) << "wraps to the first";

    // Three notches in one scroll must count as one switch. Taken as three, they would go from a
    // to c to b and back to a, and the check would find a where it expects c.
    input.Scroll(Vector2(0.0f, -3.0f));
    world.StepFrames(3, kFrame);
    EXPECT_EQ(GameplayCamera::Possessed(), c) << "the wheel down goes backwards, wrapping to the last";
    input.Scroll(Vector2(0.0f, 1.0f));
    world.StepFrames(3, kFrame);
    EXPECT_EQ(GameplayCamera::Possessed(), a) << "a single notch up switches to the next";
    input.Scroll(Vector2(0.0f, -1.0f));
    world.StepFrames(3, kFrame);
    EXPECT_EQ(GameplayCamera::Possessed(), c) << "and a single notch down back";

    // With the others fallen, Tab keeps the one ally left.
    a->GetKilled(nullptr);
    // Two of the three are gone now, so a switch that still counted the fallen would land on one
    // of them.
    b->GetKilled(nullptr);
    Tap(KeyCode::Tab);
    EXPECT_EQ(GameplayCamera::Possessed(), c);
    Tap(KeyCode::Tab);
    EXPECT_EQ(GameplayCamera::Possessed(), c);
}

// ---------------------------------------------------------------- locking

TEST_F(BattleCameraTest, EnemiesLockByKeysAndPointerAndAnAllyUnderThePointerReleasesTheLock) {
    GameplayCamera* camera = MakeCamera();
    // Spawned first, so this goat is the one possessed, and the horse is left as an ally that can
    // be pointed at.
    Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    AnimalBody* ally = Spawn(animalName::horse, animalName::horse, factionType::ally, 2.5f, 1.0f);
    AnimalBody* first = Spawn(animalName::wolf, animalName::wolf, factionType::enemy, -2.0f, 7.0f, 180.0f);
    AnimalBody* second = Spawn(animalName::boar, animalName::boar, factionType::enemy, 2.5f, 7.0f, 180.0f);
    // Possession takes a moment and the camera then moves in behind the unit. Pointing relies on a
    // view that has come to rest.
    world.StepSeconds(2.0f, kFrame);

    // Nothing is locked yet, so going forward gives the first enemy; the next press goes on to the
    // second, and 1 steps back again.
    Tap(KeyCode::Alpha2);
    EXPECT_EQ(camera->currentAnimalBody.get(), first) << "2 starts from the front of the list";
    EXPECT_TRUE(Outlined(first));
    Tap(KeyCode::Alpha2);
    EXPECT_EQ(camera->currentAnimalBody.get(), second);
    EXPECT_FALSE(Outlined(first)) << "the released enemy loses its outline";
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(camera->currentAnimalBody.get(), first);

    // The horse is free to be switched to but not to be locked. The click is still not ignored: it
    // clears the lock held on the wolf.
    LockClick(ally);
    EXPECT_EQ(camera->currentAnimalBody.get(), nullptr) << "an ally is never locked, and the lock is released";
    EXPECT_FALSE(Outlined(first));
    EXPECT_TRUE(Outlined(GameplayCamera::Possessed())) << "the possessed unit keeps its own outline";

    // A lock made from nothing, so that the second click on the same enemy tests the release
    // alone.
    LockClick(second);
    EXPECT_EQ(camera->currentAnimalBody.get(), second);
    LockClick(second);
    EXPECT_EQ(camera->currentAnimalBody.get(), nullptr) << "locking the same enemy again releases it";
}

TEST_F(BattleCameraTest, TheLeftAndRightButtonsAndLeftShiftAllLockThePointedEnemy) {
    GameplayCamera* camera = MakeCamera();
    Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    AnimalBody* enemy = Spawn(animalName::boar, animalName::boar, factionType::enemy, 2.5f, 7.0f, 180.0f);
    world.StepSeconds(2.0f, kFrame);
    // One way of locking, with its press and release kept apart so that a frame can pass between
    // them.
    struct Case {
        const char* what;
        std::function<void()> press, release;
    };
    const Case cases[] = {
        {"left click", [this] { input.PressMouseButton(0); }, [this] { input.ReleaseMouseButton(0); }},
        {"right click", [this] { input.PressMouseButton(1); }, [this] { input.ReleaseMouseButton(1); }},
        {"Left Shift", [this] { input.PressKey(KeyCode::LeftShift); },
         [this] { input.ReleaseKey(KeyCode::LeftShift); }},
    };
    for (const Case& c : cases) {
        // Two rounds for each input: the first must lock the enemy and the second must let it go.
        // Each case therefore hands the next one a camera with no lock.
        for (AnimalBody* expected : {enemy, static_cast<AnimalBody*>(nullptr)}) {
            // Worked out afresh each round, because locking turns the view and the enemy is then
            // drawn somewhere else.
            const std::optional<Vector2> at = ScreenPointOn(enemy);
            ASSERT_TRUE(at.has_value()) << c.what;
            input.MoveMouse(*at);
            world.Step(kFrame);
            c.press();
            world.Step(kFrame);
            c.release();
            world.StepFrames(3, kFrame);
            EXPECT_EQ(camera->currentAnimalBody.get(), expected) << c.what << ": locks, and again releases";
        }
    }
}

TEST_F(BattleCameraTest, SpaceBitesAndALeftClickDoesNot) {
    MakeCamera();
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    // Forty units off, the wolf is an opponent for the battle but out of reach of the goat.
    Spawn(animalName::wolf, animalName::wolf, factionType::enemy, 0.0f, 40.0f, 180.0f);
    world.StepSeconds(0.5f, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), unit);
    // Bites need a running fight. Without it the check on the left button would pass for the wrong
    // reason.
    CTools::fightStarted = true;
    input.MoveMouse({400.0f, 580.0f});  // the ground in front of the unit
    input.PressMouseButton(0);
    // The button is held for ten frames, far longer than a click, and still must not start an
    // attack.
    world.StepFrames(10, kFrame);
    input.ReleaseMouseButton(0);
    EXPECT_FALSE(unit->isAttacking()) << "the left button locks; it does not bite";
    input.PressKey(KeyCode::Space);
    world.StepFrames(3, kFrame);
    input.ReleaseKey(KeyCode::Space);
    EXPECT_TRUE(unit->isAttacking());
}

TEST_F(BattleCameraTest, WhileFollowingTheMouseTurnsTheViewOnlyWithTheRightButtonHeldSoThePointerCanLock) {
    GameplayCamera* camera = MakeCamera();
    Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    AnimalBody* enemy = Spawn(animalName::wolf, animalName::wolf, factionType::enemy, 1.0f, 8.0f, 180.0f);
    world.StepSeconds(2.0f, kFrame);
    ASSERT_NE(GameplayCamera::Possessed(), nullptr);
    // Read anew on each call, so the sweep below can compare the heading before and after.
    const auto yaw = [camera] { return camera->transform()->eulerAngles().y; };
    // Moves the mouse 40 pixels sideways in ten frames and returns how far the view turned,
    // without its direction. DeltaAngle takes the short way round, so going from 359 to 1 degrees
    // counts as 2 and not 358.
    const auto sweep = [&] {
        const float before = yaw();
        for (int i = 0; i < 10; ++i) {
            input.MoveMouseBy({4.0f, 0.0f});
            world.Step(kFrame);
        }
        return std::abs(Mathf::DeltaAngle(before, yaw()));
    };

    // The jump to the corner gets five frames to pass before measuring, so that it is not taken
    // for part of the sweep.
    input.MoveMouse({20.0f, 20.0f});
    world.StepFrames(5, kFrame);
    EXPECT_LT(sweep(), 0.01f) << "the free pointer leaves the view alone";
    // The press comes one frame ahead of the movement, so the whole sweep happens with the button
    // already held.
    input.PressMouseButton(1);
    world.Step(kFrame);
    EXPECT_GT(sweep(), 1.0f) << "with the right button held the mouse turns the view";
    input.ReleaseMouseButton(1);
    world.StepFrames(3, kFrame);
    // The same button locks when it is clicked without movement, so the release after a drag must
    // be told apart from a click.
    EXPECT_EQ(camera->currentAnimalBody.get(), nullptr) << "a right drag turns; it does not lock";

    // A little beside the enemy, the pointer gets there without the view moving, and a click locks it.
    const Camera* view = Camera::main();
    ASSERT_NE(view, nullptr);
    const Vector3 drawn = view->WorldToScreenPoint(enemy->transform()->position());
    // Behind the camera the projected point would be meaningless, and the pointer would go to a
    // random place.
    ASSERT_GT(drawn.z, 0.0f);
    // Thirty pixels to the side, a twentieth of the screen's height.
    input.MoveMouse(Vector2(drawn.x + 0.05f * 600.0f, drawn.y));
    world.StepFrames(5, kFrame);
    // Makes sure the click really tests the near miss. If the pointer were on the enemy, plain
    // pointing would lock it and the tolerance would go untried.
    ASSERT_EQ(camera->currentPlayerAnimalBody.get(), nullptr) << "beside the enemy, not on it";
    input.PressMouseButton(0);
    world.Step(kFrame);
    input.ReleaseMouseButton(0);
    world.StepFrames(3, kFrame);
    EXPECT_EQ(camera->currentAnimalBody.get(), enemy) << "a click just beside a unit still locks it";
}

TEST_F(BattleCameraTest, LockedOnACloseEnemyTheViewStaysLevelAndTurnsCalmly) {
    GameplayCamera* camera = MakeCamera();
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    // Only 1.3 units from the unit, while the camera follows from about 3.5, so the enemy can pass
    // between the two.
    AnimalBody* enemy = Spawn(animalName::wolf, animalName::wolf, factionType::enemy, 0.0f, 1.3f, 180.0f);
    world.StepSeconds(2.0f, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), unit);
    Tap(KeyCode::Alpha2);
    ASSERT_EQ(camera->currentAnimalBody.get(), enemy);

    // The enemy circles the unit at arm's length, passing between it and the camera.
    const auto signedAngle = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    // The worst values over the whole run. Angles come as 0 to 360, so they are first brought to a
    // signed form: 350 becomes -10, and a slight upward tilt is not mistaken for a huge one.
    float steepest = 0.0f, rolled = 0.0f, fastestTurn = 0.0f;
    float lastYaw = camera->transform()->eulerAngles().y;
    for (int i = 0; i < 360; ++i) {
        // At 1.5 degrees a frame the 360 frames make 540 degrees, one and a half circles in six
        // seconds, or 90 degrees a second.
        const float around = Mathf::Deg2Rad * static_cast<float>(i) * 1.5f;
        // Set directly, so the enemy keeps to its circle whatever it would do by itself. At step 0
        // this is its spawn point, and at step 120 it is straight behind the unit, on the camera's
        // side.
        enemy->transform()->SetPosition(Vector3(1.3f * std::sin(around), 0.0f, 1.3f * std::cos(around)));
        world.Step(kFrame);
        const Vector3 angles = camera->transform()->eulerAngles();
        steepest = std::max(steepest, std::abs(signedAngle(angles.x)));
        rolled = std::max(rolled, std::abs(signedAngle(angles.z)));
        // Over half a second, so the odd frame with a fixed step and the next without even out.
        if (i % 30 == 29) {
            // Thirty frames are half a second, so the limit of 100 degrees a second allows up to
            // 50 degrees of turn in one window.
            fastestTurn = std::max(fastestTurn, std::abs(Mathf::DeltaAngle(lastYaw, angles.y)) / (30.0f * kFrame));
            lastYaw = angles.y;
        }
    }
    // Looking straight at an enemy on the ground this close would need a far steeper angle, so the
    // bound shows that the tilt is held back.
    EXPECT_LT(steepest, 16.0f) << "the view never tilts steeply down at the enemy";
    EXPECT_LT(rolled, 0.5f) << "nor rolls";
    EXPECT_LT(fastestTurn, 100.0f) << "and turns no faster than a calm pan, degrees a second";
}

TEST_F(BattleCameraTest, TheFollowCameraNeverEndsInsideAWallAsTheUnitBacksIntoAndAlongIt) {
    GameplayCamera* camera = MakeCamera({0.0f, 2.0f, -3.0f});
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    // A corner behind the unit and to its right, as in a hangar.
    auto wall = [this](Vector3 centre, Vector3 size) {
        GameObject* made = world.Spawn("wall");
        made->transform()->SetPosition(centre);
        made->AddComponent<BoxCollider>()->SetSize(size);
        return made;
    };
    // The near faces lie at z = -2 and x = 2, and both walls reach from the ground to a height of
    // 8. The usual 3.5 units behind the goat do not fit in front of the first one, so the camera
    // has to come closer from the start.
    const std::vector<GameObject*> walls = {wall({0.0f, 4.0f, -2.5f}, {30.0f, 8.0f, 1.0f}),
                                            wall({2.5f, 4.0f, 0.0f}, {1.0f, 8.0f, 30.0f})};
    // The camera was made at z = -3, level with the far face of the wall, so it gets a second to
    // take its place before any step is counted.
    world.StepSeconds(1.0f, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), unit);
    CTools::fightStarted = true;

    int stepsInside = 0;
    // Guards against an empty success: a camera that kept far from the walls would also have no
    // steps inside.
    bool upAgainst = false;
    // Tests the camera's position after a step with two spheres. A wall within 0.2 units counts as
    // being inside, and one within 0.6 only shows that the camera came close. A corner touching
    // both walls adds two to the count, which does no harm since the expected number is zero.
    const auto check = [&] {
        const Vector3 at = camera->transform()->position();
        for (Collider* c : Physics::OverlapSphere(at, 0.2f)) {
            if (std::find(walls.begin(), walls.end(), c->gameObject()) != walls.end()) ++stepsInside;
        }
        for (Collider* c : Physics::OverlapSphere(at, 0.6f)) {
            if (std::find(walls.begin(), walls.end(), c->gameObject()) != walls.end()) upAgainst = true;
        }
    };
    // Backwards into the wall behind, then along it to the right while the view swings round.
    input.PressKey(KeyCode::S);
    for (int i = 0; i < 300; ++i) {
        world.Step(kFrame);
        check();
    }
    // S stays down, so the unit goes back and to the right at once, into the corner.
    input.PressKey(KeyCode::D);
    input.PressMouseButton(1);
    // Ten seconds at 10 pixels a frame, 6000 pixels in all, so the camera is swept past the walls
    // from many directions while the unit still pushes against them.
    for (int i = 0; i < 600; ++i) {
        input.MoveMouseBy({10.0f, 0.0f});
        world.Step(kFrame);
        check();
    }
    input.ReleaseMouseButton(1);
    input.ReleaseKey(KeyCode::D);
    input.ReleaseKey(KeyCode::S);
    EXPECT_TRUE(upAgainst) << "the walk brings the camera up against the walls";
    EXPECT_EQ(stepsInside, 0) << "steps that ended with the camera inside a wall";

    // Away from the walls again, the view eases back out to its full distance.
    for (GameObject* w : walls) Object::Destroy(w);
    // The way out is eased, not a jump, hence the long wait.
    world.StepSeconds(6.0f, kFrame);
    const Vector3 offset = camera->transform()->position() - unit->transform()->position();
    // Measured along the ground only, as the camera's height is a separate part of the follow
    // offset.
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 3.5f, 0.1f);
}

// A unit for the name plate test. The name becomes the end of the test's name, so it has to be
// made of letters and digits.
struct PlateCase {
    const char* name;
    animalName body, head;
};

// The battle fixture run once for each plate case.
class NamePlate : public BattleCamera, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(NamePlate, StandsJustAboveTheUnitsOwnHead) {
    MakeCamera({0.0f, 2.0f, -3.0f});
    Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    // Spawned within a few units of the possessed goat, because a label is expected only for units
    // near it.
    AnimalBody* near = Spawn(GetParam().body, GetParam().head, factionType::enemy, 0.5f, 2.5f, 180.0f);
    world.StepSeconds(2.0f, kFrame);
    ASSERT_NE(GameplayCamera::Possessed(), nullptr);
    const Camera* view = Camera::main();
    ASSERT_NE(view, nullptr);

    // The top of the head as drawn.
    float top = -1e9f;
    // Takes the highest point in the bounds of the head's renderers, in world units, so it
    // measures the model as it stands and not a figure from a table.
    for (const Renderer* part : near->GetSelectHead()->GetComponentsInChildren<Renderer>()) {
        top = std::max(top, part->bounds().max().y);
    }
    const Vector3 head = near->headPosition->position();
    // The overlay counts y from the top down and the camera from the bottom up. On the 600 pixel
    // screen a camera y of 450 is an overlay y of 150. The x and z of the head are kept, so only
    // the height varies.
    const auto screenY = [&](float y) {
        return static_cast<float>(Screen::height()) - view->WorldToScreenPoint(Vector3(head.x, y, head.z)).y;
    };
    const GuiRecorder& drawn = *GuiSystem::Instance().recorder();
    // The same text may be drawn more than once, for example in several frames or layers, so the
    // last command is the one measured below.
    const std::vector<GuiDrawCommand> name = drawn.WithText(near->GetAnimalName());
    ASSERT_FALSE(name.empty()) << "a unit near the possessed one is named";
    // Its name is drawn from 40 pixels above the anchor down.
    const float anchor = name.back().rect.y + 40.0f;
    // A smaller y is higher up here, so the anchor must be at the top of the head or above it,
    // with one pixel allowed for rounding.
    EXPECT_LE(anchor, screenY(top) + 1.0f) << "not inside the head";
    // The upper limit is the point 0.3 units above the head. Turned into pixels through the
    // camera, it stays the same in the world whatever the distance.
    EXPECT_GE(anchor, screenY(top + 0.3f) - 1.0f) << "and not floating above it";
}

// The ant with an elephant's head is the telling case: a height looked up for the body's species
// would not fit the head it carries.
INSTANTIATE_TEST_SUITE_P(BattleCamera, NamePlate,
                         ::testing::Values(PlateCase{"Crab", animalName::crab, animalName::crab},
                                           PlateCase{"Giraffe", animalName::giraffe, animalName::giraffe},
                                           PlateCase{"AntWithElephantHead", animalName::ant, animalName::elephant}),
                         [](const ::testing::TestParamInfo<PlateCase>& param) { return param.param.name; });

// ---------------------------------------------------------------- following

struct FollowCase {
    // Used for the test's name and, through PrintTo, in failure messages, where the struct would
    // otherwise be shown as raw bytes.
    const char* name;
    int32_t bodyMass;  // the goat's body; its head adds its own species' share
    float scale;       // of the 3.5 back and 1.85 up of a light unit

    friend void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }
};

// The battle fixture run once for each weight.
class FollowDistance : public BattleCamera, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowDistance, HeavyUnitsAreFollowedFromTwiceAsFarAndAsHigh) {
    GameplayCamera* camera = MakeCamera();
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    // Set before the first step, so the camera already finds the final mass when it takes the
    // unit.
    unit->mass = GetParam().bodyMass;
    // The total also depends on the head, so the case first proves that it is on the intended side
    // of 200. If the goat's figures change, this fails here and not as a puzzling distance later.
    if (GetParam().scale > 1.0f) {
        ASSERT_GE(unit->GetUnitMass(), 200);
    } else {
        ASSERT_LT(unit->GetUnitMass(), 200);
    }
    // Possession and the easing to the follow offset both fit into this time.
    world.StepSeconds(4.0f, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), unit);
    const Vector3 offset = camera->transform()->position() - unit->transform()->position();
    // A light unit gives 3.5 back and 1.85 up; a heavy one, at scale 2, gives 7 and 3.7.
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 3.5f * GetParam().scale, 0.05f);
    EXPECT_NEAR(offset.y, 1.85f * GetParam().scale, 0.05f);
    // The lens must be the same for both, so a heavy unit is given room by distance and not by a
    // wider view.
    EXPECT_NEAR(camera->GetComponent<Camera>()->fieldOfView, 55.0f, 0.5f);
}

// These are masses of the body alone. Each is chosen so that the total with the goat's head stays
// under 200 in the first case and reaches it in the second.
INSTANTIATE_TEST_SUITE_P(BattleCamera, FollowDistance,
                         ::testing::Values(FollowCase{"Of150kg", 199, 1.0f}, FollowCase{"Of250kg", 352, 2.0f}),
                         [](const ::testing::TestParamInfo<FollowCase>& param) { return param.param.name; });

// ---------------------------------------------------------------- kill shots

TEST_F(BattleCameraTest, ThePossessedUnitsFallRepeatsTheKillShotEveryThreePointThreeSecondsUntilTabSwitches) {
    // A short sting, so each shot's sound can be told from the last one's.
    tools->smashedCutsceneSound = AudioClip::Create("sting", 4410, 1, 44100);
    GameplayCamera* camera = MakeCamera();
    AnimalBody* fallen = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    AnimalBody* other = Spawn(animalName::fox, animalName::fox, factionType::ally, 5.0f, 0.0f);
    Spawn(animalName::wolf, animalName::wolf, factionType::enemy, 0.0f, 30.0f, 180.0f);
    world.StepSeconds(1.0f, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), fallen);
    // Where the camera followed the first goat, to be compared with its place after the switch.
    const Vector3 followPosition = camera->transform()->position();

    fallen->GetKilled(nullptr);
    const float fell = Time::time();
    std::vector<float> shotTimes;
    // The sting has 4410 samples at 44100 a second, a tenth of a second. It is long over when the
    // next shot begins 3.3 seconds later, so a source playing at that moment must have been
    // started anew.
    int withSound = 0;
    // A new shot shows itself by a changed end time, so the loop compares this value after each
    // step.
    float lastEnd = camera->shotEndTime;
    bool slowed = false;
    bool heldAtShot = false;
    // The window takes in the shot at 9.9 seconds and closes well before a fifth at 13.2. It runs
    // on game time, so slow motion only adds steps.
    while (Time::time() < fell + 10.5f) {
        world.Step(kFrame);
        slowed = slowed || Time::timeScale() < 0.5f;
        if (camera->shotEndTime != lastEnd) {
            lastEnd = camera->shotEndTime;
            // A shot lasts 3.3 seconds, so its start is found by counting back from its end.
            shotTimes.push_back(lastEnd - 3.3f);
            AudioSource* music = CTools::audioSource();
            if (music && music->isPlaying()) ++withSound;
        } else if (camera->inKillShot) {
            // Looked at only on steps in which no new shot began, when the camera should already
            // be standing still at the chosen spot.
            heldAtShot = heldAtShot || Vector3::Distance(camera->transform()->position(), camera->shotPosition) < 1e-4f;
        }
    }
    ASSERT_EQ(shotTimes.size(), 4u) << "shots at 0, 3.3, 6.6 and 9.9 s";
    // The tolerance is just under two frames, as a shot can only begin on a step.
    for (size_t i = 1; i < shotTimes.size(); ++i) EXPECT_NEAR(shotTimes[i] - shotTimes[i - 1], 3.3f, 0.03f);
    EXPECT_EQ(withSound, 4);
    EXPECT_TRUE(slowed) << "each shot starts slow motion";
    EXPECT_TRUE(heldAtShot) << "the camera stands at the shot's spot";
    EXPECT_TRUE(camera->inKillShot);

    // The camera stays with the fallen unit until now, although a living ally was there all along:
    // leaving is up to the player.
    Tap(KeyCode::Tab);
    EXPECT_EQ(GameplayCamera::Possessed(), other);
    world.StepFrames(2, kFrame);
    EXPECT_FALSE(camera->inKillShot);
    const float endAfterSwitch = camera->shotEndTime;
    // Four seconds are more than the 3.3 between shots, so a repeat that was still running would
    // show. Game time is counted because the last shot may still be slowing the clock.
    StepGameSeconds(4.0f);
    EXPECT_EQ(camera->shotEndTime, endAfterSwitch) << "no more shots once a living ally is possessed";
    EXPECT_GT(Vector3::Distance(camera->transform()->position(), followPosition), 1.0f)
        << "following the new ally, five units away";
}

TEST_F(BattleCameraTest, TheSwitchHintShowsOnlyWhileAnAllyIsLeftAndNothingIsDrawnOverTheResult) {
    MakeCamera();
    AnimalBody* fallen = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    // The fox stays alive at first, so that there is a unit the hint can offer.
    AnimalBody* other = Spawn(animalName::fox, animalName::fox, factionType::ally, 2.0f, 0.0f);
    Spawn(animalName::wolf, animalName::wolf, factionType::enemy, 0.0f, 30.0f, 180.0f);
    world.StepSeconds(1.0f, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), fallen);
    const GuiRecorder& drawn = *GuiSystem::Instance().recorder();
    // Both helpers count the exact text among the recorded draw commands each time they are
    // called, so they tell what is on screen at that moment.
    auto hints = [&] { return drawn.WithText(Language::SwitchUnitHint()).size(); };
    auto names = [&](AnimalBody* unit) { return drawn.WithText(unit->GetAnimalName()).size(); };

    fallen->GetKilled(nullptr);
    world.StepFrames(5, kFrame);
    ASSERT_TRUE(GameplayCamera::current()->inKillShot);
    EXPECT_EQ(hints(), 1u) << "Tab would switch to the fox";
    other->GetKilled(nullptr);
    world.StepFrames(5, kFrame);
    // The shot must still be running here, or the hint could be gone simply because the shot had
    // ended.
    EXPECT_TRUE(GameplayCamera::current()->inKillShot);
    EXPECT_EQ(hints(), 0u) << "no living ally is left to switch to";
    EXPECT_GT(names(fallen), 0u) << "the fallen unit is still named during its shot";

    // The result panel shows once the game has ended; the world's labels would cover it.
    AnimalPlacer::gameEnded = true;
    // The fallen unit and its shot are left as they were, so the end of the game is the only
    // reason for the labels to go.
    world.StepFrames(2, kFrame);
    EXPECT_EQ(names(fallen), 0u);
    EXPECT_EQ(hints(), 0u);
    // The flag is static and would otherwise stay set beyond this test.
    AnimalPlacer::gameEnded = false;
}

TEST_F(BattleCameraTest, AKillShotDrawsItsHeightOffsetsLensAndRollInThatOrder) {
    GameplayCamera* camera = MakeCamera();
    // Placed away from the origin and turned by 90 degrees, so that offsets taken along the
    // world's axes, or without the unit's position, would give a different spot.
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 2.0f, 4.0f, 90.0f);
    world.StepFrames(3, kFrame);
    for (const uint32_t seed : {1u, 7u, 12345u}) {
        Random::InitState(seed);
        // The state is kept just before the shot and put back after it. The test then draws the
        // same numbers again and can work out the spot by itself.
        const Random::State before = Random::state();
        camera->LookSmashed(unit);
        Random::SetState(before);
        // One fractional draw and four whole ones, with the same bounds and in the same order as
        // the shot. A draw added, dropped or moved in the shot shifts the ones after it and breaks
        // this test.
        const float up = Random::Range(1.5f, 5.5f);
        const int ahead = Random::Range(-10, 11);
        const int aside = Random::Range(-8, 9);
        const int lens = Random::Range(40, 50);
        const int roll = Random::Range(-15, 16);
        const Transform* at = unit->transform();
        const Vector3 spot = at->position() + Vector3::up * up + at->forward() * static_cast<float>(ahead) +
                             at->right() * static_cast<float>(aside);
        EXPECT_LT(Vector3::Distance(camera->shotPosition, spot), 1e-4f) << "seed " << seed;
        // The lens is a whole number drawn at random, so it can be compared exactly.
        EXPECT_EQ(camera->GetComponent<Camera>()->fieldOfView, static_cast<float>(lens)) << "seed " << seed;
        EXPECT_EQ(camera->shotRoll, roll) << "seed " << seed;
    }
}

// ---------------------------------------------------------------- driving the unit

TEST_F(BattleCameraTest, WalksThePossessedUnitWithWAndBitesWithSpaceOnceTheFightIsOn) {
    MakeCamera();
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    auto* driver = unit->gameObject()->AddComponent<AIAnimalController>();
    Spawn(animalName::wolf, animalName::wolf, factionType::enemy, 0.0f, 40.0f, 180.0f);
    // Long enough for the possession to happen, while the fight is still off.
    world.StepSeconds(0.5f, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), unit);

    // Before the fight the keys do nothing.
    Vector3 start = unit->transform()->position();
    // W is held from here into the fight, so the same key is seen first to do nothing and then to
    // walk the unit.
    input.PressKey(KeyCode::W);
    world.StepSeconds(0.5f, kFrame);
    EXPECT_LT(Vector3::Distance(unit->transform()->position(), start), 0.05f);

    CTools::fightStarted = true;
    // Taken again, so that the small movement allowed before the fight is not added to the walk.
    start = unit->transform()->position();
    world.StepSeconds(1.0f, kFrame);
    input.ReleaseKey(KeyCode::W);
    const Vector3 walked = unit->transform()->position() - start;
    EXPECT_GT(walked.z, 1.5f) << "forward, the way the camera looks";
    // The camera looks along +z from straight behind, so hardly any sideways drift is allowed.
    EXPECT_LT(std::abs(walked.x), 0.2f);
    EXPECT_FALSE(driver->enabled());
    EXPECT_TRUE(unit->walking());

    // Half a second for the unit to come to rest before the bite is tried.
    world.StepSeconds(0.5f, kFrame);
    EXPECT_FALSE(unit->walking()) << "stops when the key is let go";
    EXPECT_FALSE(unit->isAttacking());
    input.PressKey(KeyCode::Space);
    world.StepFrames(3, kFrame);
    input.ReleaseKey(KeyCode::Space);
    EXPECT_TRUE(unit->isAttacking());
}

TEST_F(BattleCameraTest, UnderAutoplayThePossessedUnitFightsOnItsOwnUntilThePlayerDrivesIt) {
    // Set before the camera exists, so that the first possession already happens under autoplay.
    GameplayCamera::autoplay = true;
    MakeCamera();
    AnimalBody* unit = Spawn(animalName::wolf, animalName::wolf, factionType::ally, 0.0f, 0.0f);
    auto* driver = unit->gameObject()->AddComponent<AIAnimalController>();
    AnimalBody* enemy = Spawn(animalName::goat, animalName::goat, factionType::enemy, 0.0f, 8.0f, 180.0f);
    enemy->gameObject()->AddComponent<AIAnimalController>()->SetEnabled(false);  // a target that stands
    world.StepSeconds(0.5f, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), unit);
    CTools::fightStarted = true;

    // Left alone, it goes for the enemy and bites.
    const int lifeBefore = enemy->currentpartlife;
    // Time to cross the eight units and bite; the target cannot come closer, as its own AI is off.
    world.StepSeconds(6.0f, kFrame);
    EXPECT_TRUE(driver->enabled()) << "its AI stays on";
    EXPECT_LT(enemy->currentpartlife, lifeBefore) << "the possessed unit fought";

    // Walking it takes it over; a while after the key is let go the AI has it back.
    input.PressKey(KeyCode::S);
    // Under autoplay a possession alone leaves the AI on. It takes a movement key to switch it
    // off.
    world.StepSeconds(0.3f, kFrame);
    EXPECT_FALSE(driver->enabled()) << "the player drives";
    input.ReleaseKey(KeyCode::S);
    // Half of the idle time is not enough to give the unit back, so a short pause between key
    // presses does not make it run off.
    world.StepSeconds(GameplayCamera::kAutoplayIdle * 0.5f, kFrame);
    EXPECT_FALSE(driver->enabled()) << "not straight back between two presses";
    // With the first half this makes one and a half times the idle time since the key was let go.
    world.StepSeconds(GameplayCamera::kAutoplayIdle, kFrame);
    EXPECT_TRUE(driver->enabled()) << "left alone again";
}

TEST_F(BattleCameraTest, WithoutAutoplayThePossessedUnitWaitsForThePlayer) {
    MakeCamera();
    // The same pairing as under autoplay, a wolf against a goat eight units away, so the
    // difference lies in the setting alone.
    AnimalBody* unit = Spawn(animalName::wolf, animalName::wolf, factionType::ally, 0.0f, 0.0f);
    auto* driver = unit->gameObject()->AddComponent<AIAnimalController>();
    Spawn(animalName::goat, animalName::goat, factionType::enemy, 0.0f, 8.0f, 180.0f);
    world.StepSeconds(0.5f, kFrame);
    CTools::fightStarted = true;
    const Vector3 start = unit->transform()->position();
    world.StepSeconds(2.0f, kFrame);
    EXPECT_FALSE(driver->enabled());
    // The fight is on and an enemy is near, yet the unit stays where it was because its driver is
    // off and no key is pressed.
    EXPECT_LT(Vector3::Distance(unit->transform()->position(), start), 0.1f);
}

// ---------------------------------------------------------------- placement

class ArmyPlacer : public AnimalPlacer {
public:
    ArmyPlacer() = default;
    ArmyPlacer(const ArmyPlacer&) = default;
    // Puts one ally and one enemy in the field, the ally first, so that it is at the front of the
    // list of living units.
    void PlaceArmies() override {
        Place(animalName::goat, factionType::ally, -5.0f);
        Place(animalName::wolf, factionType::enemy, 5.0f);
    }

private:
    // A unit with the body and head of one species, on the middle line at the given z. Nothing is
    // placed if the merge fails.
    static void Place(animalName species, factionType side, float z) {
        AnimalBody* unit = CTools::MegerAnimal(static_cast<int>(species), static_cast<int>(species));
        if (!unit) return;
        unit->transform()->SetPosition({0.0f, 0.0f, z});
        unit->posy = 0.0f;
        unit->Setfaction(side);
    }
};

TEST_F(BattleCameraTest, ThePlacersCameraResetsTheSessionBeforeTheArmiesArrive) {
    world.world().Provide<ModeControllerFactory, test::StandInModeControllers>();  // the placer below is the mode
    CTools::fightStarted = true;                                                   // left over from an earlier battle
    GameObject* field = world.Spawn("Battlefield");
    auto* anchors = field->AddComponent<BattlefieldManager>();
    // Both anchors are set before the placer joins the same object, so it finds the field complete
    // when it starts. They are at z = -5 and 5, where the armies are put, and the second faces the
    // first.
    anchors->armyPos1 = world.Spawn("armyPos1")->transform();
    anchors->armyPos1->SetPosition({0.0f, 0.0f, -5.0f});
    anchors->armyPos2 = world.Spawn("armyPos2")->transform();
    anchors->armyPos2->SetPosition({0.0f, 0.0f, 5.0f});
    anchors->armyPos2->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    field->AddComponent<ArmyPlacer>();
    // The placer does its work during these frames: it makes the camera and calls PlaceArmies.
    world.StepFrames(3, kFrame);

    EXPECT_FALSE(CTools::fightStarted) << "the session was reset";
    // The order shows here. A reset after the placement would have emptied the list, and the count
    // would be 0.
    ASSERT_EQ(CTools::aliveAnimals.size(), 2u) << "the placed armies were not wiped by it";
    ASSERT_NE(GameplayCamera::current(), nullptr);
    EXPECT_EQ(GameplayCamera::Possessed(), CTools::aliveAnimals.front().get());
}

// ---------------------------------------------------------------- the phone overlay

class PhoneOverlay : public BattleCamera {
protected:
    // Adds a canvas, an event system and the phone controls to the battle fixture. No camera is
    // made here, because one test needs to see the overlay without it.
    void SetUp() override {
        BattleCamera::SetUp();
        GameObject* root = world.Spawn("Canvas");
        root->AddComponent<Canvas>();
        world.Spawn("EventSystem")->AddComponent<EventSystem>();
        MobilePhoneUI::phoneMode = true;
        overlay = controls::BuildMobilePhoneUI(root->transform());
        // One step before any test asks for the place of a button on the screen.
        world.Step(kFrame);
    }

    // The centre of a control on the screen in pixels, found by its path under the overlay. A
    // missing control gives (-1, -1), which is off the screen, so a click there hits nothing and
    // the test fails on its own checks.
    Vector2 CentreOf(const std::string& path) const {
        Transform* element = overlay->transform()->Find(path);
        return element ? RectTransform::Of(element->gameObject())->screenRect().center() : Vector2(-1.0f, -1.0f);
    }

    void Click(Vector2 at) {
        input.MoveMouse(at);
        // The event system gets a frame with the pointer on the control before the press, and
        // another between press and release, as with a real finger.
        world.Step(kFrame);
        input.PressMouseButton(0);
        world.Step(kFrame);
        input.ReleaseMouseButton(0);
        world.StepFrames(2, kFrame);
    }

    GameObject* overlay = nullptr;
};

using PhoneOverlayTest = PhoneOverlay;

// The stick and the buttons steer a possessed unit: they show while a battle camera exists and not in
// the headquarters' menus, where they would cover its buttons.
TEST_F(PhoneOverlayTest, TheStickAndTheButtonsShowOnlyWhileThereIsABattleCamera) {
    // Counts how many of the three controls are switched on themselves. Each must exist, as the
    // result of the search is used directly.
    const auto shown = [this] {
        int count = 0;
        for (const char* name : {"Joystick", "AttackButton", "ChangeRoleButton"})
            count += overlay->transform()->Find(name)->gameObject()->activeSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0) << "no battle camera yet";
    EXPECT_FALSE(MobilePhoneUI::ActiveJoystick().has_value()) << "a hidden stick moves nothing";
    GameplayCamera* camera = MakeCamera();
    ASSERT_NE(camera, nullptr);
    world.StepFrames(2, kFrame);
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(MobilePhoneUI::ActiveJoystick().has_value());
    // The end of the battle is played by removing the camera's object. The overlay itself stays,
    // so only its controls can change.
    Object::Destroy(camera->gameObject());
    world.StepFrames(2, kFrame);
    EXPECT_EQ(shown(), 0) << "the battle is over";
}

TEST_F(PhoneOverlayTest, EveryThirdPressOfTheChangeButtonAsksForAnAdvertAndEachSwitchesTheUnit) {
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->activeSelf());
    MakeCamera();
    AnimalBody* a = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    AnimalBody* b = Spawn(animalName::fox, animalName::fox, factionType::ally, 3.0f, 0.0f);
    // The host's calls, with the press each came on.
    struct Host final : HostBridge {
        std::vector<int> advertsAt;
        // The host is created by the world and not by the test, so it reads the test's press
        // counter through this pointer.
        const int* presses = nullptr;
        void FireAdvertTrigger(std::string_view) override {}
        void CallHostMethod(std::string_view method) override {
            if (method == "ADShowTable") advertsAt.push_back(*presses);
        }
    };
    int presses = 0;
    Host* host = world.world().Provide<HostBridge, Host>();
    // Set before the first click, since the host follows the pointer whenever an advert is asked
    // for.
    host->presses = &presses;
    const std::vector<int>& advertsAt = host->advertsAt;
    world.StepFrames(3, kFrame);
    ASSERT_EQ(GameplayCamera::Possessed(), a);

    const Vector2 change = CentreOf("ChangeRoleButton");
    // Counts with the variable the host looks at and not with one of its own, so an advert is
    // noted under the press that caused it.
    for (presses = 1; presses <= 6; ++presses) {
        Click(change);
        // With two allies each press swaps them: odd presses give b and even ones a. This also
        // holds for presses 3 and 6, so the advert does not take the place of the switch.
        EXPECT_EQ(GameplayCamera::Possessed(), presses % 2 == 1 ? b : a) << "press " << presses;
    }
    // Six presses cover two rounds, which shows that the count goes on after the first advert.
    EXPECT_EQ(advertsAt, (std::vector<int>{3, 6}));
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "切换动物"));
}

TEST_F(PhoneOverlayTest, TheStickAddsToTheMovementAxesWhileHeldAndTheAttackButtonBites) {
    MakeCamera();
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0.0f, 0.0f);
    // Needed for the bite at the end, as attacks wait for the fight.
    CTools::fightStarted = true;
    world.StepFrames(3, kFrame);

    const Vector2 centre = CentreOf("Joystick");
    // The ring has a radius of 110 pixels, so 55 to the side gives 55 / 110 = 0.5 on the
    // horizontal axis and nothing on the vertical one.
    input.MoveMouse(centre + Vector2(55.0f, 0.0f));  // half the ring's radius to the right
    world.Step(kFrame);
    input.PressMouseButton(0);
    world.Step(kFrame);
    EXPECT_NEAR(ControllersManager::GetMouseMoveH(), 0.5f, 0.02f);
    EXPECT_NEAR(ControllersManager::GetMouseMove(), 0.0f, 0.02f);
    // The button is still down, so the stick follows the pointer out of the ring. 400 pixels would
    // be more than three times the radius, but the value stops at 1.
    input.MoveMouse(centre + Vector2(0.0f, 400.0f));  // dragged far up: the full stick
    world.Step(kFrame);
    EXPECT_NEAR(ControllersManager::GetMouseMove(), 1.0f, 0.02f);
    input.ReleaseMouseButton(0);
    world.Step(kFrame);
    // Compared exactly: a small remainder would keep the unit creeping along.
    EXPECT_EQ(ControllersManager::GetMouseMove(), 0.0f) << "the stick springs back";

    Click(CentreOf("AttackButton"));
    EXPECT_TRUE(unit->isAttacking());

    // Hidden and shown again first, to prove that the stick is only paused by this and that the
    // overlay is still known.
    overlay->SetActive(false);
    EXPECT_FALSE(MobilePhoneUI::ActiveJoystick().has_value()) << "a hidden overlay feeds nothing";
    overlay->SetActive(true);
    EXPECT_TRUE(MobilePhoneUI::ActiveJoystick().has_value());
    // The overlay object is still there and switched on, so the empty answer can only come from
    // the reset.
    StaticReset::RunAll();
    EXPECT_FALSE(MobilePhoneUI::ActiveJoystick().has_value()) << "the reset between sessions forgets the overlay";
}

}  // namespace
}  // namespace bw
