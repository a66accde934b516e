/*
 * Drives toggles, sliders, buttons and events through simulated pointer and key input in a small
 * UI scene, then checks the resulting value, the visuals and the notifications. Input helpers and
 * the scene come from the shared fixture, and the slider tests add their own control hierarchy to
 * it. Listeners are attached before the input is sent and collect what they receive in local
 * vectors, so both the order and the number of notifications can be checked. The last two tests
 * cover the event type itself and what happens to its listeners when an object is copied from a
 * template.
 */
#include "engine/core/Instantiate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

namespace bw {
namespace {

using ::testing::ElementsAre;

class Controls : public test::UiTest {
protected:
    // A 200-unit slider across the screen centre with a fill area and a handle area the same width.
    Slider* MakeSlider() {
        // The two areas stretch over the root, so anchors set on the fill and the handle are
        // fractions of the full 200 units. The handle is 20 wide. The rects are handed over last,
        // once the hierarchy they belong to exists.
        RectTransform* root = Element("slider", Vector2::zero, {200.0f, 20.0f});
        root->gameObject()->AddComponent<Image>();
        RectTransform* fillArea = Element("Fill Area", Vector2::zero, Vector2::zero, root->gameObject());
        fillArea->Stretch();
        RectTransform* fill = Element("Fill", Vector2::zero, Vector2::zero, fillArea->gameObject());
        fill->gameObject()->AddComponent<Image>();
        RectTransform* handleArea = Element("Handle Slide Area", Vector2::zero, Vector2::zero, root->gameObject());
        handleArea->Stretch();
        RectTransform* handle = Element("Handle", Vector2::zero, {20.0f, 0.0f}, handleArea->gameObject());
        handle->gameObject()->AddComponent<Image>();
        auto* slider = root->gameObject()->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        return slider;
    }
};

TEST_F(Controls, AToggleFlipsWhenClickedAndSaysSo) {
    auto* box = Element("toggle", Vector2::zero, {40.0f, 40.0f})->gameObject();
    box->AddComponent<Image>();
    auto* mark = Element("Checkmark", Vector2::zero, {30.0f, 30.0f}, box)->gameObject()->AddComponent<Image>();
    auto* toggle = box->AddComponent<Toggle>();
    toggle->SetGraphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(mark->tint().a, 1.0f);
    Click(kCentre);
    EXPECT_FALSE(toggle->isOn());
    // The mark's tint fades over time instead of switching at once, so the scene has to advance
    // before the alpha is checked.
    world.StepSeconds(0.2f);
    EXPECT_EQ(mark->tint().a, 0.0f) << "the mark fades out while off";
    Click(kCentre);
    EXPECT_TRUE(toggle->isOn());
    // Three steps that must stay silent: a change made without notification, a set to the value it
    // already has, and a click on a disabled toggle. The list below therefore holds just the two
    // earlier clicks.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    toggle->SetInteractable(false);
    Click(kCentre);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(Controls, ASliderKeepsItsValueInRangeAndAnnouncesOnlyChanges) {
    Slider* slider = MakeSlider();
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider->SetMaxValue(10.0f);
    const struct {
        float set;
        bool whole;
        float expected;
    } cases[] = {{4.25f, false, 4.25f}, {-3.0f, false, 0.0f}, {12.0f, false, 10.0f},
                 {6.6f, true, 7.0f},    {2.5f, true, 2.0f},   {7.4f, true, 7.0f}};
    // Each case ends on a value different from the one before, so six cases give six
    // notifications. Values are clamped to 0..10, and whole numbers round halves to the even side:
    // 2.5 becomes 2.
    for (const auto& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.expected) << c.set;
    }
    EXPECT_THAT(changes, ElementsAre(4.25f, 0.0f, 10.0f, 7.0f, 2.0f, 7.0f));
    // 7 in a range of 0 to 10 is 0.7, and the same fraction places the end of the fill and the
    // handle.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.7f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.7f);
    slider->SetValueWithoutNotify(3.0f);
    EXPECT_EQ(changes.size(), 6u);
    EXPECT_EQ(slider->value(), 3.0f);
}

TEST_F(Controls, PressingAndDraggingAlongASliderSetsItsValue) {
    Slider* slider = MakeSlider();  // spans x 300..500
    // The value is the pointer's share of the track: (450 - 300) / 200 = 0.75. At x 100 the
    // pointer is left of the track, and the value stops at 0.
    PointAt({450.0f, 300.0f});
    Press();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    PointAt({350.0f, 300.0f});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "a slider drags without a threshold";
    PointAt({100.0f, 300.0f});
    EXPECT_EQ(slider->value(), 0.0f);
    Release();

    // Grabbing the handle off-centre does not make it jump.
    slider->SetValue(0.5f);
    // At 0.5 the handle's centre is at x 400, so this press lands on it 5 units off. The offset is
    // kept during the drag: 425 - 5 = 420, and 120 / 200 = 0.6.
    PointAt({405.0f, 300.0f});
    Press();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    PointAt({425.0f, 300.0f});
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    Release();

    // The value now counts from the right edge, (500 - 450) / 200 = 0.25, while the handle's
    // anchor is still measured from the left, hence 0.75.
    slider->SetDirection(SliderDirection::RightToLeft);
    Click({450.0f, 300.0f});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.75f);
}

TEST_F(Controls, ArrowKeysStepASelectedSliderAndLeaveItUpAndDown) {
    Slider* slider = MakeSlider();
    Button* below = MakeButton("below", {0.0f, -100.0f});
    slider->SetValue(0.5f);
    events->SetSelectedGameObject(slider->gameObject());
    // Each tap along the slider's axis moves the value by 0.1 and keeps the selection. Down lies
    // across the axis, so it moves the selection to the button instead.
    TapKey(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    TapKey(KeyCode::LeftArrow);
    TapKey(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_EQ(selected(), slider->gameObject());
    TapKey(KeyCode::DownArrow);
    EXPECT_EQ(selected(), below->gameObject());
}

TEST_F(Controls, ListenersRunInOrderAndOneFailingDoesNotStopTheRest) {
    UIEvent<int> event;
    std::vector<int> seen;
    event.AddListener([&](int v) { seen.push_back(v); });
    const auto id = event.AddListener([](int) { throw std::runtime_error("broken listener"); });
    event.AddListener([&](int v) { seen.push_back(v * 10); });
    // The exception is caught per listener and logged, so the third listener still runs and Invoke
    // returns normally.
    event.Invoke(2);
    EXPECT_THAT(seen, ElementsAre(2, 20));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "broken listener"));
    event.RemoveListener(id);
    EXPECT_EQ(event.listenerCount(), 2u);
    event.Invoke(3);
    EXPECT_THAT(seen, ElementsAre(2, 20, 3, 30));
    event.RemoveAllListeners();
    event.Invoke(4);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Controls, AListenerHoldingAHandleCallsIntoTheCopyMadeFromATemplate) {
    // A row template whose button counts clicks on a counter inside the same row.
    struct Counter : Component {
        int clicks = 0;
    };
    GameObject* row = GameObject::CreateTemplate("row");
    RectTransform::Of(row)->SetSizeDelta({100.0f, 40.0f});
    row->AddComponent<Image>();
    auto* counter = row->AddComponent<Counter>();
    auto* button = row->AddComponent<Button>();
    // Captures a Ref, not a raw pointer, so that copying the row can redirect it to the counter in
    // the copy. With a raw pointer each copy would go on counting on the template.
    button->onClick.AddListener([c = Ref<Counter>(counter)] {
        if (c) ++c->clicks;
    });

    GameObject* first = Instantiate(row, canvas->transform());
    GameObject* second = Instantiate(row, canvas->transform());
    // Both copies start at the same place. The rows are 40 high, so moving the second by 100
    // leaves only the first under the centre click.
    RectTransform::Of(second)->SetAnchoredPosition({0.0f, 100.0f});
    Click(kCentre);
    EXPECT_EQ(first->GetComponent<Counter>()->clicks, 1);
    EXPECT_EQ(second->GetComponent<Counter>()->clicks, 0);
    EXPECT_EQ(counter->clicks, 0) << "the template's own counter is untouched";
}

}  // namespace
}  // namespace bw
