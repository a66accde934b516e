/*
 * Draws a retained UI of canvases, images and texts into a 400 by 300 offscreen window and checks
 * the pixels that come back. Tests build elements under a Canvas through Element, and Frame steps
 * the world so that the UI is drawn and read back; two tests skip the world and pass draw commands
 * straight to the renderer between BeginFrame and ReadPixels. Coordinates count from the
 * bottom-left throughout, and Picture flips the rows to match. The window comes first in SetUp and
 * goes last in TearDown, since the back end depends on its OpenGL context.
 */
#include "engine/gui/imgui/ImGuiUiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/imgui/FontAtlas.h"
#include "engine/gui/imgui/ImGuiGuiBackend.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Drops alpha and rounds to the nearest step, so 0.6 becomes 153.
Rgb ToRgb(Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A frame read back with its rows turned so that (x, y) counts from the bottom-left, as the UI does.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Rgb At(int x, int y) const {
        // The buffer's first row is the top one, so y = 0 in a picture 300 high reads row 299.
        const size_t row = static_cast<size_t>(height - 1 - y);
        const size_t i = (row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Pixels whose centre lies in `r` (or, with `inside` false, outside it) that satisfy `pred`.
    int Count(const Rect& r, const std::function<bool(Rgb)>& pred, bool inside = true) const {
        int n = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Testing centres keeps whole-number edges out of doubt: a rectangle from 100 to
                // 200 takes the centres 100.5 to 199.5, exactly 100 columns, whether or not
                // Contains includes its edges.
                const bool in = r.Contains(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                if (in == inside && pred(At(x, y))) ++n;
            }
        }
        return n;
    }
};

// For whole-number rectangles inside the picture this is the number of pixels Count visits, so the
// two can be compared exactly.
int Area(const Rect& r) { return static_cast<int>(std::lround(r.width * r.height)); }

// The retained UI drawn for real on the software renderer: an offscreen window, the overlay's ImGui
// back end, the UI renderer, and a canvas at one pixel per unit; frames run as the windowed loop runs them.
class ImGuiUiRendererTest : public test::WorldTest {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override {
        window_ = Window::Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
        ASSERT_NE(window_, nullptr) << "no OpenGL 3.3 context offscreen";
        auto backend = ImGuiGuiBackend::Create();
        ASSERT_NE(backend, nullptr);
        GuiSystem::Instance().SetBackend(std::move(backend));
        // Install hands out a reference, so the fixture keeps only a borrowed pointer and doesn't
        // delete the renderer.
        renderer_ = &ImGuiUiRenderer::Install();
        canvas_ = world.Spawn("Canvas")->AddComponent<Canvas>();
        // Sampled while the canvas is still empty, so the corner pixel is the clear colour. This
        // has to stay the last step, because Frame needs everything set up before it.
        background_ = Frame().At(0, 0);
    }
    void TearDown() override {
        // The back end goes before the window because it frees its device objects while their
        // context still exists. GoogleTest calls TearDown even after SetUp has failed, so the
        // system may not be there.
        if (GuiSystem* system = GuiSystem::Find()) system->SetBackend(nullptr);
        window_.reset();
    }

    Picture Frame() {
        window_->BeginFrame();
        world.Step();
        // Read before Present, since a buffer swap leaves the back buffer undefined in OpenGL.
        Picture picture{kWidth, kHeight, window_->ReadPixels()};
        window_->Present();
        return picture;
    }

    // An element of the canvas (or of `parent`) anchored at the bottom-left corner, placed by its
    // bottom-left corner, so its screen rectangle is `r`.
    RectTransform* Element(const std::string& name, const Rect& r, GameObject* parent = nullptr) {
        GameObject* o = world.Spawn(name, parent ? parent : canvas_->gameObject());
        RectTransform* t = RectTransform::Of(o);
        // With both anchors and the pivot at zero, the anchored position is the offset between the
        // bottom-left corners and the size delta is the size itself.
        t->SetAnchorMin(Vector2::zero);
        t->SetAnchorMax(Vector2::zero);
        t->SetPivot(Vector2::zero);
        // The parent is read back from the new object, which covers the canvas default too. A
        // button at (100, 100) in a panel at (40, 40) gets the position (60, 60), so parents have
        // to be placed before their children.
        const Rect parentRect = RectTransform::Of(o->transform()->parent()->gameObject())->screenRect();
        t->SetAnchoredPosition(Vector2(r.x - parentRect.x, r.y - parentRect.y));
        t->SetSizeDelta(r.size());
        return t;
    }
    // Allows a difference of 2 per channel, so a drawn pixel that close to the clear colour goes
    // unnoticed; test colours need to stand well clear of it.
    bool IsBackground(Rgb c) const { return Near(c, background_, 2); }

    std::unique_ptr<Window> window_;
    ImGuiUiRenderer* renderer_ = nullptr;
    Canvas* canvas_ = nullptr;
    Rgb background_;
};

// The sprite's rectangle spans the whole 4 by 4 texture, so stretching it gives one flat colour
// whatever part is sampled.
std::shared_ptr<Sprite> SolidSprite(Color c) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture2D::Solid(c, 4, 4);
    sprite->rect = Rect(0, 0, 4, 4);
    return sprite;
}

struct Script {
    const char* language;
    const char* text;
};

const Script kScripts[] = {
    {"English", "Play"},
    {"Italian", "Gioca"},
    {"Spanish", "\xC2\xA1Jugar!"},
    {"Chinese", "\xE5\xBC\x80\xE5\xA7\x8B"},
    {"Japanese", "\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4"},
    {"Russian", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C"},
};

TEST_F(ImGuiUiRendererTest, APanelWithAButtonAndItsLabelInEachLanguageDrawsInItsRectangles) {
    const Rect panelRect(40, 40, 320, 220);
    const Rect buttonRect(100, 100, 200, 80);
    const Color panelColour(0.1f, 0.6f, 0.2f);
    const Color buttonColour(0.8f, 0.1f, 0.1f);
    const Color ink(1.0f, 0.95f, 0.2f);
    RectTransform* panel = Element("panel", panelRect);
    panel->gameObject()->AddComponent<Image>()->SetColor(panelColour);
    RectTransform* button = Element("button", buttonRect, panel->gameObject());
    auto* buttonImage = button->gameObject()->AddComponent<Image>();
    buttonImage->SetSprite(SolidSprite(buttonColour));
    auto* label = Element("label", buttonRect, button->gameObject())->gameObject()->AddComponent<Text>();
    label->SetFontSize(32);
    label->SetColor(ink);
    label->SetAlignment(TextAnchor::MiddleCenter);

    for (const Script& script : kScripts) {
        SCOPED_TRACE(script.language);
        label->SetText(script.text);
        const Picture picture = Frame();
        // One command each for the panel, the button and the label.
        ASSERT_EQ(UISystem::Get().drawList().size(), 3u);

        // The panel shows its colour all round the button, the button its own, the label its ink on it.
        const Rect inner(panelRect.x + 1, panelRect.y + 1, panelRect.width - 2, panelRect.height - 2);
        EXPECT_EQ(picture.Count(inner, [&](Rgb c) { return Near(c, ToRgb(panelColour), 3); }),
                  Area(inner) - Area(buttonRect));
        const int inked = picture.Count(buttonRect, [&](Rgb c) { return Near(c, ToRgb(ink), 30); });
        const int red = picture.Count(buttonRect, [&](Rgb c) { return Near(c, ToRgb(buttonColour), 3); });
        EXPECT_GT(inked, 80) << "the glyphs' strokes";
        EXPECT_GT(red, Area(buttonRect) / 2) << "the button around the label";
        EXPECT_EQ(picture.Count(
                      buttonRect, [&](Rgb c) { return Near(c, ToRgb(ink), 30); }, false),
                  0)
            << "no ink outside the button";
        EXPECT_EQ(picture.Count(
                      panelRect, [&](Rgb c) { return !IsBackground(c); }, false),
                  0)
            << "nothing outside the panel";
    }
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
    // One frame for each language; a lower bound, so it holds whether or not the empty frame from
    // SetUp was counted.
    EXPECT_GE(renderer_->framesDrawn(), 6);
}

TEST_F(ImGuiUiRendererTest, AFilledImageCoversTheFilledPartOfItsRectangle) {
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        Rect shown;  // the part of `rect` that must be covered; the rest must not be
    };
    const Rect rect(100, 50, 200, 120);
    // At a fill of 0.5 each case covers exactly half of the 200 by 120 rectangle. The origin's
    // meaning depends on the method: 1 is the right for horizontal and the top for vertical, while
    // the top is 2 for a full radial fill.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, Rect(100, 50, 100, 120)},
        {"horizontal from the right", FillMethod::Horizontal, 1, Rect(200, 50, 100, 120)},
        {"vertical from the bottom", FillMethod::Vertical, 0, Rect(100, 50, 200, 60)},
        {"vertical from the top", FillMethod::Vertical, 1, Rect(100, 110, 200, 60)},
        // Half a turn clockwise from the bottom sweeps the left half.
        {"radial 360 from the bottom", FillMethod::Radial360, 0, Rect(100, 50, 100, 120)},
        // Half a turn clockwise from the top sweeps the right half.
        {"radial 360 from the top", FillMethod::Radial360, 2, Rect(200, 50, 100, 120)},
        // Pivoting on the bottom edge's middle, a quarter turn clockwise from the left edge.
        {"radial 180 from the bottom", FillMethod::Radial180, 0, Rect(100, 50, 100, 120)},
    };
    const Color blue(0.1f, 0.2f, 0.9f);
    auto* image = Element("bar", rect)->gameObject()->AddComponent<Image>();
    image->SetSprite(SolidSprite(blue));
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.5f);
    // The same image serves each case; only method and origin change, so each frame also checks
    // that the new settings take effect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        const Picture picture = Frame();
        const auto isBlue = [&](Rgb p) { return Near(p, ToRgb(blue), 3); };
        const int inShown = picture.Count(c.shown, isBlue);
        // The slack follows the length of the cut, which in these radial cases is the vertical
        // line x = 200, 120 pixels tall: 124 pixels may be missing and 62 may stray. Straight
        // fills get none, so they need exactly 12000 blue pixels and not one elsewhere.
        const int elsewhere = picture.Count(c.shown, isBlue, false);
        // Radial edges are anti-aliased along the cut; straight fills are exact.
        const int slack = c.method == FillMethod::Radial360 || c.method == FillMethod::Radial180
                              ? static_cast<int>(rect.height) + 4
                              : 0;
        EXPECT_GE(inShown, Area(c.shown) - slack);
        EXPECT_LE(elsewhere, slack / 2);
        EXPECT_NEAR(inShown + elsewhere, 0.5 * Area(rect), slack + 0.0);
    }
}

TEST_F(ImGuiUiRendererTest, ClipRectanglesAndSortingOrderDecideWhatShowsOnTop) {
    const Color back(0.9f, 0.1f, 0.1f), front(0.1f, 0.1f, 0.9f);
    auto* frontCanvas = world.Spawn("front")->AddComponent<Canvas>();
    frontCanvas->SetSortingOrder(5);
    // Spawned first but sorted above: the front canvas's square covers the back one where they overlap.
    const Rect frontRect(150, 100, 100, 100), backRect(100, 50, 100, 100);
    GameObject* f = world.Spawn("front square", frontCanvas->gameObject());
    RectTransform* ft = RectTransform::Of(f);
    ft->SetAnchorMin(Vector2::zero);
    ft->SetAnchorMax(Vector2::zero);
    ft->SetPivot(Vector2::zero);
    ft->SetAnchoredPosition(frontRect.position());
    ft->SetSizeDelta(frontRect.size());
    f->AddComponent<Image>()->SetColor(front);
    Element("back square", backRect)->gameObject()->AddComponent<Image>()->SetColor(back);
    const Picture picture = Frame();
    // The squares overlap from 150 to 200 across and from 100 to 150 up, so this probe lies in
    // both, and the next one only in the back square.
    EXPECT_TRUE(Near(picture.At(175, 125), ToRgb(front), 3)) << "the overlap";
    EXPECT_TRUE(Near(picture.At(120, 70), ToRgb(back), 3));

    // A list drawn straight away with a clip: only the clipped part shows.
    std::vector<UIDrawCommand> list(1);
    list[0].rect = Rect(0, 0, 200, 200);
    list[0].clip = Rect(50, 60, 30, 20);
    list[0].color = front;
    // Starts a fresh frame and doesn't step the world, so the canvases from above don't draw and
    // only the hand-made list shows.
    window_->BeginFrame();
    ASSERT_TRUE(renderer_->Draw(list, kWidth, kHeight));
    const Picture clipped{kWidth, kHeight, window_->ReadPixels()};
    window_->Present();
    // The clip is 30 by 20, so 600 pixels; the command's own rectangle is far larger, and the
    // second count proves that the rest of it was cut away.
    EXPECT_EQ(clipped.Count(list[0].clip, [&](Rgb c) { return Near(c, ToRgb(front), 3); }), 600);
    EXPECT_EQ(clipped.Count(
                  list[0].clip, [&](Rgb c) { return !IsBackground(c); }, false),
              0);
}

TEST_F(ImGuiUiRendererTest, TheCaretStandsAtTheGlyphBoundaryAndIsDrawnThere) {
    UIDrawCommand caret;
    caret.kind = UIDrawKind::Caret;
    caret.rect = Rect(50, 100, 300, 40);
    caret.clip = Rect(0, 0, kWidth, kHeight);
    // Four bytes but three characters: the indices 0 to 3 below count characters, so the caret
    // can't stop inside the two-byte letter.
    caret.text = "W\xD0\x96i";  // a wide Latin letter, a Cyrillic one, a narrow one
    caret.fontSize = 24;
    caret.pixelFontSize = 24;
    // Left alignment makes index 0 fall on the rectangle's left edge, which the check on xs[0]
    // depends on.
    caret.alignment = TextAnchor::MiddleLeft;
    caret.color = Color(0.0f, 1.0f, 0.0f);
    std::vector<float> xs;
    for (int i = 0; i <= 3; ++i) {
        caret.caretIndex = i;
        const auto r = ImGuiUiRenderer::CaretRect(caret);
        ASSERT_TRUE(r.has_value());
        xs.push_back(r->x);
        EXPECT_TRUE(caret.rect.Contains(r->center())) << i;
    }
    FontAtlas& fonts = FontAtlas::Shared();
    EXPECT_FLOAT_EQ(xs[0], caret.rect.x);
    // The caret has to agree with the font's own measurements: index 1 stands one W to the right
    // and index 3 at the end of the whole text.
    EXPECT_NEAR(xs[1] - xs[0], fonts.TextSize("W", 24).x, 0.5f);
    EXPECT_NEAR(xs[3] - xs[0], fonts.TextSize(caret.text, 24).x, 0.5f);
    EXPECT_GT(xs[1] - xs[0], xs[3] - xs[2]) << "W is wider than i";

    caret.caretIndex = 2;
    const Rect at = *ImGuiUiRenderer::CaretRect(caret);
    window_->BeginFrame();
    ASSERT_TRUE(renderer_->Draw({caret}, kWidth, kHeight));
    const Picture picture{kWidth, kHeight, window_->ReadPixels()};
    window_->Present();
    const auto green = [](Rgb c) { return c.g > 200 && c.r < 60 && c.b < 60; };
    // The bar is expected on the pixel column that holds the caret's x, one pixel wide. Up to two
    // of its rows may be missing, which leaves room for rounding at the ends.
    const Rect bar(std::floor(at.x), at.y, 1, at.height);
    EXPECT_GE(picture.Count(bar, green), static_cast<int>(at.height) - 2);
    // No green elsewhere also shows that a caret command draws only the bar and not its text,
    // which would come out in the same colour.
    EXPECT_EQ(picture.Count(bar, green, false), 0);
}

}  // namespace
}  // namespace bw
