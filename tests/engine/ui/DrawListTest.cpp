/*
 * Builds small UI scenes, steps the world and checks the commands the UI system recorded for
 * drawing. A test adds elements with Image or Text under the fixture's canvas, and a step turns
 * that state into the list which Find and Names read back. Expected rectangles are in screen
 * pixels on an 800 x 600 screen with y growing upwards, so an element at zero offset is centred on
 * (400, 300). The UTF-8 test alone needs no step, because it reads the Text component directly.
 */
#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

class DrawList : public test::UiTest {
protected:
    // Gives the first command recorded for an object of that name, or null when nothing was drawn
    // for it. The pointer aims into the UI system's own list, so look it up again after a step
    // instead of keeping it.
    const UIDrawCommand* Find(const std::string& name) {
        for (const auto& c : UISystem::Get().drawList()) {
            if (c.object && c.object->name() == name) return &c;
        }
        return nullptr;
    }
    // Lists the names in drawing order, so one comparison proves the order and also that nothing
    // else was drawn.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& c : UISystem::Get().drawList()) out.push_back(c.object->name());
        return out;
    }
};

TEST_F(DrawList, ALabelIsRecordedWithItsRectangleTextColourAndStyle) {
    // Scale 2 makes canvas units and pixels differ, so a value recorded without scaling would show
    // up below.
    canvas->SetScaleFactor(2.0f);
    RectTransform* r = Element("title", {0.0f, 100.0f}, {150.0f, 30.0f});
    auto* text = r->gameObject()->AddComponent<Text>();
    text->SetText("Победа! 胜利！");
    text->SetColor(Color(1.0f, 0.9f, 0.2f));
    text->SetFontSize(24);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetBold(true);
    text->SetOutline(true, Color::black, {2.0f, -2.0f});
    world.Step();

    const UIDrawCommand* c = Find("title");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, UIDrawKind::Text);
    EXPECT_EQ(c->text, "Победа! 胜利！");
    // The centre is 300 + 100 * 2 = 500 in y and the size is 150 x 30 doubled to 300 x 60, which
    // puts the lower left corner at (400 - 150, 500 - 30).
    EXPECT_EQ(c->rect, Rect(250.0f, 470.0f, 300.0f, 60.0f));
    EXPECT_EQ(c->color, Color(1.0f, 0.9f, 0.2f));
    EXPECT_EQ(c->fontSize, 24);
    // The command carries the size as set and the size in pixels, 24 * 2. The outline distance is
    // recorded in pixels only.
    EXPECT_FLOAT_EQ(c->pixelFontSize, 48.0f);
    EXPECT_EQ(c->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(c->fontStyle, FontStyle::Bold);
    EXPECT_TRUE(c->outline);
    EXPECT_EQ(c->outlineColor, Color::black);
    EXPECT_EQ(c->outlineDistance, Vector2(4.0f, -4.0f));
    // With no mask above the element, the clip is the whole screen.
    EXPECT_EQ(c->clip, Rect(0.0f, 0.0f, 800.0f, 600.0f));
}

TEST_F(DrawList, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
    // The front canvas is spawned before the back one, so creation order alone would give the
    // wrong result.
    auto* front = world.Spawn("front")->AddComponent<Canvas>();
    front->SetSortingOrder(10);
    auto* back = world.Spawn("back")->AddComponent<Canvas>();
    back->SetSortingOrder(-10);
    Element("front image", Vector2::zero, {10.0f, 10.0f}, front->gameObject())->gameObject()->AddComponent<Image>();
    Element("back image", Vector2::zero, {10.0f, 10.0f}, back->gameObject())->gameObject()->AddComponent<Image>();
    GameObject* parent = Element("parent", Vector2::zero, {10.0f, 10.0f})->gameObject();
    parent->AddComponent<Image>();
    Element("child", Vector2::zero, {10.0f, 10.0f}, parent)->gameObject()->AddComponent<Image>();
    Element("sibling", Vector2::zero, {10.0f, 10.0f})->gameObject()->AddComponent<Image>();
    // A nested canvas with its own order leaves its parent's pass.
    GameObject* popup = Element("popup", Vector2::zero, {10.0f, 10.0f}, parent)->gameObject();
    auto* popupCanvas = popup->AddComponent<Canvas>();
    // The popup is a child of "parent", so hierarchy order would put it before "sibling". Its own
    // order 5 places it after the fixture's canvas and before the front canvas at 10.
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(5);
    popup->AddComponent<Image>();
    world.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"back image", "parent", "child", "sibling", "popup", "front image"}));
    EXPECT_EQ(Find("popup")->sortingOrder, 5);
}

// One element stays visible while the others are hidden for different reasons: inactive object,
// disabled component, disabled canvas above, empty text and zero fill. Only "shown" may remain.
TEST_F(DrawList, HiddenThingsAreNotDrawn) {
    Element("shown", Vector2::zero, {10.0f, 10.0f})->gameObject()->AddComponent<Image>();
    GameObject* inactive = Element("inactive", Vector2::zero, {10.0f, 10.0f})->gameObject();
    inactive->AddComponent<Image>();
    inactive->SetActive(false);
    auto* off = Element("off", Vector2::zero, {10.0f, 10.0f})->gameObject()->AddComponent<Image>();
    off->SetEnabled(false);
    GameObject* layer = Element("layer", Vector2::zero, {10.0f, 10.0f})->gameObject();
    auto* layerCanvas = layer->AddComponent<Canvas>();
    Element("under a disabled canvas", Vector2::zero, {10.0f, 10.0f}, layer)->gameObject()->AddComponent<Image>();
    // The image below stays enabled; the disabled canvas between it and the root is what hides it.
    layerCanvas->SetEnabled(false);
    auto* empty = Element("empty label", Vector2::zero, {10.0f, 10.0f})->gameObject()->AddComponent<Text>();
    empty->SetText("");
    auto* bar = Element("empty bar", Vector2::zero, {10.0f, 10.0f})->gameObject()->AddComponent<Image>();
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0.0f);
    world.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"shown"}));
    // Switching off the root canvas must also remove the element that was still drawn.
    canvas->SetEnabled(false);
    world.Step();
    EXPECT_TRUE(UISystem::Get().drawList().empty());
}

TEST_F(DrawList, AFilledBarShowsItsFillFromTheChosenSide) {
    auto* bar = Element("bar", Vector2::zero, {200.0f, 20.0f})->gameObject()->AddComponent<Image>();
    bar->SetType(ImageType::Filled);
    // The bar covers x 300..500 and y 290..310. Origin 0 fills from the left or the bottom, origin
    // 1 from the right or the top: a quarter from the right is 50 pixels starting at x 450. A
    // radial fill cannot be cut to a rectangle, so its fillRect stays the full bar.
    const struct {
        FillMethod method;
        int origin;
        float amount;
        Rect shown;
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.9f, Rect(300.0f, 290.0f, 180.0f, 20.0f)},
        {FillMethod::Horizontal, 1, 0.25f, Rect(450.0f, 290.0f, 50.0f, 20.0f)},
        {FillMethod::Vertical, 0, 0.5f, Rect(300.0f, 290.0f, 200.0f, 10.0f)},
        {FillMethod::Vertical, 1, 0.5f, Rect(300.0f, 300.0f, 200.0f, 10.0f)},
        {FillMethod::Radial360, 0, 0.3f, Rect(300.0f, 290.0f, 200.0f, 20.0f)},
        {FillMethod::Horizontal, 0, 1.7f, Rect(300.0f, 290.0f, 200.0f, 20.0f)},  // kept at a full bar
    };
    // The same bar is reused, so a fill setting left over from the case before would also show as
    // a failure.
    for (const auto& c : cases) {
        bar->SetFillMethod(c.method);
        bar->SetFillOrigin(c.origin);
        bar->SetFillAmount(c.amount);
        world.Step();
        const UIDrawCommand* cmd = Find("bar");
        ASSERT_NE(cmd, nullptr);
        EXPECT_EQ(cmd->fillMethod, c.method);
        EXPECT_FLOAT_EQ(cmd->fillAmount, std::min(c.amount, 1.0f));
        EXPECT_EQ(cmd->fillRect, c.shown) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
        // Filling changes fillRect only; the element's own rectangle stays whole.
        EXPECT_EQ(cmd->rect, Rect(300.0f, 290.0f, 200.0f, 20.0f));
    }
}

TEST_F(DrawList, AMaskClipsWhatIsBelowIt) {
    GameObject* viewport = Element("viewport", Vector2::zero, {100.0f, 100.0f})->gameObject();
    viewport->AddComponent<RectMask2D>();
    // The viewport covers y 250..350 and the row, moved up by 80, covers y 330..430. Only the
    // strip 330..350 is visible.
    GameObject* row = Element("row", {0.0f, 80.0f}, {100.0f, 100.0f}, viewport)->gameObject();
    row->AddComponent<Image>();
    world.Step();
    const UIDrawCommand* c = Find("row");
    ASSERT_NE(c, nullptr);
    // The clip is the viewport's rectangle, while the row's rectangle is recorded uncut.
    EXPECT_EQ(c->clip, Rect(350.0f, 250.0f, 100.0f, 100.0f));
    EXPECT_EQ(c->rect, Rect(350.0f, 330.0f, 100.0f, 100.0f));

    // The clipped-away part does not catch the pointer either.
    const auto inside = UISystem::Get().Raycast({400.0f, 340.0f});
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].object, row);
    // The point (400, 400) lies inside the row but above the viewport's top edge at 350.
    EXPECT_TRUE(UISystem::Get().Raycast({400.0f, 400.0f}).empty());
}

TEST_F(DrawList, TheRecordedColourIsTheElementsColourTimesItsTint) {
    auto* image = Element("fade", Vector2::zero, {10.0f, 10.0f})->gameObject()->AddComponent<Image>();
    image->SetColor(Color(0.5f, 1.0f, 1.0f, 1.0f));
    // The last argument ties the fade to scaled game time, which the pause below relies on.
    image->CrossFadeAlpha(0.0f, 1.0f, false);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Find("fade")->color.a, 0.5f, 0.02f);
    // Only alpha fades; red keeps the 0.5 of the element's own colour.
    EXPECT_NEAR(Find("fade")->color.r, 0.5f, 1e-5f);
    Time::SetTimeScale(0.0f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(Find("fade")->color.a, 0.5f, 0.02f) << "a game-time fade stands still while paused";
    // The time scale is global, so it must go back to 1 for the fade to finish and for later
    // tests.
    Time::SetTimeScale(1.0f);
    // Game time reaches 0.5 + 0.6 = 1.1 seconds, past the one second fade, so alpha must end at
    // exactly 0.
    world.StepSeconds(0.6f);
    EXPECT_EQ(Find("fade")->color.a, 0.0f);
}

TEST_F(DrawList, InvalidUtf8IsShownWithReplacementCharacters) {
    auto* text = Element("label", Vector2::zero, {10.0f, 10.0f})->gameObject()->AddComponent<Text>();
    // The bytes FF and FE cannot occur in UTF-8. Each becomes one U+FFFD, written EF BF BD, so the
    // two letters and two replacements count as four characters.
    text->SetText("ok\xff\xfe");
    EXPECT_EQ(text->text(), "ok\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(text->characterCount(), 4u);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "invalid UTF-8"));
    text->SetText("日本語");
    EXPECT_EQ(text->characterCount(), 3u);
}

}  // namespace
}  // namespace bw
