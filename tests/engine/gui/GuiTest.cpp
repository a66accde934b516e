/*
 * The immediate-mode GUI is run without a window and judged by the draw commands it records. A
 * Painter component runs a test's lambda in its OnGUI pass, and the GuiRecorder then holds the
 * commands of the last presented frame. A test therefore spawns a painter, steps the world and
 * only then reads the recorder. Tints and the skin are shared rather than passed along, so several
 * tests watch what carries over from one frame or run to the next.
 */
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/Screen.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::WorldTest;

// Draws whatever the test hands it, in its OnGUI pass.
class Painter : public Component {
public:
    // May be empty, in which case nothing is drawn. The lambdas often capture a test's locals by
    // reference, so those must still exist at the last step.
    std::function<void()> paint;

protected:
    void OnGUI() override {
        if (paint) paint();
    }
};

class GuiTest : public WorldTest {
protected:
    // Fixes the size so that the recorded screen height has a known value.
    void SetUp() override { Screen::SetSize(1280, 720); }

    Painter* SpawnPainter(std::function<void()> paint) {
        auto* painter = world.Spawn("painter")->AddComponent<Painter>();
        // Set after the component is added but before the next step, so its first OnGUI already
        // has something to draw.
        painter->paint = std::move(paint);
        return painter;
    }
    GuiRecorder& recorder() {
        GuiRecorder* r = GuiSystem::Instance().recorder();
        EXPECT_NE(r, nullptr);
        return *r;
    }
};

TEST_F(GuiTest, LabelDrawnInOnGuiIsRecordedWithItsRectangleTextAndColour) {
    GUIStyle style;
    style.fontSize = 30;
    style.alignment = TextAnchor::MiddleLeft;
    style.normal.textColor = Color(1.0f, 1.0f, 0.0f, 1.0f);
    SpawnPainter([&style] {
        // Only alpha differs from 1, so multiplying by the style's (1, 1, 0, 1) channel by channel
        // gives (1, 1, 0, 0.5).
        GUI::color = Color(1.0f, 1.0f, 1.0f, 0.5f);
        GUI::Label(Rect(20, 675, 500, 30), "Not enough SP", style);
    });
    world.Step();

    const auto labels = recorder().OfKind(GuiDrawKind::Label);
    ASSERT_EQ(labels.size(), 1u);
    const GuiDrawCommand& label = labels[0];
    EXPECT_EQ(label.rect, Rect(20, 675, 500, 30));
    EXPECT_EQ(label.text, "Not enough SP");
    EXPECT_EQ(label.textColor, Color(1.0f, 1.0f, 0.0f, 0.5f)) << "style colour times the GUI colour";
    EXPECT_EQ(label.fontSize, 30);
    EXPECT_EQ(label.alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(recorder().lastFrame().screenHeight, 720);
}

TEST_F(GuiTest, DrawsAreKeptInCallOrderAndEachFrameStartsEmpty) {
    bool draw = true;
    SpawnPainter([&draw] {
        if (!draw) return;
        // The outlined text: four black copies around the rectangle, then the text itself.
        GUIStyle style;
        style.normal.textColor = Color::white;
        const Rect r(100, 100, 200, 40);
        // One style serves all five draws and is changed between them, so a command has to keep
        // the colour it had at the call, not a link to the style.
        const Color shade = style.normal.textColor;
        style.normal.textColor = Color(0, 0, 0, 0.7f);
        for (Vector2 offset : {Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, -1)}) {
            GUI::Label(Rect(r.x + offset.x, r.y + offset.y, r.width, r.height), "Rabbit", style);
        }
        style.normal.textColor = shade;
        GUI::Label(r, "Rabbit", style);
    });
    world.Step();
    const auto drawn = recorder().WithText("Rabbit");
    ASSERT_EQ(drawn.size(), 5u);
    // The first offset, (-1, 1), moves (100, 100) to (99, 101); the fourth, (-1, -1), moves it to
    // (99, 99). The text itself comes last, over its copies.
    EXPECT_EQ(drawn[0].rect, Rect(99, 101, 200, 40));
    EXPECT_EQ(drawn[3].rect, Rect(99, 99, 200, 40));
    EXPECT_EQ(drawn[3].textColor, Color(0, 0, 0, 0.7f));
    EXPECT_EQ(drawn[4].rect, Rect(100, 100, 200, 40));
    EXPECT_EQ(drawn[4].textColor, Color::white);

    draw = false;
    world.Step();
    EXPECT_TRUE(recorder().commands().empty()) << "last frame's draws are not shown again";
    // A frame without draws is still presented, so the count rises to 2.
    EXPECT_EQ(recorder().framesPresented(), 2);
}

TEST_F(GuiTest, SolidBoxesShowTheOnePixelTextureColourAsLastApplied) {
    auto pixel = std::make_shared<Texture2D>(1, 1);
    GUIStyle box;
    box.normal.background = pixel;
    SpawnPainter([&] {
        // Drawn before the tint is set, while the texture below comes after it, so one pixel
        // colour yields two fills: alpha 1 here and 0.5 there.
        GUI::Box(Rect(10, 10, 150, 21), box);
        GUI::color = Color(1, 1, 1, 0.5f);
        GUI::DrawTexture(Rect(12, 12, 73, 17), pixel);
    });

    pixel->SetPixel(0, 0, Color(0.45f, 0.0f, 0.0f, 1.0f));
    pixel->Apply();
    world.Step();
    auto boxes = recorder().OfKind(GuiDrawKind::Box);
    auto textures = recorder().OfKind(GuiDrawKind::Texture);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(textures.size(), 1u);
    ASSERT_TRUE(boxes[0].fill.has_value());
    EXPECT_EQ(*boxes[0].fill, Color(0.45f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(*textures[0].fill, Color(0.45f, 0.0f, 0.0f, 0.5f)) << "tinted by the GUI colour";
    EXPECT_EQ(textures[0].rect, Rect(12, 12, 73, 17));

    pixel->SetPixel(0, 0, Color::green);  // written but not applied
    world.Step();
    // The fill follows the pixels as last applied; SetPixel alone leaves it unchanged until Apply
    // runs.
    EXPECT_EQ(*recorder().OfKind(GuiDrawKind::Box)[0].fill, Color(0.45f, 0.0f, 0.0f, 1.0f));
    pixel->Apply();
    world.Step();
    EXPECT_EQ(*recorder().OfKind(GuiDrawKind::Box)[0].fill, Color::green);
}

TEST_F(GuiTest, TintsStartWhiteEachFrameAndStylesFallBackToTheSkin) {
    int frame = 0;
    SpawnPainter([&frame] {
        if (frame++ == 0) GUI::color = Color::red;  // left set at the end of the first frame
        GUI::Label(Rect(0, 0, 10, 10), "x");
        GUI::Box(Rect(0, 0, 10, 10), "panel");
    });
    world.Step();
    // Within the frame the tint applies to draws made after it was set, so the skin's colour
    // arrives multiplied by red.
    EXPECT_EQ(recorder().WithText("x")[0].textColor, GUI::skin().label.normal.textColor * Color::red);
    world.Step();
    const GuiDrawCommand label = recorder().WithText("x")[0];
    // Nothing put the colour back by hand, so the plain skin colour shows that the tint was reset
    // between the frames.
    EXPECT_EQ(label.textColor, GUI::skin().label.normal.textColor);
    EXPECT_EQ(label.font, GUI::skin().font);
    EXPECT_EQ(label.fontSize, GUI::skin().font->fontSize) << "size 0 means the font's own size";
    const GuiDrawCommand box = recorder().WithText("panel")[0];
    EXPECT_EQ(box.alignment, TextAnchor::UpperCenter);
    EXPECT_EQ(box.texture, GUI::skin().box.normal.background);
}

TEST_F(GuiTest, OverlayPassesFollowTheFrameOrderOfComponents) {
    std::vector<std::string> order;
    SpawnPainter([&] {
        order.push_back("first");
        GUI::Label(Rect(0, 0, 1, 1), "first");
    });
    // Both painters use the same rectangle, so only the text and the order of spawning tell their
    // commands apart.
    Painter* second = SpawnPainter([&] {
        order.push_back("second");
        GUI::Label(Rect(0, 0, 1, 1), "second");
    });
    world.Step();
    ASSERT_EQ(recorder().commands().size(), 2u);
    EXPECT_EQ(recorder().commands()[0].text, "first");
    EXPECT_EQ(recorder().commands()[1].text, "second");

    second->SetEnabled(false);
    world.Step();
    ASSERT_EQ(recorder().commands().size(), 1u);
    // The list gathers passes over both frames while the recorder holds just the latest one.
    // Disabling the second painter therefore adds a single "first" here and leaves one command
    // there.
    EXPECT_THAT(order, ::testing::ElementsAre("first", "second", "first"));
}

// Draws from Update, where nothing would show it.
class WrongPlace : public Component {
protected:
    void Update() override { GUI::Label(Rect(0, 0, 5, 5), "too early"); }
};

TEST_F(GuiTest, DrawingOutsideOnGuiIsDroppedAndReportedOnce) {
    SpawnPainter([] { GUI::Label(Rect(0, 0, 5, 5), "ok"); });
    world.Step();  // the overlay step exists from here on
    world.Spawn("wrong")->AddComponent<WrongPlace>();
    // Three frames make three misplaced calls, so one warning at the end shows that the report is
    // not repeated.
    world.StepFrames(3);
    EXPECT_TRUE(recorder().WithText("too early").empty());
    // The misplaced calls leave the painter's own pass undisturbed.
    EXPECT_EQ(recorder().WithText("ok").size(), 1u);
    int warnings = 0;
    for (const auto& r : world.log().Records()) {
        if (r.message.find("outside OnGUI") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(GuiTest, NullTextureIsLoggedAndNotDrawn) {
    SpawnPainter([] { GUI::DrawTexture(Rect(0, 0, 12, 12), nullptr); });
    world.Step();
    // No command is recorded at all, not even one without a fill; the log entry naming the call is
    // the only trace.
    EXPECT_TRUE(recorder().commands().empty());
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "DrawTexture"));
}

TEST_F(GuiTest, SkinChangesAndTintsDoNotOutliveTheRun) {
    // Skin and tints belong to no single world, so without a registered reset these changes would
    // reach the next run. The label's starting size is 0, which stands for the font's own size.
    GUI::skin().label.fontSize = 40;
    GUI::contentColor = Color::blue;
    StaticReset::RunAll();  // what starting the next World does
    EXPECT_EQ(GUI::skin().label.fontSize, 0);
    EXPECT_EQ(GUI::contentColor, Color::white);
}

}  // namespace
}  // namespace bw
