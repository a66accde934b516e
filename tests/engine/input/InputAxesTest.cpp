/*
 * Drives a scripted input back end and reads the result through the named axes and buttons of
 * Input. A test changes the scripted devices, steps the world so that the change is sampled, and
 * then compares the smoothed value from GetAxis with the unsmoothed one from GetAxisRaw. Covered
 * are the ramp of held keys, mouse and scroll scaling, gamepad sticks and D-pad, button names,
 * unknown names, added axes and resetting.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace bw {
namespace {

// At three units per second a frame of this length moves a key axis by 0.05, so a full ramp takes
// 20 frames.
constexpr float kDt = 1.0f / 60.0f;

class InputAxes : public test::WorldTest {
protected:
    // Tests set device state through this reference; Input sees it after the next world step.
    ScriptedInput& input = InputSystem::UseScripted();
};

struct AxisKey {
    KeyCode key;
    const char* axis;
    float sign;
};
const AxisKey kMovementKeys[] = {
    {KeyCode::D, "Horizontal", 1.0f},
    {KeyCode::A, "Horizontal", -1.0f},
    {KeyCode::RightArrow, "Horizontal", 1.0f},
    {KeyCode::LeftArrow, "Horizontal", -1.0f},
    {KeyCode::W, "Vertical", 1.0f},
    {KeyCode::S, "Vertical", -1.0f},
    {KeyCode::UpArrow, "Vertical", 1.0f},
    {KeyCode::DownArrow, "Vertical", -1.0f},
};

TEST_F(InputAxes, MovementKeysRampAtThreePerSecondAndFallBackAtThreePerSecond) {
    for (const AxisKey& k : kMovementKeys) {
        SCOPED_TRACE(std::string(KeyCodeName(k.key)));
        input.PressKey(k.key);
        // The ramp is full at frame 20, and the last five frames check that it stays at 1.
        for (int frame = 1; frame <= 25; ++frame) {
            world.Step(kDt);
            const float expected = std::min(1.0f, 3.0f * kDt * static_cast<float>(frame));
            ASSERT_NEAR(Input::GetAxis(k.axis), k.sign * expected, 1e-4f) << "frame " << frame;
            // The raw value has no ramp and is at full strength from the first frame.
            ASSERT_EQ(Input::GetAxisRaw(k.axis), k.sign);
        }
        input.ReleaseKey(k.key);
        world.Step(kDt);
        // One frame after the release the axis has dropped from 1 to 0.95.
        EXPECT_NEAR(Input::GetAxis(k.axis), k.sign * (1.0f - 3.0f * kDt), 1e-4f);
        EXPECT_EQ(Input::GetAxisRaw(k.axis), 0.0f);
        // The remaining 0.95 needs 19 frames, so the twentieth checks that the fall stops at zero.
        // The next key in the table may share the axis and must start from there.
        world.StepFrames(20, kDt);
        EXPECT_EQ(Input::GetAxis(k.axis), 0.0f);
    }
}

TEST_F(InputAxes, PressingTheOppositeSideSnapsThroughZero) {
    input.PressKey(KeyCode::D);
    world.StepFrames(30, kDt);
    ASSERT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    input.ReleaseKey(KeyCode::D);
    // Both changes happen before one step, so the axis goes straight from right to left with no
    // idle frame between.
    input.PressKey(KeyCode::LeftArrow);
    world.Step(kDt);
    // Without the snap the axis would still be falling from 1 and read 0.95; instead it restarts
    // at zero and takes one step to the left.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f * kDt, 1e-5f);
}

TEST_F(InputAxes, BothSidesHeldCancelOut) {
    input.PressKey(KeyCode::W);
    input.PressKey(KeyCode::S);
    world.StepFrames(5, kDt);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputAxes, SmoothingRunsOnRealTimeSoMenusMoveWhilePaused) {
    Time::SetTimeScale(0.0f);
    input.PressKey(KeyCode::D);
    // Six frames of 0.05 seconds at three per second give 0.9, although scaled time stands still.
    world.StepFrames(6, 0.05f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.9f, 1e-4f);
}

TEST_F(InputAxes, MouseAxesReadThisFramesMotionAtATenthPerPixel) {
    // The jump to the starting point gets a frame of its own, so that it does not count in the
    // motion measured next.
    input.MoveMouse({100.0f, 100.0f});
    world.Step();
    input.MoveMouseBy({12.0f, -5.0f});
    input.Scroll({0.0f, 2.0f});
    world.Step();
    // 12 pixels times 0.1 is 1.2, and the two scroll steps below become 0.2 by the same factor.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.2f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -0.5f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-5f);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse X"), 1.2f, 1e-5f);
    // The scroll delta is read without the axis scale.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, 2.0f));
    world.Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    // The position keeps the sum of both moves, 100 + 12 and 100 - 5, after the per-frame motion
    // has gone back to zero.
    EXPECT_EQ(Input::mousePosition(), Vector3(112.0f, 95.0f, 0.0f));
}

TEST_F(InputAxes, TheStrongestSourceOfAnAxisWins) {
    const int pad = input.ConnectGamepad();
    input.PressKey(KeyCode::D);
    input.SetGamepadAxis(pad, GamepadAxis::LeftX, -0.5f);
    world.Step(kDt);
    // The keys have only ramped to 0.05; the stick's -0.5 is stronger.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-6f);
    // Raw values skip the ramp, so the key counts as 1 and beats the stick.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    world.StepFrames(20, kDt);
    // After 21 frames the key's ramp is full and outweighs the stick, which is still held at -0.5.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

TEST_F(InputAxes, StickValuesInsideTheDeadZoneReadZero) {
    const int pad = input.ConnectGamepad();
    const struct {
        float stick;
        // 0.18 still counts as inside the zone. Values beyond it pass unchanged and are not
        // stretched to start from zero, so 0.25 reads 0.25.
        float axis;
    } cases[] = {{0.1f, 0.0f}, {-0.18f, 0.0f}, {0.25f, 0.25f}, {-0.8f, -0.8f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        input.SetGamepadAxis(pad, GamepadAxis::LeftY, c.stick);
        world.Step();
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.axis) << c.stick;
    }
}

TEST_F(InputAxes, TheDPadStepsMenusAtOnce) {
    const int pad = input.ConnectGamepad();
    input.PressGamepadButton(pad, GamepadButton::DPadLeft);
    world.Step(kDt);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    // Unlike a key, the D-pad reaches full strength in the smoothed value after one short frame.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

TEST_F(InputAxes, ButtonsReadThroughTheirNames) {
    const int pad = input.ConnectGamepad();
    const struct {
        const char* button;
        KeyCode key;
    } keys[] = {{"Jump", KeyCode::Space},    {"Submit", KeyCode::Return}, {"Submit", KeyCode::KeypadEnter},
                {"Cancel", KeyCode::Escape}, {"Fire1", KeyCode::Mouse0},  {"Fire3", KeyCode::LeftShift}};
    // Submit appears twice because two keys trigger it. Each round ends with its key released, so
    // the next press is a fresh one.
    for (const auto& k : keys) {
        SCOPED_TRACE(k.button);
        input.PressKey(k.key);
        world.Step();
        EXPECT_TRUE(Input::GetButton(k.button));
        EXPECT_TRUE(Input::GetButtonDown(k.button));
        input.ReleaseKey(k.key);
        world.Step();
        EXPECT_FALSE(Input::GetButton(k.button));
        EXPECT_TRUE(Input::GetButtonUp(k.button));
    }
    input.PressGamepadButton(pad, GamepadButton::South);
    world.Step();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
}

TEST_F(InputAxes, AnUnknownAxisIsReportedOnceAndReadsZero) {
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Throttle"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Throttle"));
    // Three lookups of the same missing name, through axis and button calls alike, leave a single
    // error.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Input Axis Throttle is not setup."));
}

TEST_F(InputAxes, AGameCanAddItsOwnAxis) {
    InputAxis zoom;
    zoom.name = "Zoom";
    zoom.positiveButton = KeyCode::R;
    zoom.negativeButton = KeyCode::F;
    // Inversion swaps the sign, so the positive button R reads -1.
    zoom.invert = true;
    InputSystem::Get().AddAxis(zoom);
    input.PressKey(KeyCode::R);
    world.Step();
    EXPECT_EQ(Input::GetAxisRaw("Zoom"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Zoom"), -1.0f);
    // Horizontal is untouched by the addition.
    input.PressKey(KeyCode::D);
    world.Step(kDt);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f * kDt, 1e-5f);
}

TEST_F(InputAxes, ResetInputAxesDropsTheRamp) {
    input.PressKey(KeyCode::D);
    world.StepFrames(10, kDt);
    ASSERT_GT(Input::GetAxis("Horizontal"), 0.4f);
    Input::ResetInputAxes();
    // The reset acts at once, with no step in between.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    world.Step(kDt);
    // The key is still held, so the ramp begins again at 0.05 instead of carrying on from 0.5 to
    // 0.55.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f * kDt, 1e-5f);
}

}  // namespace
}  // namespace bw
