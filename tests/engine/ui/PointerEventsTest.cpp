/*
 * Drives a simulated mouse, wheel and finger over small UI scenes and checks which objects receive
 * pointer callbacks, in what order and how often. Each test builds elements on the fixture's
 * canvas, feeds input, lets frames run, then compares listener counters or the lists kept by two
 * recording components. Input takes effect when a frame runs, so a test that calls the input
 * object directly has to step the world before it looks at the result. Expected positions rest on
 * the screen centre being (400, 300), with element offsets counted from there.
 */
#include "engine/core/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace bw {
namespace {

using ::testing::ElementsAre;

// Notes every pointer event it takes, by name.
class PointerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    // Kept in arrival order and compared whole, so an extra, missing or swapped event fails a
    // test.
    std::vector<std::string> seen;
    Vector2 lastScroll;
    int lastClickCount = 0;
    void OnPointerEnter(PointerEventData&) override { seen.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { seen.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override {
        seen.push_back("click");
        lastClickCount = e.clickCount;
    }
    void OnDrop(PointerEventData&) override { seen.push_back("drop"); }
    void OnScroll(PointerEventData& e) override {
        seen.push_back("scroll");
        lastScroll = e.scrollDelta;
    }
};

// Takes drags, for drop tests.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string> seen;
    void OnBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(PointerEventData&) override { seen.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { seen.push_back("end"); }
};

class PointerEvents : public test::UiTest {};

TEST_F(PointerEvents, AButtonClickedThroughTheScriptedPointerRaisesOnClickOnce) {
    Button* button = MakeButton("ok", {0.0f, 0.0f}, {160.0f, 40.0f});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    PointAt(kCentre);
    Press();
    EXPECT_EQ(clicks, 0) << "a click needs the release";
    Release();
    EXPECT_EQ(clicks, 1);
    // Idle frames after the release would show a click being raised again from stale button state.
    world.StepFrames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, AClickOffTheButtonOrReleasedElsewhereDoesNotCount) {
    Button* button = MakeButton("ok", {0.0f, 0.0f}, {160.0f, 40.0f});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The 160 x 40 button spans x 320..480 and y 280..320, so x 481 misses by one pixel.
    Click({400.0f + 81.0f, 300.0f});  // just past the right edge
    EXPECT_EQ(clicks, 0);
    PointAt(kCentre);
    Press();
    // The press landed on the button but the release happens over empty canvas, so the two ends of
    // the click disagree and nothing may be raised.
    PointAt({100.0f, 100.0f});
    Release();
    EXPECT_EQ(clicks, 0);
    Click({400.0f + 79.0f, 300.0f + 19.0f});  // just inside the corner
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, ATapWithinOneFrameStillClicks) {
    Button* button = MakeButton("ok", {0.0f, 0.0f});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    PointAt(kCentre);
    // No frame runs between press and release, so by the time the step samples input the button is
    // already up. The click has to come from the down and up edges, as a check of the held state
    // alone would miss it.
    input.PressMouseButton(0);
    input.ReleaseMouseButton(0);
    world.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, OnlyTheLeftButtonClicks) {
    Button* button = MakeButton("ok", {0.0f, 0.0f});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    PointAt(kCentre);
    // Each half gets its own frame, so buttons 1 and 2 make complete press-release pairs that
    // would count if the button index were ignored.
    for (int b : {1, 2}) {
        input.PressMouseButton(b);
        world.Step();
        input.ReleaseMouseButton(b);
        world.Step();
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEvents, TheTopmostElementTakesTheClick) {
    Button* under = MakeButton("under", {0.0f, 0.0f});
    Button* over = MakeButton("over", {10.0f, 0.0f});
    std::vector<std::string> clicked;
    under->onClick.AddListener([&] { clicked.push_back("under"); });
    over->onClick.AddListener([&] { clicked.push_back("over"); });

    Click(kCentre);  // later siblings draw on top
    RectTransform::Of(over->gameObject())->SetAsFirstSibling();
    Click(kCentre);

    // A canvas sorted above wins whatever the hierarchy; one sorted below does not.
    auto* top = world.Spawn("Top")->AddComponent<Canvas>();
    top->SetSortingOrder(-1);
    Button* popup = MakeButton("popup", {0.0f, 0.0f}, {100.0f, 40.0f}, top->gameObject());
    popup->onClick.AddListener([&] { clicked.push_back("popup"); });
    Click(kCentre);
    top->SetSortingOrder(5);
    Click(kCentre);
    EXPECT_THAT(clicked, ElementsAre("over", "under", "under", "popup"));
}

TEST_F(PointerEvents, WhatCannotBeHitLetsThePressThroughOrTakesNoClick) {
    struct Case {
        const char* what;
        void (*block)(Button* top, Canvas* topCanvas);
        const char* expected;  // which button clicks, "" for none
    };
    // The first four cases take the top button out of hit testing, so the one below gets the
    // click. In the last two its image is still hit and covers the button below, yet the button
    // itself refuses to click, so neither listener runs.
    const Case cases[] = {
        {"graphic not a raycast target", [](Button* b, Canvas*) { b->GetComponent<Image>()->SetRaycastTarget(false); },
         "below"},
        {"object inactive", [](Button* b, Canvas*) { b->gameObject()->SetActive(false); }, "below"},
        {"canvas disabled", [](Button*, Canvas* c) { c->SetEnabled(false); }, "below"},
        {"canvas ignores the pointer", [](Button*, Canvas* c) { c->SetReceivesPointer(false); }, "below"},
        {"button not interactable", [](Button* b, Canvas*) { b->SetInteractable(false); }, ""},
        {"button component off", [](Button* b, Canvas*) { b->SetEnabled(false); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* root = world.Spawn(std::string("case ") + c.what, canvas->gameObject());
        RectTransform::Of(root)->Stretch();
        Button* below = MakeButton("below", {0.0f, 0.0f}, {100.0f, 40.0f}, root);
        GameObject* layer = world.Spawn("layer", root);
        RectTransform::Of(layer)->Stretch();
        // The top button gets a canvas of its own so that disabling it or making it ignore the
        // pointer leaves the lower button, on the outer canvas, reachable.
        auto* layerCanvas = layer->AddComponent<Canvas>();
        Button* top = MakeButton("top", {0.0f, 0.0f}, {100.0f, 40.0f}, layer);
        std::string clicked;
        below->onClick.AddListener([&] { clicked += "below"; });
        top->onClick.AddListener([&] { clicked += "top"; });
        c.block(top, layerCanvas);
        Click(kCentre);
        EXPECT_EQ(clicked, c.expected);
        // Hides the case's buttons, which would otherwise sit at the same centre and could take
        // the next case's click.
        root->SetActive(false);
    }
}

TEST_F(PointerEvents, EnterAndExitReachEveryObjectUpToTheCommonParent) {
    GameObject* panel = Element("panel", {0.0f, 0.0f}, {400.0f, 200.0f})->gameObject();
    panel->AddComponent<Image>();
    auto* panelProbe = panel->AddComponent<PointerProbe>();
    GameObject* left = Element("left", {-100.0f, 0.0f}, {100.0f, 100.0f}, panel)->gameObject();
    left->AddComponent<Image>();
    auto* leftProbe = left->AddComponent<PointerProbe>();
    GameObject* right = Element("right", {100.0f, 0.0f}, {100.0f, 100.0f}, panel)->gameObject();
    right->AddComponent<Image>();
    auto* rightProbe = right->AddComponent<PointerProbe>();

    PointAt({300.0f, 300.0f});  // over "left"
    PointAt({500.0f, 300.0f});  // over "right", still in the panel
    PointAt({50.0f, 50.0f});    // off everything
    // Crossing from left to right leaves the panel, their common parent, entered throughout, so it
    // sees one enter and one exit rather than a pair for each child.
    EXPECT_THAT(panelProbe->seen, ElementsAre("enter", "exit"));
    EXPECT_THAT(leftProbe->seen, ElementsAre("enter", "exit"));
    EXPECT_THAT(rightProbe->seen, ElementsAre("enter", "exit"));
    EXPECT_FALSE(events->IsPointerOverGameObject());
    PointAt({300.0f, 300.0f});
    EXPECT_TRUE(events->IsPointerOverGameObject());
}

TEST_F(PointerEvents, PressReleaseAndClickArriveInOrderAndCountDoubleClicks) {
    GameObject* target = Element("target", {0.0f, 0.0f}, {100.0f, 100.0f})->gameObject();
    target->AddComponent<Image>();
    auto* probe = target->AddComponent<PointerProbe>();
    Click(kCentre);
    EXPECT_THAT(probe->seen, ElementsAre("enter", "down", "up", "click"));
    EXPECT_EQ(probe->lastClickCount, 1);
    Press();
    Release();
    EXPECT_EQ(probe->lastClickCount, 2) << "a second click within 0.3 s";
    // Half a second exceeds the double-click time, so the count starts again at 1 instead of going
    // on to 3.
    world.StepSeconds(0.5f);
    Press();
    Release();
    EXPECT_EQ(probe->lastClickCount, 1);
}

TEST_F(PointerEvents, TheWheelGoesToTheScrollTakerUnderThePointer) {
    GameObject* target = Element("target", {0.0f, 0.0f}, {100.0f, 100.0f})->gameObject();
    // The probe sits on an object with no graphic. The pointer hits the child's image, and both
    // enter and scroll have to find their way up to this parent.
    auto* probe = target->AddComponent<PointerProbe>();
    GameObject* child = Element("child", {0.0f, 0.0f}, {50.0f, 50.0f}, target)->gameObject();
    child->AddComponent<Image>();
    PointAt(kCentre);
    input.Scroll({0.0f, -2.0f});
    world.Step();
    EXPECT_THAT(probe->seen, ElementsAre("enter", "scroll"));
    EXPECT_EQ(probe->lastScroll, Vector2(0.0f, -2.0f));
}

TEST_F(PointerEvents, ADragEndsWithADropOnWhatIsUnderThePointer) {
    GameObject* source = Element("source", {-200.0f, 0.0f}, {100.0f, 100.0f})->gameObject();
    source->AddComponent<Image>();
    auto* drag = source->AddComponent<DragProbe>();
    GameObject* target = Element("target", {200.0f, 0.0f}, {100.0f, 100.0f})->gameObject();
    target->AddComponent<Image>();
    auto* drop = target->AddComponent<PointerProbe>();

    PointAt({200.0f, 300.0f});
    Press();
    PointAt({205.0f, 300.0f});  // under the 10-pixel threshold: not a drag yet
    EXPECT_TRUE(drag->seen.empty());
    // The first move past the threshold raises both begin and drag, the next one just drag, which
    // gives the two drags expected below.
    PointAt({400.0f, 300.0f});
    PointAt({600.0f, 300.0f});
    Release();
    EXPECT_THAT(drag->seen, ElementsAre("begin", "drag", "drag", "end"));
    // The press belongs to the source, so the target gets no up or click, just the enter on
    // arrival and the drop at release.
    EXPECT_THAT(drop->seen, ElementsAre("enter", "drop"));
}

TEST_F(PointerEvents, AFingerTapClicksLikeTheMouse) {
    Button* button = MakeButton("ok", {0.0f, 0.0f});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    input.TouchDown(0, kCentre);
    world.Step();
    input.TouchUp(0);
    world.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events->IsPointerOverGameObject(0)) << "a lifted finger hovers nothing";
}

TEST_F(PointerEvents, ADragThatStartsOnAButtonInAScrollViewScrollsAndDoesNotClick) {
    GameObject* view = Element("view", {0.0f, 0.0f}, {200.0f, 200.0f})->gameObject();
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    RectTransform* content = Element("content", {0.0f, 0.0f}, {200.0f, 600.0f}, view);
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 600.0f});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Without this the content would coast on after the release and its final position could not
    // be checked exactly.
    scroll->SetInertia(false);
    Button* row = MakeButton("row", {0.0f, -50.0f}, {200.0f, 100.0f}, content->gameObject());
    RectTransform::Of(row->gameObject())->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });

    const Vector2 start = CentreOf(row);
    PointAt(start);
    Press();
    // This move passes the 10-pixel threshold and becomes the drag's origin; the next adds 30, so
    // the content ends at 30 and not 60. The pointer is then still 30 above the row's centre,
    // inside its 100-pixel height, so the release is over the button and the missing click is due
    // to the drag alone.
    PointAt(start + Vector2(0.0f, 30.0f));
    PointAt(start + Vector2(0.0f, 60.0f));
    Release();
    EXPECT_EQ(clicks, 0);
    // The content follows the pointer from where the drag began, past the drag threshold.
    EXPECT_NEAR(content->anchoredPosition().y, 30.0f, 1e-3f);

    Click(CentreOf(row));
    EXPECT_EQ(clicks, 1) << "a still press on the row is a click";
}

}  // namespace
}  // namespace bw
