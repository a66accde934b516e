/*
 * Checks which object an event system holds as its selection and how code, pointer, keyboard and
 * gamepad move it. Tests place buttons, often the 3 x 3 grid, select a starting point, send input
 * through stepped frames and then read the selected object, a button's visual state or the events
 * a probe recorded. Direct selection takes effect at once, while key, pad and pointer input needs
 * a frame. Submit, cancel and navigation start from the current selection, so a test that uses
 * them has to select something first. The last tests cover the list of selectables and the colour
 * fades.
 */
#include "engine/core/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace bw {
namespace {

using ::testing::ElementsAre;

// Notes selection events; optionally tries to select something from inside OnSelect.
class SelectProbe : public Component, public ISelectHandler, public IDeselectHandler, public ICancelHandler {
public:
    std::vector<std::string> seen;
    // Null leaves the probe a plain recorder; otherwise its select handler asks for this object.
    GameObject* reselect = nullptr;
    void OnSelect(BaseEventData& e) override {
        seen.push_back("select");
        // Runs while the outer selection call is still in progress, which is the nested case the
        // event system has to refuse.
        if (reselect) e.eventSystem->SetSelectedGameObject(reselect);
    }
    void OnDeselect(BaseEventData&) override { seen.push_back("deselect"); }
    void OnCancel(BaseEventData&) override { seen.push_back("cancel"); }
};

class Selection : public test::UiTest {
protected:
    // A 3 x 3 grid of buttons 150 apart, named by row and column: "r0c0" top-left ... "r2c2".
    void MakeGrid() {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const std::string name = "r" + std::to_string(r) + "c" + std::to_string(c);
                // Offsets are from the centre and y grows upwards, so row 0 gets +150 and row 2
                // gets -150: r0c0 lands at (-150, 150) and r2c2 at (150, -150).
                grid[r][c] = MakeButton(name, {150.0f * static_cast<float>(c - 1), 150.0f * static_cast<float>(1 - r)});
            }
        }
    }
    // Null until MakeGrid runs, so tests that index it must call that first.
    Button* grid[3][3] = {};
};

TEST_F(Selection, SelectingMovesTheSelectionAndTellsBothSides) {
    Button* a = MakeButton("a", {-100.0f, 0.0f});
    Button* b = MakeButton("b", {100.0f, 0.0f});
    auto* pa = a->gameObject()->AddComponent<SelectProbe>();
    auto* pb = b->gameObject()->AddComponent<SelectProbe>();
    events->SetSelectedGameObject(a->gameObject());
    EXPECT_EQ(a->currentSelectionState(), SelectionState::Selected);
    events->SetSelectedGameObject(b->gameObject());
    EXPECT_EQ(selected(), b->gameObject());
    EXPECT_EQ(a->currentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(b->currentSelectionState(), SelectionState::Selected);
    EXPECT_THAT(pa->seen, ElementsAre("select", "deselect"));
    EXPECT_THAT(pb->seen, ElementsAre("select"));
    events->SetSelectedGameObject(b->gameObject());
    EXPECT_THAT(pb->seen, ElementsAre("select")) << "selecting the selection again changes nothing";
}

TEST_F(Selection, WithTheCurrentSelectionDisabledAnotherSelectableCanBeSelected) {
    const struct {
        const char* how;
        std::function<void(Button*)> disable;
        bool selectionCleared;  // whether disabling it already dropped the selection
    } cases[] = {
        {"hidden", [](Button* b) { b->gameObject()->SetActive(false); }, false},
        {"component off", [](Button* b) { b->SetEnabled(false); }, false},
        {"not interactable", [](Button* b) { b->SetInteractable(false); }, true},
        {"destroyed", [](Button* b) { Object::Destroy(b->gameObject()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject* root = world.Spawn(std::string("case ") + c.how, canvas->gameObject());
        RectTransform::Of(root)->Stretch();
        Button* first = MakeButton("first", {-100.0f, 0.0f}, {100.0f, 40.0f}, root);
        Button* second = MakeButton("second", {100.0f, 0.0f}, {100.0f, 40.0f}, root);
        int clicks = 0;
        second->onClick.AddListener([&] { ++clicks; });
        events->SetSelectedGameObject(first->gameObject());
        c.disable(first);
        world.Step();
        // Destroying the object also leaves no selection to report, though that is not the button
        // clearing it, hence the separate test by name. Hiding it or switching the component off
        // keeps the old selection in place.
        EXPECT_EQ(selected() == nullptr, c.selectionCleared || std::string(c.how) == "destroyed");

        events->SetSelectedGameObject(second->gameObject());
        EXPECT_EQ(selected(), second->gameObject());
        EXPECT_EQ(second->currentSelectionState(), SelectionState::Selected);
        // Return proves the new selection is live as well as recorded: the submit must reach the
        // second button.
        TapKey(KeyCode::Return);
        EXPECT_EQ(clicks, 1) << "the new selection takes the submit";
        // Clears the scene and the selection so the next case starts with neither left over.
        root->SetActive(false);
        events->SetSelectedGameObject(nullptr);
    }
}

TEST_F(Selection, PressingASelectableSelectsItAndPressingNothingClearsTheSelection) {
    Button* a = MakeButton("a", {0.0f, 0.0f});
    Click(kCentre);
    EXPECT_EQ(selected(), a->gameObject());
    Click({20.0f, 20.0f});
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(Selection, SelectingFromInsideASelectHandlerIsRefused) {
    Button* a = MakeButton("a", {-100.0f, 0.0f});
    Button* b = MakeButton("b", {100.0f, 0.0f});
    a->gameObject()->AddComponent<SelectProbe>()->reselect = b->gameObject();
    events->SetSelectedGameObject(a->gameObject());
    EXPECT_EQ(selected(), a->gameObject());
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "while already selecting"));
}

TEST_F(Selection, ArrowKeysMoveToTheNearestSelectableInThatDirection) {
    MakeGrid();
    // Moves run on from one another, starting at r1c1. The third LeftArrow, pressed at r0c0, finds
    // nothing further left and stays put; S, D and W act as down, right and up and lead back to
    // r1c1.
    const struct {
        KeyCode key;
        const char* expected;
    } moves[] = {{KeyCode::RightArrow, "r1c2"}, {KeyCode::UpArrow, "r0c2"},   {KeyCode::LeftArrow, "r0c1"},
                 {KeyCode::LeftArrow, "r0c0"},  {KeyCode::LeftArrow, "r0c0"}, {KeyCode::DownArrow, "r1c0"},
                 {KeyCode::S, "r2c0"},          {KeyCode::D, "r2c1"},         {KeyCode::W, "r1c1"}};
    events->SetSelectedGameObject(grid[1][1]->gameObject());
    for (const auto& m : moves) {
        TapKey(m.key);
        ASSERT_NE(selected(), nullptr);
        EXPECT_EQ(selected()->name(), m.expected) << KeyCodeName(m.key);
    }
}

TEST_F(Selection, AKeyTappedAndLetGoWithinOneFrameStillMoves) {
    MakeGrid();
    events->SetSelectedGameObject(grid[1][1]->gameObject());
    const struct {
        KeyCode key;
        const char* expected;
    } taps[] = {{KeyCode::RightArrow, "r1c2"}, {KeyCode::UpArrow, "r0c2"}, {KeyCode::A, "r0c1"}, {KeyCode::S, "r1c1"}};
    for (const auto& t : taps) {
        // A check for held keys would see nothing here, so the move has to come from the press
        // itself.
        input.TapKey(t.key);  // down and up before the frame samples the keys
        world.Step();
        ASSERT_NE(selected(), nullptr);
        EXPECT_EQ(selected()->name(), t.expected) << KeyCodeName(t.key);
        world.Step();
        EXPECT_EQ(selected()->name(), t.expected) << KeyCodeName(t.key) << ": one tap, one move";
    }
}

TEST_F(Selection, ThePointerAndTheKeyboardNeverLightUpTwoControls) {
    Button* a = MakeButton("a", {-150.0f, 0.0f});
    Button* b = MakeButton("b", {150.0f, 0.0f});
    // Counts highlighted, pressed and selected alike, so two names would mean two controls look
    // focused at once.
    auto lit = [&] {
        std::vector<std::string> names;
        for (Button* button : {a, b})
            if (button->currentSelectionState() != SelectionState::Normal)
                names.push_back(button->gameObject()->name());
        return names;
    };
    events->SetSelectedGameObject(a->gameObject());
    EXPECT_THAT(lit(), ElementsAre("a"));
    PointAt(CentreOf(b));
    EXPECT_THAT(lit(), ElementsAre("b")) << "pointing at a control takes the focus to it";
    EXPECT_EQ(selected(), b->gameObject());
    TapKey(KeyCode::LeftArrow);
    EXPECT_EQ(selected(), a->gameObject()) << "the keyboard goes on from where the pointer is";
    EXPECT_THAT(lit(), ElementsAre("a")) << "the control under the pointer no longer shows its hover";
    events->SetSelectedGameObject(nullptr);
    EXPECT_THAT(lit(), ElementsAre("b")) << "with no focus anywhere, the hover shows again";
}

TEST_F(Selection, NavigationPassesOverWhatCannotBeSelected) {
    MakeGrid();
    // With r1c1 not interactable and r1c2 out of navigation, nothing ahead on the middle row can
    // be a target. Mode None therefore blocks arriving at a button as well as leaving it.
    grid[1][1]->SetInteractable(false);
    Navigation none;
    none.mode = Navigation::Mode::None;
    grid[1][2]->SetNavigation(none);
    events->SetSelectedGameObject(grid[1][0]->gameObject());
    TapKey(KeyCode::RightArrow);
    // The middle row ahead is out: the nearest ahead is on a neighbouring row of the next column.
    ASSERT_NE(selected(), nullptr);
    // Both lie 150 across and 150 up or down from the start, an equal distance, so either one is
    // accepted.
    EXPECT_TRUE(selected() == grid[0][1]->gameObject() || selected() == grid[2][1]->gameObject()) << selected()->name();

    // Selectables on a disabled canvas are not reached.
    auto* hidden = world.Spawn("hidden")->AddComponent<Canvas>();
    // Sits 150 to the left of r0c0 on the same row, the one candidate in that direction, so
    // enabling its canvas alone decides whether the move succeeds.
    Button* behind = MakeButton("behind", {-300.0f, 150.0f}, {100.0f, 40.0f}, hidden->gameObject());
    hidden->SetEnabled(false);
    events->SetSelectedGameObject(grid[0][0]->gameObject());
    TapKey(KeyCode::LeftArrow);
    EXPECT_EQ(selected(), grid[0][0]->gameObject());
    hidden->SetEnabled(true);
    TapKey(KeyCode::LeftArrow);
    EXPECT_EQ(selected(), behind->gameObject());
}

TEST_F(Selection, ExplicitNavigationFollowsItsTargets) {
    MakeGrid();
    Navigation wrap;
    wrap.mode = Navigation::Mode::Explicit;
    // The target lies down and to the left, a place automatic navigation would not pick for a move
    // right.
    wrap.selectOnRight = grid[2][0];
    grid[1][1]->SetNavigation(wrap);
    events->SetSelectedGameObject(grid[1][1]->gameObject());
    TapKey(KeyCode::RightArrow);
    EXPECT_EQ(selected(), grid[2][0]->gameObject());
    events->SetSelectedGameObject(grid[1][1]->gameObject());
    // Explicit mode does not fall back on the layout: r0c1 is directly above, yet with no target
    // set the selection stays.
    TapKey(KeyCode::UpArrow);
    EXPECT_EQ(selected(), grid[1][1]->gameObject()) << "no explicit target upwards";
}

TEST_F(Selection, AHeldDirectionMovesOnceThenRepeatsAfterAPause) {
    std::vector<Button*> row;
    row.reserve(12);
    for (int i = 0; i < 12; ++i)
        row.push_back(MakeButton("b" + std::to_string(i), {-330.0f + 60.0f * i, 0.0f}, {50.0f, 40.0f}));
    events->SetSelectedGameObject(row[0]->gameObject());
    auto index = [&] {
        for (size_t i = 0; i < row.size(); ++i) {
            if (row[i]->gameObject() == selected()) return static_cast<int>(i);
        }
        return -1;
    };
    // Stays down until the release further below. The first frame moves at once; eight more make
    // 0.4 s of waiting, inside the pause, and two more reach 0.5 s and the first repeat. Six
    // frames are 0.3 s, three repeats at ten a second, so the index goes from 2 to 5.
    input.PressKey(KeyCode::RightArrow);
    world.Step(0.05f);
    EXPECT_EQ(index(), 1) << "a fresh press moves at once";
    world.StepFrames(8, 0.05f);  // 0.45 s: still inside the repeat pause
    EXPECT_EQ(index(), 1);
    world.StepFrames(2, 0.05f);  // 0.55 s: the first repeat
    EXPECT_EQ(index(), 2);
    world.StepFrames(6, 0.05f);  // then ten a second
    EXPECT_EQ(index(), 5);
    input.ReleaseKey(KeyCode::RightArrow);
    // This frame lets the release be seen, which makes the next press a new one and not a
    // continued hold.
    world.Step(0.05f);
    input.PressKey(KeyCode::RightArrow);
    world.Step(0.05f);
    EXPECT_EQ(index(), 6) << "released and pressed again moves at once";
}

TEST_F(Selection, TheGamepadNavigatesAndSubmits) {
    MakeGrid();
    int clicks = 0;
    grid[1][2]->onClick.AddListener([&] { ++clicks; });
    const int pad = input.ConnectGamepad();
    events->SetSelectedGameObject(grid[1][1]->gameObject());
    input.PressGamepadButton(pad, GamepadButton::DPadUp);
    world.Step();
    input.ReleaseGamepadButton(pad, GamepadButton::DPadUp);
    world.Step();
    EXPECT_EQ(selected(), grid[0][1]->gameObject());

    // Negative y is down, so this goes from r0c1 back to r1c1. The stick is centred afterwards so
    // that the next push counts as a fresh move.
    input.SetGamepadAxis(pad, GamepadAxis::LeftY, -0.9f);
    world.Step();
    input.SetGamepadAxis(pad, GamepadAxis::LeftY, 0.0f);
    world.Step();
    EXPECT_EQ(selected(), grid[1][1]->gameObject());

    input.SetGamepadAxis(pad, GamepadAxis::LeftX, 0.4f);  // a nudge inside the move dead zone
    world.Step();
    EXPECT_EQ(selected(), grid[1][1]->gameObject());
    input.SetGamepadAxis(pad, GamepadAxis::LeftX, 1.0f);
    world.Step();
    input.SetGamepadAxis(pad, GamepadAxis::LeftX, 0.0f);
    world.Step();
    EXPECT_EQ(selected(), grid[1][2]->gameObject());

    input.PressGamepadButton(pad, GamepadButton::South);
    world.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Selection, SubmitPressesTheSelectionAndShowsItPressedForAMoment) {
    Button* button = MakeButton("ok", {0.0f, 0.0f});
    auto* toggle = Element("switch", {0.0f, 100.0f}, {40.0f, 40.0f})->gameObject()->AddComponent<Toggle>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    events->SetSelectedGameObject(button->gameObject());
    // The key stays down for the whole flash. The pressed look still ends within 0.2 s, so it
    // follows a timer and not the key.
    input.PressKey(KeyCode::Return);
    world.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    world.StepSeconds(0.2f);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    input.ReleaseKey(KeyCode::Return);
    world.Step();

    // The toggle starts out on, so one submit turns it off; the button's count staying at 1 shows
    // that the submit goes to the selection alone.
    events->SetSelectedGameObject(toggle->gameObject());
    TapKey(KeyCode::KeypadEnter);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(clicks, 1);
}

// A button whose click closes its own panel is not flashed afterwards: nothing is left to flash.
TEST_F(Selection, SubmittingAButtonThatDestroysItselfWarnsOfNothing) {
    Button* button = MakeButton("close", {0.0f, 0.0f});
    int clicks = 0;
    button->onClick.AddListener([&] {
        ++clicks;
        // Destroys the button from inside its own click, so the submit code that runs after the
        // listeners has to cope with an object on its way out.
        Object::Destroy(button->gameObject());
    });
    events->SetSelectedGameObject(button->gameObject());
    TapKey(KeyCode::Return);
    EXPECT_EQ(clicks, 1);
    world.StepFrames(2);
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "Coroutine couldn't be started"));
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(Selection, SubmitWithNavigationEventsOffDoesNothing) {
    Button* button = MakeButton("ok", {0.0f, 0.0f});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    events->SetSelectedGameObject(button->gameObject());
    events->SetSendNavigationEvents(false);
    TapKey(KeyCode::Return);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Selection, CancelGoesToTheSelection) {
    Button* button = MakeButton("ok", {0.0f, 0.0f});
    auto* probe = button->gameObject()->AddComponent<SelectProbe>();
    events->SetSelectedGameObject(button->gameObject());
    TapKey(KeyCode::Escape);
    EXPECT_THAT(probe->seen, ElementsAre("select", "cancel"));
}

TEST_F(Selection, TheFirstSelectedObjectIsSelectedWhenTheEventSystemStarts) {
    Button* button = MakeButton("ok", {0.0f, 0.0f});
    auto* second = world.Spawn("Second EventSystem")->AddComponent<EventSystem>();
    // Has to be set before the first frame, when the event system starts and picks it up.
    second->SetFirstSelectedGameObject(button->gameObject());
    EXPECT_EQ(EventSystem::current(), events) << "the first one enabled stays current";
    world.Step();
    // Each event system keeps its own selection, so the second is asked directly and not through
    // the current one.
    EXPECT_EQ(second->currentSelectedGameObject(), button->gameObject());
}

TEST_F(Selection, TheListOfSelectablesHoldsTheEnabledOnesInOrder) {
    Button* a = MakeButton("a", {-100.0f, 0.0f});
    Button* b = MakeButton("b", {0.0f, 0.0f});
    Button* c = MakeButton("c", {100.0f, 0.0f});
    EXPECT_THAT(Selectable::allSelectables(), ElementsAre(a, b, c));
    b->gameObject()->SetActive(false);
    EXPECT_THAT(Selectable::allSelectables(), ElementsAre(a, c));
    b->gameObject()->SetActive(true);
    // Order is that of enabling, so a button switched off and on again goes to the end.
    EXPECT_THAT(Selectable::allSelectables(), ElementsAre(a, c, b));
}

TEST_F(Selection, StateColoursFadeOnTheTargetGraphicInRealTime) {
    Button* button = MakeButton("ok", {0.0f, 0.0f});
    ColorBlock colors;
    colors.highlightedColor = Color(1.0f, 1.0f, 0.0f);
    colors.pressedColor = Color(1.0f, 0.0f, 0.0f);
    colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    auto* image = button->GetComponent<Image>();
    // Scaled time stands still from here, so the fade can finish only if it runs on real time.
    Time::SetTimeScale(0.0f);  // the pause menu fades its buttons too

    PointAt(kCentre);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Highlighted);
    world.StepSeconds(0.05f);
    // Blue goes from 1 to 0 over 0.1 s, so 0.05 s gives 0.5; the tolerance leaves room for whole
    // frames.
    EXPECT_NEAR(image->tint().b, 0.5f, 0.1f) << "half-way from white to yellow";
    world.StepSeconds(0.1f);
    EXPECT_EQ(image->tint(), colors.highlightedColor);
    EXPECT_EQ(image->drawColor(), colors.highlightedColor);
    Press();
    world.StepSeconds(0.2f);
    EXPECT_EQ(image->tint(), colors.pressedColor);
    Release();
    // The pointer is still over the button, so disabled has to win over highlighted.
    button->SetInteractable(false);
    world.StepSeconds(0.2f);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(image->tint(), colors.disabledColor);
}

}  // namespace
}  // namespace bw
