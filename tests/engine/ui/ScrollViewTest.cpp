/*
 * Checks a vertical list inside a masked view, moved by code, scroll bar, wheel and drag. The
 * fixture builds the whole widget before each test, and the tests read the result from the
 * content's y offset. A 1000-high list in a 200-high view leaves 800 of travel, so the offset is
 * (1 - normalized position) x 800: 0 at the top, 800 at the bottom. The list and the bar bring
 * each other up to date as frames run, so the world is stepped before one is checked against the
 * other.
 */
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

// A 200 x 200 view at the screen centre (x 300..500, y 200..400) over a 200 x 1000 list anchored at its top,
// with a vertical scroll bar beside it.
class ScrollView : public test::UiTest {
protected:
    ScrollView() {
        RectTransform* root = Element("Scroll View", Vector2::zero, {200.0f, 200.0f});
        root->gameObject()->AddComponent<Image>();
        RectTransform* viewport = Element("Viewport", Vector2::zero, Vector2::zero, root->gameObject());
        viewport->Stretch();
        viewport->gameObject()->AddComponent<RectMask2D>();
        content = Element("Content", Vector2::zero, Vector2::zero, viewport->gameObject());
        // Stretching across the top edge with the pivot there too keeps a positive y offset equal
        // to the distance scrolled.
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 1000.0f});
        scroll = root->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->SetHorizontal(false);

        RectTransform* barRect = Element("Scrollbar", {115.0f, 0.0f}, {20.0f, 200.0f});
        barRect->gameObject()->AddComponent<Image>();
        RectTransform* area = Element("Sliding Area", Vector2::zero, Vector2::zero, barRect->gameObject());
        area->Stretch();
        RectTransform* handle = Element("Handle", Vector2::zero, Vector2::zero, area->gameObject());
        handle->gameObject()->AddComponent<Image>();
        bar = barRect->gameObject()->AddComponent<Scrollbar>();
        // Makes the bar's value 1 at the top, matching the list's normalized position.
        bar->SetDirection(ScrollbarDirection::BottomToTop);
        bar->SetHandleRect(handle);
        scroll->SetVerticalScrollbar(bar);
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
};

TEST_F(ScrollView, TheNormalizedPositionMeasuresHowFarTheListHasScrolled) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "at the top";
    const struct {
        float normalized;
        float contentY;
    } cases[] = {{0.0f, 800.0f}, {0.5f, 400.0f}, {0.25f, 600.0f}, {1.0f, 0.0f}};
    for (const auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    }
}

TEST_F(ScrollView, TheScrollBarShowsTheViewsShareAndPositionAndMovesTheList) {
    world.Step();
    EXPECT_NEAR(bar->size(), 0.2f, 1e-5f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-5f);
    // The handle's lower anchor is value x (1 - size), here 1 x 0.8.
    EXPECT_NEAR(bar->handleRect()->anchorMin().y, 0.8f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    world.Step();
    EXPECT_NEAR(bar->value(), 0.25f, 1e-5f);

    std::vector<Vector2> moves;
    // Added after the earlier moves, so the single entry expected below is the bar's; a second one
    // would mean the list and bar were echoing each other's change.
    scroll->onValueChanged.AddListener([&](Vector2 p) { moves.push_back(p); });
    bar->SetValue(0.75f);
    world.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 1e-3f);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].y, 0.75f, 1e-5f);
}

TEST_F(ScrollView, DraggingTheScrollBarHandleScrollsTheList) {
    world.Step();
    // The handle covers the bar's top fifth: y 360..400 at x 515.
    PointAt({515.0f, 380.0f});
    Press();
    // The handle is 40 high, so it can travel 160 of the bar's 200. Going from 380 to 220 uses
    // exactly that and takes the value from 1 to 0.
    PointAt({515.0f, 300.0f});
    PointAt({515.0f, 220.0f});
    Release();
    world.Step();
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-2f);

    // Pressing beside the handle pages by one handle length.
    PointAt({515.0f, 390.0f});
    Press();
    Release();
    world.Step();
    EXPECT_NEAR(bar->value(), 0.2f, 1e-4f);
}

TEST_F(ScrollView, TheWheelScrollsAndAClampedListStopsAtItsEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Two notches give 2 x 30 = 60; the later 5 and 100 ask for 150 and 3000, both beyond the
    // ends.
    scroll->SetScrollSensitivity(30.0f);
    PointAt(kCentre);
    input.Scroll({0.0f, -2.0f});  // towards the user: further down the list
    world.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 60.0f, 1e-3f);
    input.Scroll({0.0f, 5.0f});
    world.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f) << "no further than the top";
    input.Scroll({0.0f, -100.0f});
    world.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-3f) << "no further than the bottom";
}

TEST_F(ScrollView, AnElasticListPulledPastItsTopSpringsBack) {
    // Leaves the spring as the one thing that moves the list after the release.
    scroll->SetInertia(false);
    PointAt({400.0f, 300.0f});
    Press();
    // Ten pixels are enough to start the drag, so the pull is measured from here.
    PointAt({400.0f, 290.0f});
    PointAt({400.0f, 190.0f});  // 100 down past the top edge
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f) << "the rubber band gives less than the pull";
    Release();
    world.StepSeconds(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollView, AFlickCoastsAndSlowsDown) {
    PointAt({400.0f, 300.0f});
    Press();
    // Several moves, a frame apart, give the list a speed to carry on with.
    for (int i = 1; i <= 6; ++i) PointAt({400.0f, 300.0f + 12.0f * static_cast<float>(i)});
    Release();
    const float atRelease = content->anchoredPosition().y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 100.0f);
    world.StepSeconds(0.5f);
    EXPECT_GT(content->anchoredPosition().y, atRelease + 10.0f);
    EXPECT_LT(scroll->velocity().y, speed);
    // Ends the coasting at once; without it the list could drift on during the 0.2 s that follow.
    scroll->StopMovement();
    const float stopped = content->anchoredPosition().y;
    world.StepSeconds(0.2f);
    EXPECT_NEAR(content->anchoredPosition().y, stopped, 1e-3f);
}

}  // namespace
}  // namespace bw
