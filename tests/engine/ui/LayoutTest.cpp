/*
 * Checks how anchors, pivots, sizes and scales turn into screen rectangles, and how hierarchy
 * order turns into drawing order. A RectTransform places its pivot relative to anchors in its
 * parent's rectangle, and the canvas scale converts units to pixels. Most tests set these values
 * and read the rectangle back without stepping the world, so results must reflect the latest
 * settings at once. Unless a test resizes it, the screen is 800 x 600 with the origin at the lower
 * left.
 */
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// Compares with a small tolerance, since scaling and anchor fractions can leave rounding errors. A
// failure is reported at the lines in here, so callers that loop add a trace naming the case.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Adds nothing to the base fixture but gives these tests their own suite name.
class Layout : public test::UiTest {};

TEST_F(Layout, AnAnchoredChildOfAScaledCanvasLandsWhereItsAnchorsSay) {
    Screen::SetSize(1920, 1080);
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({960.0f, 540.0f});  // the canvas is 960 x 540 units at scale 2
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect screen;
    };
    // For the first case the anchor is (480, 270) in units, the pivot lands at (490, 290) and half
    // the size is taken off, giving (440, 265), which doubles to (880, 530). With spread anchors
    // the size is added to the anchored span: across the top, 960 - 20 = 940 units make 1880
    // pixels. The last case lies left of the screen and must keep its negative x.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10.0f, 20.0f},
         {100.0f, 50.0f},
         Rect(880.0f, 530.0f, 200.0f, 100.0f)},
        {"bottom-left corner, pivot at its corner",
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {5.0f, 5.0f},
         {40.0f, 30.0f},
         Rect(10.0f, 10.0f, 80.0f, 60.0f)},
        {"top-right corner, pivot at its corner",
         {1.0f, 1.0f},
         {1.0f, 1.0f},
         {1.0f, 1.0f},
         {-10.0f, -10.0f},
         {100.0f, 40.0f},
         Rect(1700.0f, 980.0f, 200.0f, 80.0f)},
        {"stretched across the top",
         {0.0f, 1.0f},
         {1.0f, 1.0f},
         {0.5f, 1.0f},
         {0.0f, 0.0f},
         {-20.0f, 60.0f},
         Rect(20.0f, 960.0f, 1880.0f, 120.0f)},
        {"filling the canvas with a margin",
         {0.0f, 0.0f},
         {1.0f, 1.0f},
         {0.5f, 0.5f},
         {0.0f, 0.0f},
         {-100.0f, -100.0f},
         Rect(100.0f, 100.0f, 1720.0f, 880.0f)},
        {"a slid-out panel",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {-750.0f, 35.0f},
         {100.0f, 100.0f},
         Rect(-640.0f, 510.0f, 200.0f, 200.0f)},
    };
    for (const Case& c : cases) {
        // Names the case in any failure reported from ExpectRect.
        SCOPED_TRACE(c.what);
        RectTransform* r = Element(c.what, Vector2::zero, Vector2::zero);
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.anchoredPosition);
        r->SetSizeDelta(c.sizeDelta);
        ExpectRect(r->screenRect(), c.screen);
    }
}

TEST_F(Layout, TheScaleFactorFollowsTheScreenAsTheCanvasAsks) {
    struct Case {
        CanvasScaleMode mode;
        float match;
        int width, height;
        float factor;
    };
    // Match 0 follows the width (1600 / 800 = 2) and match 1 the height (900 / 600 = 1.5). At 0.5
    // the ratios 2 and 0.5 must give 1, as a geometric mean does, where a plain average would give
    // 1.25. A constant pixel size ignores the screen.
    const Case cases[] = {
        {CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1600, 1200, 2.0f},
        {CanvasScaleMode::ScaleWithScreenSize, 0.0f, 400, 900, 0.5f},
        {CanvasScaleMode::ScaleWithScreenSize, 1.0f, 400, 900, 1.5f},
        {CanvasScaleMode::ScaleWithScreenSize, 0.5f, 1600, 300, 1.0f},  // twice as wide, half as tall
        {CanvasScaleMode::ScaleWithScreenSize, 0.5f, 3200, 2400, 4.0f},
        {CanvasScaleMode::ConstantPixelSize, 0.0f, 3200, 2400, 1.0f},
    };
    canvas->SetReferenceResolution({800.0f, 600.0f});
    for (const Case& c : cases) {
        canvas->SetScaleMode(c.mode);
        canvas->SetMatchWidthOrHeight(c.match);
        // The factor is read straight after the resize, so a value cached from the previous case
        // would fail.
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        const Rect whole = canvas->rectTransform()->screenRect();
        EXPECT_NEAR(whole.width, static_cast<float>(c.width), 1e-2f) << "a root canvas covers the screen";
        // In its own units the canvas measures the screen divided by the factor: 1600 pixels at
        // factor 2 are 800 units.
        EXPECT_NEAR(canvas->rectTransform()->rect().width, static_cast<float>(c.width) / c.factor, 1e-2f);
    }
    canvas->SetScaleMode(CanvasScaleMode::ConstantPixelSize);
    // A factor set by hand applies in the constant pixel mode.
    canvas->SetScaleFactor(1.5f);
    EXPECT_EQ(canvas->scaleFactor(), 1.5f);
}

TEST_F(Layout, ANestedCanvasUsesItsRootsScale) {
    canvas->SetScaleFactor(2.0f);
    GameObject* inner = Element("inner", {0.0f, 0.0f}, {100.0f, 100.0f})->gameObject();
    auto* nested = inner->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
    // The nested canvas reports the root's factor and does not multiply by it again, so 100 units
    // become 200 pixels, not 400.
    EXPECT_EQ(nested->scaleFactor(), 2.0f);
    ExpectRect(RectTransform::Of(inner)->screenRect(), Rect(300.0f, 200.0f, 200.0f, 200.0f));
}

TEST_F(Layout, ScalesApplyAroundThePivotAndCarryToChildren) {
    RectTransform* panel = Element("panel", {100.0f, 0.0f}, {200.0f, 100.0f});
    // The pivot stays at the anchored position (500, 300), and moving it to the left edge makes
    // the panel extend to the right of that point.
    panel->SetPivot({0.0f, 0.5f});
    panel->SetLocalScale({2.0f, 0.5f, 1.0f});
    RectTransform* child = Element("child", {10.0f, 0.0f}, {20.0f, 20.0f}, panel->gameObject());
    // The panel grows rightwards from its left-middle pivot at (500, 300).
    ExpectRect(panel->screenRect(), Rect(500.0f, 275.0f, 400.0f, 50.0f));
    // The child sits at the panel's centre (100 units right of the pivot) plus 10, all scaled.
    ExpectRect(child->screenRect(), Rect(500.0f + 2.0f * 100.0f, 295.0f, 40.0f, 10.0f));
    EXPECT_EQ(child->screenScale(), Vector2(2.0f, 0.5f));
    // The child's pivot is (100 + 10) * 2 = 220 pixels right of the panel's, which gives x 720.
    // Its 20 x 20 size becomes 40 x 10 under the panel's uneven scale.
    EXPECT_EQ(child->position(), Vector3(720.0f, 300.0f, 0.0f));
}

TEST_F(Layout, OffsetsAndEdgeHelpersKeepAnchorsAndSizesConsistent) {
    RectTransform* r = Element("r", Vector2::zero, Vector2::zero);
    r->Stretch();
    // On a stretched element the offsets are margins from the parent's lower left and upper right
    // corners. Upper right values are negative when they point inwards, so the width is 800 - 10 -
    // 30 = 760.
    r->SetOffsetMin({10.0f, 20.0f});
    r->SetOffsetMax({-30.0f, -40.0f});
    EXPECT_EQ(r->offsetMin(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(r->offsetMax(), Vector2(-30.0f, -40.0f));
    ExpectRect(r->screenRect(), Rect(10.0f, 20.0f, 760.0f, 540.0f));

    // The size is reached by changing the offsets; the anchors stay spread over the parent.
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.0f);
    EXPECT_NEAR(r->rect().width, 300.0f, 1e-3f);
    EXPECT_EQ(r->anchorMax(), Vector2::one);

    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15.0f, 50.0f);
    const Rect s = r->screenRect();
    // The inset is measured downwards from the parent's top edge, so the upper edge lies at 585.
    EXPECT_NEAR(s.yMax(), 600.0f - 15.0f, 1e-3f);
    EXPECT_NEAR(s.height, 50.0f, 1e-3f);
    // Setting the left edge works on the horizontal axis only, with x running from 5 to 85.
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5.0f, 80.0f);
    EXPECT_NEAR(r->screenRect().xMin(), 5.0f, 1e-3f);
    EXPECT_NEAR(r->screenRect().width, 80.0f, 1e-3f);
}

TEST_F(Layout, ScreenPointsConvertToLocalPointsAndBack) {
    canvas->SetScaleFactor(1.25f);
    RectTransform* r = Element("r", {30.0f, -20.0f}, {100.0f, 60.0f});
    // An uneven scale on top of the canvas scale makes a mix-up of the axes visible.
    r->SetLocalScale({2.0f, 1.0f, 1.0f});
    // Local points are relative to the pivot in unscaled units, so the element reaches 50 to
    // either side and 30 up and down. The point at x -50 lies exactly on the left edge and counts
    // as inside.
    const struct {
        Vector2 local;
        bool inside;
    } points[] = {{{0.0f, 0.0f}, true},   {{-50.0f, 29.0f}, true}, {{49.0f, -29.0f}, true},
                  {{51.0f, 0.0f}, false}, {{200.0f, 0.0f}, false}, {{0.0f, -31.0f}, false}};
    for (const auto& p : points) {
        // Going to the screen and back must return the same point, even for points outside the
        // rectangle.
        const Vector2 screen = r->LocalToScreen(p.local);
        const Vector2 back = r->ScreenToLocal(screen);
        EXPECT_NEAR(back.x, p.local.x, 1e-3f);
        EXPECT_NEAR(back.y, p.local.y, 1e-3f);
        EXPECT_EQ(r->ContainsScreenPoint(screen), p.inside) << p.local.ToString();
    }
    const auto corners = r->GetWorldCorners();
    const Rect s = r->screenRect();
    // The corners run clockwise from the lower left: upper left, upper right, lower right.
    EXPECT_EQ(corners[0], Vector3(s.xMin(), s.yMin(), 0.0f));
    EXPECT_EQ(corners[1], Vector3(s.xMin(), s.yMax(), 0.0f));
    EXPECT_EQ(corners[2], Vector3(s.xMax(), s.yMax(), 0.0f));
    EXPECT_EQ(corners[3], Vector3(s.xMax(), s.yMin(), 0.0f));
}

TEST_F(Layout, AnElementWithoutALaidOutParentIsPlacedOnTheWholeScreen) {
    // This object is spawned outside the canvas, so the anchors at zero refer to the screen's
    // lower left corner and units equal pixels.
    GameObject* loose = world.Spawn("loose");
    RectTransform* r = RectTransform::Of(loose);
    r->SetAnchors(Vector2::zero, Vector2::zero);
    r->SetPivot(Vector2::zero);
    r->SetAnchoredPosition({4.0f, 6.0f});
    r->SetSizeDelta({10.0f, 10.0f});
    ExpectRect(r->screenRect(), Rect(4.0f, 6.0f, 10.0f, 10.0f));
    // Asking again returns the component from the first call instead of adding a second one.
    EXPECT_EQ(RectTransform::Of(loose), r) << "one RectTransform per object";
}

TEST_F(Layout, SiblingOrderIsDrawingOrder) {
    RectTransform* a = Element("a", Vector2::zero, {50.0f, 50.0f});
    a->gameObject()->AddComponent<Image>();
    RectTransform* b = Element("b", Vector2::zero, {50.0f, 50.0f});
    b->gameObject()->AddComponent<Image>();
    // Builds the list afresh on each call, so a change of sibling order shows without a world
    // step.
    auto names = [] {
        std::vector<std::string> out;
        for (const auto& c : UISystem::Get().BuildDrawList()) out.push_back(c.object->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    // Index 0 is drawn first and so lies beneath its siblings.
    b->SetSiblingIndex(0);
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));
    a->SetAsFirstSibling();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Layout, UIElementsCopiedFromATemplateKeepTheirLayoutAndLinks) {
    GameObject* row = GameObject::CreateTemplate("row");
    RectTransform* rowRect = RectTransform::Of(row);
    // The row spans its parent's width along the top edge and hangs down from it by 40 units.
    rowRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rowRect->SetPivot({0.5f, 1.0f});
    rowRect->SetSizeDelta({0.0f, 40.0f});
    GameObject* label = GameObject::CreateTemplate("label");
    // Passing false keeps the label's local placement instead of its place in the world.
    label->transform()->SetParent(row->transform(), false);
    RectTransform::Of(label)->Stretch();
    auto* text = label->AddComponent<Text>();
    text->SetText("Лев");
    auto* button = row->AddComponent<Button>();
    // The button refers to a component on its child, so copying must redirect the link within the
    // copied tree. A plain copy of the pointer would still aim at the template's text.
    button->SetTargetGraphic(text);

    GameObject* copy = Instantiate(row, canvas->transform());
    auto* copiedButton = copy->GetComponent<Button>();
    auto* copiedText = copy->GetComponentInChildren<Text>();
    ASSERT_NE(copiedButton, nullptr);
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedButton->targetGraphic(), copiedText) << "the link points into the copy";
    EXPECT_EQ(copiedText->text(), "Лев");
    // Under the canvas the copied anchors give the full width of 800 and the top 40 pixels, from y
    // 560 to 600.
    ExpectRect(RectTransform::Of(copy)->screenRect(), Rect(0.0f, 560.0f, 800.0f, 40.0f));
}

}  // namespace
}  // namespace bw
