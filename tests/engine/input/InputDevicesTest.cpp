/*
 * Checks how mouse buttons, touches, gamepads, rumble, the cursor and typed text pass between a
 * scripted back end and the static Input and Cursor calls. Device changes are made on the back end
 * and become readable after a world step, while rumble, cursor and text-input requests go the
 * other way and are checked on the back end without one. Two tests install a second back end
 * midway to see which settings carry over and what happens to held keys.
 */
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace bw {
namespace {

class InputDevices : public test::WorldTest {
protected:
    // This is the back end in use when a test starts. Tests that install another one read later
    // results from the new one or through Input.
    ScriptedInput& input = InputSystem::UseScripted();
};

TEST_F(InputDevices, MouseButtonsPressAndReleaseLikeKeys) {
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        input.PressMouseButton(button);
        world.Step();
        EXPECT_TRUE(Input::GetMouseButton(button));
        EXPECT_TRUE(Input::GetMouseButtonDown(button));
        // A mouse button can also be read as a key code, and both views must agree.
        EXPECT_TRUE(Input::GetKey(MouseButtonKey(button)));
        for (int other = 0; other < 3; ++other) {
            if (other != button) {
                EXPECT_FALSE(Input::GetMouseButton(other));
            }
        }
        // The button is still held here; only its down edge has passed.
        world.Step();
        EXPECT_FALSE(Input::GetMouseButtonDown(button));
        input.ReleaseMouseButton(button);
        world.Step();
        EXPECT_FALSE(Input::GetMouseButton(button));
        EXPECT_TRUE(Input::GetMouseButtonUp(button));
    }
    // Indices just outside both ends of the range read as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButton(kMouseButtonCount));
}

TEST_F(InputDevices, AFingerGoesThroughItsPhases) {
    // The finger id is 3 while the touch is read at index 0: the index is a place in the current
    // list, not the id.
    input.TouchDown(3, {10.0f, 20.0f});
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10.0f, 20.0f));

    input.TouchMove(3, {15.0f, 18.0f});
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the new position minus the last one: 15 - 10 and 18 - 20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5.0f, -2.0f));

    // A frame without movement turns the finger stationary and clears its delta.
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);

    input.TouchUp(3);
    world.Step();
    // A lifted finger stays in the list for one more frame so that its end can be read, and it
    // keeps its last position.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15.0f, 18.0f));

    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputDevices, TwoFingersAreTrackedApart) {
    input.TouchDown(0, {1.0f, 1.0f});
    input.TouchDown(1, {50.0f, 50.0f});
    world.Step();
    // Moving the second finger must leave the first one's phase alone.
    input.TouchMove(1, {60.0f, 50.0f});
    world.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10.0f, 0.0f));
}

TEST_F(InputDevices, AskingForATouchThatIsNotThereIsLogged) {
    const Touch t = Input::GetTouch(0);
    // The returned touch has id 0, which is also a valid finger id, so callers should check
    // touchCount first.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "touch 0"));
}

TEST_F(InputDevices, GamepadButtonsAreReadPerPadAndAsJoystickKeys) {
    const int first = input.ConnectGamepad("Pad A");
    const int second = input.ConnectGamepad("Pad B");
    world.Step();
    ASSERT_EQ(Input::gamepadCount(), 2);
    EXPECT_EQ(Input::GetGamepadName(second), "Pad B");

    // The press is on the second pad, so a mix-up of pad indices would show on the first.
    input.PressGamepadButton(second, GamepadButton::East);
    world.Step();
    EXPECT_TRUE(Input::GetGamepadButtonDown(second, GamepadButton::East));
    EXPECT_TRUE(Input::GetGamepadButton(second, GamepadButton::East));
    EXPECT_FALSE(Input::GetGamepadButton(first, GamepadButton::East));
    // The joystick key codes carry no pad index, so a press on the second pad shows up here too.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton1));
    world.Step();
    EXPECT_FALSE(Input::GetGamepadButtonDown(second, GamepadButton::East));
    input.ReleaseGamepadButton(second, GamepadButton::East);
    world.Step();
    EXPECT_TRUE(Input::GetGamepadButtonUp(second, GamepadButton::East));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton1));
}

TEST_F(InputDevices, APadUnpluggedWhileAButtonIsHeldReleasesIt) {
    const int pad = input.ConnectGamepad();
    input.PressGamepadButton(pad, GamepadButton::South);
    world.Step();
    ASSERT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
    // No button release is scripted; the lost pad alone must end the press and produce the up
    // edge.
    input.DisconnectGamepad(pad);
    world.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
    EXPECT_EQ(Input::gamepadCount(), 0);
}

TEST_F(InputDevices, SticksAndTriggersKeepTheirRanges) {
    const int pad = input.ConnectGamepad();
    // Sticks are limited to -1 through 1 and triggers to 0 through 1, so -3 reads -1 and a trigger
    // at -0.5 reads 0.
    input.SetGamepadAxis(pad, GamepadAxis::RightX, -3.0f);
    input.SetGamepadAxis(pad, GamepadAxis::LeftTrigger, -0.5f);
    input.SetGamepadAxis(pad, GamepadAxis::RightTrigger, 0.7f);
    world.Step();
    EXPECT_EQ(Input::GetGamepadAxis(pad, GamepadAxis::RightX), -1.0f);
    EXPECT_EQ(Input::GetGamepadAxis(pad, GamepadAxis::LeftTrigger), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(pad, GamepadAxis::RightTrigger), 0.7f);
    // An index with no pad behind it reads zero.
    EXPECT_EQ(Input::GetGamepadAxis(pad + 1, GamepadAxis::RightTrigger), 0.0f);
}

TEST_F(InputDevices, RumbleRequestsReachTheConnectedPadWithBothMotors) {
    EXPECT_FALSE(Input::RumbleGamepad(0, 1.0f, 1.0f, 0.1f)) << "no pad yet";
    const int pad = input.ConnectGamepad();
    world.Step();
    EXPECT_TRUE(Input::RumbleGamepad(pad, 0.0f, 1.0f, 0.1f));
    // Motor strengths are clamped to 0 through 1, so this pair is recorded as 1 and 0.
    EXPECT_TRUE(Input::RumbleGamepad(pad, 2.0f, -1.0f, 0.15f));
    EXPECT_FALSE(Input::RumbleGamepad(pad, 1.0f, 1.0f, 0.0f)) << "a request of no length";
    // The two refused requests, one without a pad and one without a length, must not be recorded.
    ASSERT_EQ(input.rumbles().size(), 2u);
    EXPECT_EQ(input.rumbles()[0].gamepad, pad);
    EXPECT_EQ(input.rumbles()[0].lowFrequency, 0.0f);
    EXPECT_EQ(input.rumbles()[0].highFrequency, 1.0f);
    EXPECT_FLOAT_EQ(input.rumbles()[0].seconds, 0.1f);
    EXPECT_EQ(input.rumbles()[1].lowFrequency, 1.0f);
    EXPECT_EQ(input.rumbles()[1].highFrequency, 0.0f);
    EXPECT_FLOAT_EQ(input.rumbles()[1].seconds, 0.15f);
}

TEST_F(InputDevices, CursorSettingsReachTheBackEndAndFollowItToANewOne) {
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    Cursor::SetVisible(false);
    Cursor::SetLockState(CursorLockMode::Locked);
    EXPECT_FALSE(input.cursorVisible());
    EXPECT_EQ(input.cursorLockState(), CursorLockMode::Locked);

    // Install takes ownership and returns the back end now in use; the cast holds because that
    // object was just made as a ScriptedInput. From here on the fixture's reference no longer
    // names the current one.
    auto& fresh = static_cast<ScriptedInput&>(InputSystem::Install(std::make_unique<ScriptedInput>()));
    EXPECT_FALSE(fresh.cursorVisible());
    EXPECT_EQ(fresh.cursorLockState(), CursorLockMode::Locked);
    // UseScripted hands back a scripted back end that is already installed instead of making
    // another.
    EXPECT_EQ(&InputSystem::UseScripted(), &fresh);
}

TEST_F(InputDevices, KeysHeldOnAnOldBackEndReadAsReleasedOnTheNewOne) {
    input.PressKey(KeyCode::Space);
    world.Step();
    InputSystem::Install(std::make_unique<ScriptedInput>());
    // The new back end has never seen the key, so this step finds it up and reports the release.
    world.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputDevices, TypedTextInAnyScriptArrivesForOneFrameInOrder) {
    input.TypeText("Привет ");
    // Backspace sits between the two pieces of text to show that keys and text share one ordered
    // list.
    input.PressKey(KeyCode::Backspace);
    input.TypeText("世界");
    world.Step();
    // The string joins the typed text and leaves Backspace out; an editor that must react to it
    // reads the events.
    EXPECT_EQ(Input::inputString(), "Привет 世界");
    const auto& events = Input::textEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text, "Привет ");
    EXPECT_EQ(events[1].key, KeyCode::Backspace);
    EXPECT_EQ(events[2].text, "世界");
    world.Step();
    EXPECT_TRUE(Input::inputString().empty());
    EXPECT_TRUE(Input::textEvents().empty());
}

TEST_F(InputDevices, TextInputIsSwitchedOnTheBackEnd) {
    Input::SetTextInputActive(true);
    EXPECT_TRUE(input.textInputActive());
    Input::SetTextInputActive(false);
    EXPECT_FALSE(input.textInputActive());
}

}  // namespace
}  // namespace bw
