/*
 * Checks the keyboard as seen through Input: held state, down and up edges, key names and the
 * number of polls per frame. Keys are pressed on a scripted back end and nothing changes for the
 * reader until the world steps, which samples the devices once. An edge lasts for the frame that
 * sampled it, while the held state lasts until a release is sampled.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

class Keyboard : public test::WorldTest {
protected:
    // Presses and releases go in here and are read back through Input after a step.
    ScriptedInput& input = InputSystem::UseScripted();
};

// The keys the game binds, and a few of the rest of the keyboard.
const KeyCode kGameKeys[] = {KeyCode::Space,  KeyCode::Backspace, KeyCode::Return,  KeyCode::Tab,
                             KeyCode::Q,      KeyCode::E,         KeyCode::R,       KeyCode::P,
                             KeyCode::L,      KeyCode::Alpha1,    KeyCode::Alpha2,  KeyCode::LeftShift,
                             KeyCode::Escape, KeyCode::F5,        KeyCode::Keypad7, KeyCode::RightArrow};

TEST_F(Keyboard, DownAndUpAreTrueOnlyInTheFrameThatSampledThem) {
    for (KeyCode key : kGameKeys) {
        SCOPED_TRACE(std::string(KeyCodeName(key)));
        input.PressKey(key);
        EXPECT_FALSE(Input::GetKey(key)) << "nothing is seen before the frame samples it";
        world.Step();
        EXPECT_TRUE(Input::GetKey(key));
        EXPECT_TRUE(Input::GetKeyDown(key));
        EXPECT_FALSE(Input::GetKeyUp(key));
        // The key stays held over a second frame, which separates the held state from the down
        // edge.
        world.Step();
        EXPECT_TRUE(Input::GetKey(key));
        EXPECT_FALSE(Input::GetKeyDown(key));
        input.ReleaseKey(key);
        world.Step();
        EXPECT_FALSE(Input::GetKey(key));
        EXPECT_TRUE(Input::GetKeyUp(key));
        EXPECT_FALSE(Input::GetKeyDown(key));
        // One idle frame lets the up edge expire before the next key is tried.
        world.Step();
        EXPECT_FALSE(Input::GetKeyUp(key));
    }
}

TEST_F(Keyboard, OnlyThePressedKeyReadsDown) {
    input.PressKey(KeyCode::Q);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    world.Step();
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(Keyboard, ATapShorterThanAFrameIsStillSeenOnce) {
    input.TapKey(KeyCode::P);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    // The held state reflects how the frame ended, so a key already let go reads false although
    // both edges are set.
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::P));
}

TEST_F(Keyboard, ReleasingAndPressingAgainWithinAFrameCountsAsANewPress) {
    input.PressKey(KeyCode::E);
    world.Step();
    // The key is down before and after this pair, so comparing the held state of two frames would
    // miss the new press. The edges have to be recorded as they happen.
    input.ReleaseKey(KeyCode::E);
    input.PressKey(KeyCode::E);
    world.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::E));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
}

TEST_F(Keyboard, KeysAreFoundByTheirNames) {
    // The table mixes plain names, bracketed keypad names, mouse and joystick buttons, and two
    // spellings of left shift that show the case is ignored.
    const struct {
        const char* name;
        KeyCode key;
    } cases[] = {{"space", KeyCode::Space},
                 {"backspace", KeyCode::Backspace},
                 {"return", KeyCode::Return},
                 {"tab", KeyCode::Tab},
                 {"q", KeyCode::Q},
                 {"1", KeyCode::Alpha1},
                 {"left shift", KeyCode::LeftShift},
                 {"Left Shift", KeyCode::LeftShift},
                 {"[2]", KeyCode::Keypad2},
                 {"up", KeyCode::UpArrow},
                 {"f12", KeyCode::F12},
                 {"mouse 1", KeyCode::Mouse1},
                 {"joystick button 3", KeyCode::JoystickButton3}};
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
    }
    input.PressKey(KeyCode::LeftShift);
    world.Step();
    // The overloads that take a name must give the same answers as those that take a key code.
    EXPECT_TRUE(Input::GetKey("left shift"));
    EXPECT_TRUE(Input::GetKeyDown("left shift"));
    EXPECT_FALSE(Input::GetKey("right shift"));
}

TEST_F(Keyboard, EveryNamedCodeReadsBackFromItsName) {
    int named = 0;
    for (int code = 1; code < kKeyCodeCount; ++code) {
        const auto key = static_cast<KeyCode>(code);
        const std::string_view name = KeyCodeName(key);
        // Codes without a name are gaps in the numbering and have nothing to look up.
        if (name.empty()) continue;
        ++named;
        // This also forces names to be unique: if two codes shared one, the lookup could return
        // only one of them.
        EXPECT_EQ(KeyCodeFromName(name), key) << name;
    }
    // Letters, digits, keypad, function keys, mouse and pad buttons and the named rest.
    EXPECT_GT(named, 150);
}

TEST_F(Keyboard, AnUnknownKeyNameIsLoggedAndReadsFalse) {
    // An unknown name gives an empty optional, not some default key.
    EXPECT_FALSE(KeyCodeFromName("hyperspace").has_value());
    EXPECT_FALSE(Input::GetKey("hyperspace"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "hyperspace"));
}

TEST_F(Keyboard, TheDevicesArePolledOncePerFrame) {
    const int before = input.pollCount();
    world.StepFrames(3);
    // The difference is compared because the count may not be zero when the test begins.
    EXPECT_EQ(input.pollCount() - before, 3);
}

}  // namespace
}  // namespace bw
