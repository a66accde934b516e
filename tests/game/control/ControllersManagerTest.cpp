/*
 * Feeds simulated keys, mouse, gamepad and touch input into the game's static input queries and
 * checks the values they merge. It also covers the test for whether a UI element can be used, the
 * upkeep of the UI selection, and rumble requests. The input tests set a device state, step the
 * world so a frame picks it up, then query, so the number of steps between setting and checking is
 * part of what they prove. The static queries run without a ControllersManager in the scene, while
 * the selection tests spawn one because the selection has to be corrected as frames pass.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CTools.h"
#include "game/control/ControllersManager.h"
#include "game/control/GamepadRumble.h"
#include "game/control/GameplayCamera.h"
#include "game/control/MobilePhoneUI.h"
#include "game/control/TouchJoystick.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <optional>

namespace bw {
namespace {

// Gives the tests a switchable touch stick on top of the UI scene. The camera and overlay are made
// on first use and then kept, so the cases of one test share them.
class InputFacade : public test::UiTest {
protected:
    // The phone overlay's stick held at `value`, or no overlay shown. The stick steers only in a battle,
    // so there is a battle camera.
    void JoystickAt(std::optional<Vector2> value) {
        if (!camera_) camera_ = world.Spawn("BattleCamera")->AddComponent<GameplayCamera>();
        if (!overlay_) {
            GameObject* object = world.Spawn("MobilePhoneUI");
            overlay_ = object->AddComponent<MobilePhoneUI>();
            overlay_->EtcJoystick = world.Spawn("Joystick", object)->AddComponent<TouchJoystick>();
        }
        // A missing value only deactivates the overlay. The stick is its child, so it goes
        // inactive too, and a later case can bring both back without building them again.
        overlay_->gameObject()->SetActive(value.has_value());
        if (value) overlay_->EtcJoystick->HoldAt(*value);
    }

private:
    Ref<GameplayCamera> camera_;
    Ref<MobilePhoneUI> overlay_;
};

// ---------------------------------------------------------------- movement and look

TEST_F(InputFacade, MovementAddsTheJoystickAndStaysWithinOne) {
    const int pad = input.ConnectGamepad();
    struct Case {
        KeyCode key;                      // a held movement key, or None
        float stick;                      // the gamepad's left stick on both axes
        std::optional<Vector2> joystick;  // the touch overlay's, when it exists
        float horizontal, vertical;
    };
    // Each expected value is the sum of the sources, cut to the range -1 to 1. D with the joystick
    // at 0.6 gives 1.6, cut to 1; -0.4 with -0.9 gives -1.3, cut to -1; 0.5 with 0.2 and -0.3
    // stays inside the range at 0.7 and 0.2; W with -0.25 gives 0.75.
    const Case cases[] = {
        {KeyCode::D, 0.0f, Vector2(0.6f, 0.0f), 1.0f, 0.0f},
        {KeyCode::None, -0.4f, Vector2(-0.9f, -0.9f), -1.0f, -1.0f},
        {KeyCode::None, 0.5f, Vector2(0.2f, -0.3f), 0.7f, 0.2f},
        {KeyCode::W, 0.0f, Vector2(0.0f, -0.25f), 0.0f, 0.75f},
        {KeyCode::None, -0.4f, std::nullopt, -0.4f, -0.4f},
        {KeyCode::A, 0.0f, std::nullopt, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Keys stay down until released, so the previous case's key would otherwise be added to
        // this one.
        input.ReleaseAllKeys();
        if (c.key != KeyCode::None) input.PressKey(c.key);
        input.SetGamepadAxis(pad, GamepadAxis::LeftX, c.stick);
        input.SetGamepadAxis(pad, GamepadAxis::LeftY, c.stick);
        JoystickAt(c.joystick);
        world.StepFrames(40);  // long enough for the keys' ramp to settle
        EXPECT_NEAR(ControllersManager::GetMouseMoveH(), c.horizontal, 1e-5f)
            << static_cast<int>(c.key) << " " << c.stick;
        EXPECT_NEAR(ControllersManager::GetMouseMove(), c.vertical, 1e-5f) << static_cast<int>(c.key) << " " << c.stick;
    }
    JoystickAt(std::nullopt);
    // The last case still holds A. Left down, it would add -1 to the 0.5 set below and the sum
    // would be -0.5.
    input.ReleaseAllKeys();
    input.SetGamepadAxis(pad, GamepadAxis::LeftX, 0.5f);
    world.StepFrames(40);
    EXPECT_NEAR(ControllersManager::GetMouseMoveH(), 0.5f, 1e-5f) << "without an overlay only the axis counts";
}

TEST_F(InputFacade, TheLookAxesAreLimitedToOne) {
    struct Case {
        Vector2 motion;
        float x, y;
    };
    // The mouse axes read a tenth of the pixels moved.
    const Case cases[] = {{{4.0f, -3.0f}, 0.4f, -0.3f}, {{50.0f, -80.0f}, 1.0f, -1.0f}, {{-12.0f, 9.0f}, -1.0f, 0.9f}};
    for (const Case& c : cases) {
        input.MoveMouseBy(c.motion);
        world.Step();
        EXPECT_NEAR(ControllersManager::GetMouseMoveX(), c.x, 1e-5f) << c.motion.x;
        EXPECT_NEAR(ControllersManager::GetMouseMoveY(), c.y, 1e-5f) << c.motion.y;
        // A frame without motion, so that one case's movement is over before the next begins.
        world.Step();
    }
    // The mouse movement above must not leak into the pad's look axes, which rest at exactly zero
    // as this test connects no gamepad.
    EXPECT_EQ(ControllersManager::GetPadAxisX(), 0.0f);
    EXPECT_EQ(ControllersManager::GetPadAxisY(), 0.0f);
}

TEST_F(InputFacade, TheRightButtonTurnsWhileHeldAndLeftShiftAloneIsTheLockKey) {
    world.Step();
    input.PressKey(KeyCode::Mouse1);
    world.Step();
    EXPECT_TRUE(ControllersManager::IsTurnHeld());
    // The right button does not count as the lock key here, although IsLockPressed, tested below,
    // accepts both the button and Left Shift.
    EXPECT_FALSE(ControllersManager::IsLockKeyPressed());
    world.Step();
    EXPECT_TRUE(ControllersManager::IsTurnHeld()) << "held";
    // The release and the new press fall before the same step, so a single frame must show the
    // turn ended and the lock key pressed.
    input.ReleaseKey(KeyCode::Mouse1);
    input.PressKey(KeyCode::LeftShift);
    world.Step();
    EXPECT_FALSE(ControllersManager::IsTurnHeld());
    EXPECT_TRUE(ControllersManager::IsLockKeyPressed());
    world.Step();
    EXPECT_FALSE(ControllersManager::IsLockKeyPressed()) << "in the press frame only";
    input.ReleaseKey(KeyCode::LeftShift);
}

TEST_F(InputFacade, ButtonsAreHeldOrPressedAsEachControlReads) {
    using Query = bool (*)();
    struct Case {
        KeyCode key;
        Query query;
        bool whileHeld;  // true for a held control, false for one that fires in the press frame only
    };
    // Two controls have two keys each: isSkip answers to the left button and Space, IsLockPressed
    // to the right button and Left Shift. Each key gets its own row, so losing one of them shows
    // up as a failure.
    const Case cases[] = {{KeyCode::Mouse0, &ControllersManager::isSkip, true},
                          {KeyCode::Space, &ControllersManager::isSkip, true},
                          {KeyCode::Return, &ControllersManager::IsSubmitPressed, false},
                          {KeyCode::Mouse1, &ControllersManager::IsLockPressed, false},
                          {KeyCode::LeftShift, &ControllersManager::IsLockPressed, false},
                          {KeyCode::Q, &ControllersManager::IsDodgeLeftPressed, false},
                          {KeyCode::E, &ControllersManager::IsDodgeRightPressed, false}};
    // Each query appears once here, though some serve two rows above. A new query under test
    // belongs in this list too, or the check for cross-talk will miss it.
    const Query all[] = {&ControllersManager::isSkip, &ControllersManager::IsSubmitPressed,
                         &ControllersManager::IsLockPressed, &ControllersManager::IsDodgeLeftPressed,
                         &ControllersManager::IsDodgeRightPressed};
    for (const Case& c : cases) {
        const int key = static_cast<int>(c.key);
        // Steps with no key down first, which proves the query starts false and that nothing
        // lingers from the previous row.
        world.Step();
        EXPECT_FALSE(c.query()) << key;
        input.PressKey(c.key);
        world.Step();
        EXPECT_TRUE(c.query()) << key;
        for (Query other : all) {
            // Compares function addresses to leave out the query that the key is meant to set.
            if (other != c.query) {
                EXPECT_FALSE(other()) << key << " sets only its own control";
            }
        }
        // The key is still down in this second frame, which is what tells the two kinds apart:
        // Space still reads true, Q already reads false.
        world.Step();
        EXPECT_EQ(c.query(), c.whileHeld) << key;
        input.ReleaseKey(c.key);
        world.Step();
        EXPECT_FALSE(c.query()) << key;
    }
}

// ---------------------------------------------------------------- usable elements

TEST_F(InputFacade, AnElementIsUsableOnlyWhenItShowsAndCanBeOperated) {
    // Each step below breaks one condition and restores it before the next, so every refusal has a
    // single cause. Keep that pairing when adding a condition.
    Button* button = MakeButton("button", {0.0f, 0.0f});
    GameObject* o = button->gameObject();
    EXPECT_TRUE(ControllersManager::IsSelectableUsable(o));
    // Null and an object without any selectable component are ordinary input and give false.
    EXPECT_FALSE(ControllersManager::IsSelectableUsable(nullptr));
    EXPECT_FALSE(ControllersManager::IsSelectableUsable(world.Spawn("plain", canvas->gameObject())));

    button->SetInteractable(false);
    EXPECT_FALSE(ControllersManager::IsSelectableUsable(o)) << "not interactable";
    button->SetInteractable(true);
    button->SetEnabled(false);
    EXPECT_FALSE(ControllersManager::IsSelectableUsable(o)) << "disabled";
    button->SetEnabled(true);
    canvas->SetEnabled(false);
    EXPECT_FALSE(ControllersManager::IsSelectableUsable(o)) << "its canvas is off";
    canvas->SetEnabled(true);
    o->SetActive(false);
    EXPECT_FALSE(ControllersManager::IsSelectableUsable(o)) << "hidden";
    o->SetActive(true);
    RectTransform::Of(o)->SetAnchoredPosition({900.0f, 0.0f});
    EXPECT_FALSE(ControllersManager::IsSelectableUsable(o)) << "off screen";
    RectTransform::Of(o)->SetAnchoredPosition({0.0f, 0.0f});
    // With everything restored the button is usable again, so none of the refusals above left a
    // lasting mark.
    EXPECT_TRUE(ControllersManager::IsSelectableUsable(o));

    GameObject* bar = Element("bar", {0.0f, -100.0f}, {200.0f, 20.0f})->gameObject();
    // The bar is active and within the screen, so the refusal comes from its type alone. The
    // selection tests below rely on the same rule.
    bar->AddComponent<Scrollbar>();
    EXPECT_FALSE(ControllersManager::IsSelectableUsable(bar)) << "a scroll bar never is";
}

TEST_F(InputFacade, TheCornerDecidesWhetherAnElementIsOnScreen) {
    // 800 x 600 screen, centre (400, 300): the corner is the centre less half the scaled size.
    struct Case {
        Vector2 position, size;
        float scale;
        bool onScreen;
    };
    // Only the corner counts, with a little slack at the edges: -1 and 801 pass, -3 and 803 fail.
    // A size of zero puts the corner on the centre, so position 401 gives x 801 directly. The row
    // below the screen has its corner at y 300 - 400 - 5 = -105.
    const Case cases[] = {{{0.0f, 0.0f}, {100.0f, 40.0f}, 1.0f, true},
                          {{-349.0f, -279.0f}, {100.0f, 40.0f}, 1.0f, true},  // corner at (1, 1)
                          {{-351.0f, 0.0f}, {100.0f, 40.0f}, 1.0f, true},     // x -1: within the slack
                          {{-353.0f, 0.0f}, {100.0f, 40.0f}, 1.0f, false},    // x -3
                          {{401.0f, 0.0f}, {0.0f, 0.0f}, 1.0f, true},         // x 801
                          {{403.0f, 0.0f}, {0.0f, 0.0f}, 1.0f, false},        // x 803
                          {{0.0f, -400.0f}, {10.0f, 10.0f}, 1.0f, false},     // below the screen
                          {{-300.0f, 0.0f}, {100.0f, 40.0f}, 2.0f, true},     // corner x 0
                          {{-310.0f, 0.0f}, {100.0f, 40.0f}, 2.0f, false}};   // corner x -10
    for (const Case& c : cases) {
        RectTransform* r = Element("e", c.position, c.size);
        r->SetLocalScale(Vector3(c.scale, c.scale, 1.0f));
        const Rect rect = ControllersManager::SetRectHalfOffset(r);
        EXPECT_NEAR(rect.width, c.size.x * c.scale, 1e-3f);
        // Scale widens the element about its centre. At position -300, width 100 and scale 2, the
        // corner is 400 - 300 - 100 = 0; unscaled it would be 50.
        EXPECT_NEAR(rect.x, 400.0f + c.position.x - c.size.x * c.scale * 0.5f, 1e-3f);
        EXPECT_EQ(ControllersManager::IsOnScreen(r), c.onScreen) << c.position.x << "," << c.position.y;
    }
}

TEST_F(InputFacade, AnElementInsideAScrollViewIsOnScreenWhenTheViewIs) {
    RectTransform* view = Element("view", {0.0f, 0.0f}, {300.0f, 200.0f});
    view->gameObject()->AddComponent<ScrollRect>();
    // The row's centre lies at y 300 - 2000 = -1700, so its own rectangle would fail the test. It
    // passes because the scroll view around it is judged instead.
    RectTransform* row = Element("row", {0.0f, -2000.0f}, {280.0f, 40.0f}, view->gameObject());
    EXPECT_TRUE(ControllersManager::IsOnScreen(row)) << "scrolled away, but the list is shown";
    // Moves the view's left edge to x 400 + 3000 - 150 = 3250, far past the right edge, and the
    // row inside is refused along with it.
    view->SetAnchoredPosition({3000.0f, 0.0f});
    EXPECT_FALSE(ControllersManager::IsOnScreen(row));
    EXPECT_FALSE(ControllersManager::IsOnScreen(view));
}

// ---------------------------------------------------------------- the selection keeper

class SelectionKeeper : public InputFacade {
protected:
    // Starts every test with a running manager and two usable buttons. The closing step lets the
    // new objects live through one frame before a test touches the selection.
    void SetUp() override {
        world.Spawn("ControllersManager")->AddComponent<ControllersManager>();
        first = MakeButton("first", {0.0f, 100.0f});
        second = MakeButton("second", {0.0f, 0.0f});
        world.Step();
    }
    // Steps until the selection changes or `seconds` of game time pass; returns the time taken.
    float WaitForChange(float seconds) {
        // The selection is noted on entry, so call this straight after the change that should
        // trigger a move. A move that came earlier goes unseen and the wait runs its full length,
        // which then fails the callers' time limit.
        GameObject* before = selected();
        const float start = Time::time();
        while (selected() == before && Time::time() - start < seconds) world.Step();
        return Time::time() - start;
    }
    Button* first = nullptr;
    Button* second = nullptr;
};

TEST_F(SelectionKeeper, AUsableSelectionStays) {
    events->SetSelectedGameObject(second->gameObject());
    // Four times the 0.25 seconds the other tests allow for a move, so a keeper that wrongly moved
    // the selection would have done so by now.
    world.StepSeconds(1.0f);
    EXPECT_EQ(selected(), second->gameObject());
}

TEST_F(SelectionKeeper, AHiddenOrDisabledSelectionMovesToAUsableElementWithinAFifthOfASecond) {
    events->SetSelectedGameObject(first->gameObject());
    first->gameObject()->SetActive(false);
    // The limit is a fifth of a second plus a margin for the whole frames in which the time is
    // counted.
    EXPECT_LE(WaitForChange(1.0f), 0.25f);
    EXPECT_EQ(selected(), second->gameObject());

    // The first button comes back before the second is switched off, which leaves exactly one
    // usable target and so a definite answer.
    first->gameObject()->SetActive(true);
    second->SetInteractable(false);
    events->SetSelectedGameObject(second->gameObject());
    EXPECT_LE(WaitForChange(1.0f), 0.25f);
    EXPECT_EQ(selected(), first->gameObject());
}

TEST_F(SelectionKeeper, NothingUsableLeavesTheSelectionAlone) {
    events->SetSelectedGameObject(first->gameObject());
    first->SetInteractable(false);
    // Selected again after the switch, so the test starts from this selection whatever
    // SetInteractable does to it.
    events->SetSelectedGameObject(first->gameObject());
    second->gameObject()->SetActive(false);
    world.StepSeconds(1.0f);
    // With no candidate left the selection stays on the unusable button; it is not cleared to
    // null.
    EXPECT_EQ(selected(), first->gameObject());
}

TEST_F(SelectionKeeper, ASelectedScrollBarGivesWayToAnotherElement) {
    GameObject* bar = Element("bar", {0.0f, -100.0f}, {200.0f, 20.0f})->gameObject();
    bar->AddComponent<Scrollbar>();
    world.Step();
    events->SetSelectedGameObject(bar);
    EXPECT_LE(WaitForChange(1.0f), 0.25f);
    // Both buttons are usable and either will do, so the test does not tie the keeper to a search
    // order.
    EXPECT_TRUE(selected() == first->gameObject() || selected() == second->gameObject());
}

TEST_F(SelectionKeeper, ReturnOperatesTheUsableSelection) {
    int clicks = 0;
    first->onClick.AddListener([&clicks] { ++clicks; });
    events->SetSelectedGameObject(first->gameObject());
    EXPECT_FALSE(ControllersManager::SubmitSelection()) << "Return is not pressed";
    input.PressKey(KeyCode::Return);
    world.Step();
    EXPECT_TRUE(ControllersManager::SubmitSelection());
    // At least one click, not exactly one: the step with Return down runs the whole UI, and may
    // count a click before the call does.
    EXPECT_GE(clicks, 1);
    // Return counts only in the frame it goes down, so it must come up and a frame must pass
    // before the toggle part can press it afresh.
    input.ReleaseKey(KeyCode::Return);
    world.Step();

    GameObject* t = Element("toggle", {0.0f, -200.0f}, {40.0f, 40.0f})->gameObject();
    Toggle* toggle = t->AddComponent<Toggle>();
    toggle->SetIsOn(false);
    world.Step();
    events->SetSelectedGameObject(t);
    input.PressKey(KeyCode::Return);
    world.Step();
    // Read after the step, so a flip made during that frame is left out and only the one made by
    // SubmitSelection is compared.
    const bool before = toggle->isOn();
    EXPECT_TRUE(ControllersManager::SubmitSelection());
    EXPECT_NE(toggle->isOn(), before);
}

// ---------------------------------------------------------------- rumble

TEST_F(InputFacade, RumbleRequestsReachEveryConnectedPad) {
    auto* rumble = world.Spawn("GamepadRumble")->AddComponent<GamepadRumble>();
    EXPECT_EQ(GamepadRumble::instance.get(), rumble);
    rumble->SetFrequency(GamepadRumble::FrequencyType::highFrequency, 0.1f);
    // A request made without pads is dropped, not kept for later: the count of four below would
    // otherwise be higher.
    EXPECT_TRUE(input.rumbles().empty()) << "no pad, no rumble";

    input.ConnectGamepad("one");
    input.ConnectGamepad("two");
    world.Step();
    rumble->SetFrequency(GamepadRumble::FrequencyType::highFrequency, 0.1f);
    rumble->SetFrequency(GamepadRumble::FrequencyType::lowFrequency, 0.15f);
    // Two requests to two pads make four entries, ordered by request and then by pad: 0 and 1 are
    // the high frequency, 2 and 3 the low. The assertion also guards the indexing below.
    ASSERT_EQ(input.rumbles().size(), 4u);
    for (int i = 0; i < 2; ++i) {
        const RumbleRequest& hit = input.rumbles()[static_cast<size_t>(i)];
        EXPECT_EQ(hit.gamepad, i);
        EXPECT_FLOAT_EQ(hit.seconds, 0.1f);
        EXPECT_GT(hit.highFrequency, 0.0f);
        EXPECT_EQ(hit.lowFrequency, 0.0f);
        const RumbleRequest& dealt = input.rumbles()[static_cast<size_t>(2 + i)];
        EXPECT_FLOAT_EQ(dealt.seconds, 0.15f);
        EXPECT_GT(dealt.lowFrequency, 0.0f);
        EXPECT_EQ(dealt.highFrequency, 0.0f);
    }

    // The battle's requests reach the gamepads through the game's rumble service.
    CTools::Rumble(CTools::FrequencyType::lowFrequency, 0.15f);
    // The list keeps growing, so one more request to both pads brings it from four to six.
    ASSERT_EQ(input.rumbles().size(), 6u);
    EXPECT_GT(input.rumbles().back().lowFrequency, 0.0f);
    EXPECT_FLOAT_EQ(input.rumbles().back().seconds, 0.15f);
}

}  // namespace
}  // namespace bw
