/*
 * Renders immediate-mode GUI calls into a 480 by 320 offscreen window and judges them by the
 * pixels that come back. SetUp opens the window, hands the ImGui back end to GuiSystem and spawns
 * a Painter; Frame stores a lambda in that Painter, steps the world so that OnGUI runs it, and
 * returns the result as a Picture. Tests count the pixels in or around a rectangle that match a
 * colour, using the background sampled in SetUp, or read the back end's upload counters and the
 * shared FontAtlas. The window has to exist before the back end is created and has to outlive it.
 */
#include "engine/gui/imgui/ImGuiGuiBackend.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/imgui/FontAtlas.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "support/HeadlessWorld.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {
namespace {

// Draws whatever the test hands it, in its OnGUI pass.
class Painter : public Component {
public:
    // Stays set after the frame that used it, until Frame replaces it. Test lambdas capture locals
    // by reference, so stepping the world outside Frame could run one whose locals are gone.
    std::function<void()> paint;

protected:
    void OnGUI() override {
        if (paint) paint();
    }
};

// Whole 0 to 255 channels, so that equality is exact; alpha is left out because the tests compare
// only what shows on screen.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Rounds to the nearest step instead of truncating: 0.2 gives 51, and 0.5 gives 127.5 and so 128.
Rgb ToRgb(Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// The tolerance applies to each channel by itself, not to the sum of the differences, so one
// channel that is too far off is enough to fail.
bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// One frame read back from the window, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Four bytes per pixel, rows packed without padding: At(2, 1) in a 480 wide picture starts at
    // byte (480 + 2) * 4 = 1928. There is no bounds check, so callers keep x and y within the
    // picture.
    Rgb At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // The right and bottom edges are excluded, so a whole-number rectangle holds exactly width
    // times height pixels: x = 40 with width 100 takes columns 40 to 139.
    bool Inside(const Rect& r, int x, int y) const {
        return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    }
    // Walks the whole picture and filters by rectangle, so a rectangle reaching past the frame
    // loses the overhang instead of reading out of range.
    template <class Pred>
    int Count(const Rect& r, Pred pred) const {
        int n = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (Inside(r, x, y) && pred(At(x, y))) ++n;
            }
        }
        return n;
    }
    // The complement of Count: for the same rectangle, each pixel of the picture is seen by
    // exactly one of the two. Tests expect 0 here to prove that nothing spilled over.
    template <class Pred>
    int CountOutside(const Rect& r, Pred pred) const {
        int n = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!Inside(r, x, y) && pred(At(x, y))) ++n;
            }
        }
        return n;
    }
};

// An unset variable and an empty one both fall back to the system's temporary folder.
std::filesystem::path ArtifactPath(const std::string& name) {
    const char* folder = std::getenv("BRAWLWOOD_TEST_ARTIFACTS");
    return std::filesystem::path(folder && *folder ? folder : std::filesystem::temp_directory_path().string()) / name;
}

// The real overlay on the software renderer: an offscreen window, the ImGui back end installed, and
// frames run as the windowed loop runs them (clear, step the world, read back).
class ImGuiOverlayTest : public test::WorldTest {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;

    // The order matters: the back end can't be created without the window's OpenGL context, and
    // the background can be sampled only once the Painter exists. A failed ASSERT leaves SetUp
    // early, and GoogleTest then skips the test body but still runs TearDown.
    void SetUp() override {
        window_ = Window::Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
        ASSERT_NE(window_, nullptr) << "no OpenGL 3.3 context offscreen";
        auto backend = ImGuiGuiBackend::Create();
        ASSERT_NE(backend, nullptr);
        // Taken before the move, which leaves the local unique_ptr empty.
        backend_ = backend.get();
        GuiSystem::Instance().SetBackend(std::move(backend));
        painter_ = world.Spawn("painter")->AddComponent<Painter>();
        // A frame with nothing painted, so any of its pixels is the clear colour; the other checks
        // take this one as their reference.
        background_ = Frame([] {}).At(0, 0);
    }
    void TearDown() override {
        // The back end frees its device objects while their context is still there.
        if (GuiSystem* system = GuiSystem::Find()) system->SetBackend(nullptr);
        window_.reset();
    }

    // Pixels are read before Present because OpenGL leaves the back buffer's contents undefined
    // after a swap.
    Picture Frame(std::function<void()> paint) {
        painter_->paint = std::move(paint);
        window_->BeginFrame();
        world.Step();
        Picture picture{kWidth, kHeight, window_->ReadPixels()};
        window_->Present();
        return picture;
    }
    // Exact on purpose: even a faint anti-aliased edge that shifts a channel by one step counts as
    // drawn.
    bool IsBackground(Rgb c) const { return c == background_; }

    std::unique_ptr<Window> window_;
    // Borrowed: GuiSystem owns the back end from SetBackend on, and the pointer dangles once
    // TearDown has replaced it.
    ImGuiGuiBackend* backend_ = nullptr;
    Painter* painter_ = nullptr;
    Rgb background_;
};

GUIStyle TextStyle(Color colour, int size, TextAnchor anchor = TextAnchor::MiddleCenter) {
    GUIStyle style;
    style.normal.textColor = colour;
    style.fontSize = size;
    style.alignment = anchor;
    return style;
}

// The game's outlined text: four black copies a pixel off diagonally, then the text in its colour.
void OutlinedLabel(const Rect& r, const std::string& text, GUIStyle style) {
    // The style is this function's own copy, so recolouring it doesn't reach the caller. The dark
    // copies have to come first, or they would cover the coloured text.
    const Color colour = style.normal.textColor;
    // Each copy is only 70% opaque, but where two overlap they hide 1 - 0.3 * 0.3 = 91% of what
    // lies beneath.
    style.normal.textColor = Color(0, 0, 0, 0.7f);
    for (Vector2 offset : {Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, -1)}) {
        GUI::Label(Rect(r.x + offset.x, r.y + offset.y, r.width, r.height), text, style);
    }
    style.normal.textColor = colour;
    GUI::Label(r, text, style);
}

// The same word twice: as the UTF-8 bytes handed to the GUI, and as code points so that each
// character's glyph can be looked up. Both have to change together.
struct Script {
    const char* language;
    const char* text;
    std::u32string_view characters;
};

// A hex escape swallows every hex digit that follows it, so a text with a letter from a to f right
// after an escape has to be split into two literals.
const Script kScripts[] = {
    {"Latin", "Victory!", U"Victory!"},
    {"Italian", "Vittoria!", U"Vittoria!"},
    {"Spanish", "\xC2\xA1Victoria!", U"\u00A1Victoria!"},
    {"Chinese", "\xE8\x83\x9C\xE5\x88\xA9\xEF\xBC\x81", U"\u80DC\u5229\uFF01"},
    {"Japanese", "\xE5\x8B\x9D\xE5\x88\xA9\xEF\xBC\x81", U"\u52DD\u5229\uFF01"},
    {"Russian", "\xD0\x9F\xD0\xBE\xD0\xB1\xD0\xB5\xD0\xB4\xD0\xB0!", U"\u041F\u043E\u0431\u0435\u0434\u0430!"},
};

TEST_F(ImGuiOverlayTest, ALabelInEachLanguageColoursItsRectangleAndNothingElse) {
    const Color yellow(1.0f, 0.9f, 0.1f);
    const Rgb ink = ToRgb(yellow);
    const Rect rect(60, 100, 360, 90);
    for (const Script& script : kScripts) {
        SCOPED_TRACE(script.language);
        const Picture picture = Frame([&] { GUI::Label(rect, script.text, TextStyle(yellow, 48)); });
        // The tolerance of 24 takes in solid strokes and leaves out edge pixels blended well
        // towards the background.
        const int inked = picture.Count(rect, [&](Rgb c) { return Near(c, ink, 24); });
        EXPECT_GT(inked, 150) << "the glyphs' solid strokes";
        EXPECT_EQ(picture.CountOutside(rect, [&](Rgb c) { return !IsBackground(c); }), 0);
        for (char32_t c : script.characters) {
            EXPECT_TRUE(FontAtlas::Shared().HasGlyph(c, 48)) << "U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
    // Checked once after the loop, so a warning from any of the languages fails the test.
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
}

TEST_F(ImGuiOverlayTest, ABoxWithAOnePixelTextureFillsItsRectangleExactly) {
    struct Case {
        const char* what;
        Color tint;
    };
    const Case cases[] = {
        {"untinted", Color::white}, {"half transparent", Color(1, 1, 1, 0.5f)}, {"tinted green", Color(0, 1, 0, 1)}};
    const Color pink(0.9f, 0.2f, 0.6f);
    GUIStyle style;
    style.normal.background = Texture2D::Solid(pink);
    const Rect rect(40, 30, 100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture picture = Frame([&] {
            GUI::color = c.tint;
            GUI::Box(rect, style);
        });
        // The expected colour is worked out as ordinary alpha blending: tint times texture, then
        // mixed with the background by the resulting alpha. The green tint keeps only pink's 0.2
        // of green, which is (0, 51, 0); the half transparent one lands midway between pink and
        // the background.
        const Color shown = pink * c.tint;
        const Color bg(background_.r / 255.0f, background_.g / 255.0f, background_.b / 255.0f);
        const Rgb expected = ToRgb(Color::Lerp(bg, Color(shown.r, shown.g, shown.b), shown.a));
        // The count has to equal the full area, so a single missing or off-colour pixel along an
        // edge fails.
        EXPECT_EQ(picture.Count(rect, [&](Rgb p) { return Near(p, expected, 2); }), 100 * 50);
        EXPECT_EQ(picture.CountOutside(rect, [&](Rgb p) { return !IsBackground(p); }), 0);
    }
}

TEST_F(ImGuiOverlayTest, TexturesShowUprightAndFitTheirRectanglesAsTheScaleModeSays) {
    const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), white(1, 1, 1);
    // Rows count up from the bottom: (0, 0) is the bottom left pixel.
    auto quad = std::make_shared<Texture2D>(2, 2);
    // Point filtering keeps each texel a flat block; with blending between texels the probes
    // couldn't be held to a tolerance of 1.
    quad->filterMode = FilterMode::Point;
    // Red and green form the bottom row, blue and white the top one. Picture rows count from the
    // top, so the probe at y = 80 expects blue and white, and an upside-down texture would swap
    // them with red and green.
    quad->SetPixels({red, green, blue, white});
    quad->Apply();
    auto wide = std::make_shared<Texture2D>(4, 1);
    wide->filterMode = FilterMode::Point;
    wide->SetPixels({red, green, blue, white});
    wide->Apply();
    const Rect rect(100, 60, 80, 80);

    struct Probe {
        int x, y;
        Color expected;  // alpha 0: the background
    };
    struct Case {
        const char* what;
        std::shared_ptr<Texture2D> texture;
        ScaleMode mode;
        std::vector<Probe> probes;
    };
    const Color none(0, 0, 0, 0);
    // The fitted strip covers rows 90 to 109 in blocks 20 pixels wide, so the probes at 88 and 111
    // sit just outside it and those at 91 and 109 just inside. Cropped, the texture scales to 320
    // by 80 and each texel is 80 wide; the middle 80 pixels show half of green and half of blue,
    // meeting at x = 140.
    const Case cases[] = {
        {"stretched",
         quad,
         ScaleMode::StretchToFill,
         {{120, 80, blue}, {160, 80, white}, {120, 120, red}, {160, 120, green}}},
        // 4:1 into a square: an 80 by 20 strip across the middle.
        {"fitted",
         wide,
         ScaleMode::ScaleToFit,
         {{140, 65, none},
          {140, 88, none},
          {110, 91, red},
          {130, 100, green},
          {150, 100, blue},
          {170, 109, white},
          {140, 111, none},
          {140, 135, none}}},
        // 4:1 filling a square: only the middle quarter, half green and half blue.
        {"cropped",
         wide,
         ScaleMode::ScaleAndCrop,
         {{110, 65, green}, {135, 135, green}, {145, 65, blue}, {175, 135, blue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture picture = Frame([&] { GUI::DrawTexture(rect, c.texture, c.mode); });
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            if (p.expected.a == 0) {
                EXPECT_TRUE(IsBackground(picture.At(p.x, p.y)));
            } else {
                EXPECT_TRUE(Near(picture.At(p.x, p.y), ToRgb(p.expected), 1));
            }
        }
        EXPECT_EQ(picture.CountOutside(rect, [&](Rgb p) { return !IsBackground(p); }), 0);
    }
}

TEST_F(ImGuiOverlayTest, ATextureIsUploadedOnceAndAgainOnlyAfterApply) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixels(std::vector<Color>(4, Color(1, 0, 0)));
    texture->Apply();
    const Rect rect(10, 10, 40, 40);
    const auto paint = [&] { GUI::DrawTexture(rect, texture); };

    for (int i = 0; i < 3; ++i) Frame(paint);
    EXPECT_EQ(backend_->textures().uploads(), 1);

    // Changes only the pixels held by the Texture2D; the next frame must still show the old red
    // from the device.
    texture->SetPixels(std::vector<Color>(4, Color(0, 0, 1)));
    EXPECT_EQ(Frame(paint).At(30, 30), ToRgb(Color(1, 0, 0))) << "written but not applied";
    EXPECT_EQ(backend_->textures().uploads(), 1);

    texture->Apply();
    EXPECT_EQ(Frame(paint).At(30, 30), ToRgb(Color(0, 0, 1)));
    EXPECT_EQ(backend_->textures().uploads(), 2);

    // Once nobody draws or holds the texture its device copy goes.
    auto other = Texture2D::Solid(Color::white, 2, 2);
    // The paint lambda holds the pointer by reference, so this reset drops the last owner here.
    // The check comes after two frames without the texture, which lets the release take until the
    // second; the one entry left is the other texture.
    texture.reset();
    Frame([&] { GUI::DrawTexture(rect, other); });
    Frame([&] { GUI::DrawTexture(rect, other); });
    EXPECT_EQ(backend_->textures().size(), 1u);
}

TEST_F(ImGuiOverlayTest, TheAtlasGoesUpAgainOnlyWhenTextBringsSomethingNew) {
    const GUIStyle style = TextStyle(Color::white, 30);
    const Rect rect(0, 0, 400, 60);
    struct Step {
        const char* text;
        int size;
        bool uploads;
    };
    // The steps build on each other and can't be reordered. "Defeat" brings letters that
    // "Victory!" lacks and still needs no upload, while the Chinese characters and the new size 22
    // each do.
    const Step steps[] = {
        {"Victory!", 30, true}, {"Victory!", 30, false}, {"Defeat", 30, false}, {"\xE8\x83\x9C\xE5\x88\xA9", 30, true},
        {"Victory!", 22, true}, {"Victory!", 22, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        GUIStyle sized = style;
        sized.fontSize = step.size;
        const int before = backend_->atlasUploads();
        Frame([&] { GUI::Label(rect, step.text, sized); });
        // Only asks whether the counter moved, so a frame that uploads more than once also passes.
        EXPECT_EQ(backend_->atlasUploads() != before, step.uploads);
    }
}

TEST_F(ImGuiOverlayTest, TheAtlasLivesOnTheDeviceAloneAndAsOneChannel) {
    const Rect rect(20, 20, 440, 120);
    const Color cyan(0.1f, 0.9f, 0.95f);
    const ImFontAtlas& atlas = FontAtlas::Shared().imgui();
    for (int size : {18, 40, 64}) {
        SCOPED_TRACE(size);
        const int before = backend_->atlasUploads();
        const Picture picture = Frame([&] { GUI::Label(rect, "Victory \xE8\x83\x9C", TextStyle(cyan, size)); });
        ASSERT_NE(backend_->atlasUploads(), before) << "a new size goes up";
        EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr) << "the CPU copy is freed once uploaded";
        EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);
        GLint format = 0;
        // The level query reads whichever texture is bound, so the atlas has to be bound first.
        glBindTexture(GL_TEXTURE_2D, backend_->atlasTexture());
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        EXPECT_EQ(format, GL_R8);
        EXPECT_EQ(reinterpret_cast<intptr_t>(atlas.TexID), static_cast<intptr_t>(backend_->atlasTexture()));
        // Read back through the swizzle, the glyphs still draw in the label's own colour.
        EXPECT_GT(picture.Count(rect, [&](Rgb c) { return Near(c, ToRgb(cyan), 24); }), 40);
    }
}

TEST_F(ImGuiOverlayTest, OutlinedTextIsRingedInBlack) {
    const Color white = Color::white;
    const Rgb ink = ToRgb(white);
    const Rect rect(40, 40, 400, 100);
    const auto dark = [](Rgb c) { return c.r < 45 && c.g < 45 && c.b < 45; };
    struct Case {
        const char* what;
        bool outlined;
    };
    for (const Case c : {Case{"outlined", true}, Case{"plain", false}}) {
        SCOPED_TRACE(c.what);
        const Picture picture = Frame([&] {
            if (c.outlined) {
                OutlinedLabel(rect, "Rabbit \xE5\x85\x94", TextStyle(white, 40));
            } else {
                GUI::Label(rect, "Rabbit \xE5\x85\x94", TextStyle(white, 40));
            }
        });
        // A solid glyph pixel touching the bare background means the ring has a gap there.
        int inked = 0, exposed = 0;
        // The outermost pixels are skipped so that the 3 by 3 neighbourhood below never leaves the
        // picture.
        for (int y = 1; y + 1 < kHeight; ++y) {
            for (int x = 1; x + 1 < kWidth; ++x) {
                if (!Near(picture.At(x, y), ink, 40)) continue;
                ++inked;
                bool bare = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) bare = bare || IsBackground(picture.At(x + dx, y + dy));
                }
                if (bare) ++exposed;
            }
        }
        EXPECT_GT(inked, 150);
        if (c.outlined) {
            EXPECT_EQ(exposed, 0);
            EXPECT_GT(picture.Count(rect, dark), inked / 4);
        } else {
            // The plain label is the control: its strokes do touch the background, which proves
            // that the zero above comes from the ring. Its count of dark pixels can be zero only
            // while the background itself isn't that dark.
            EXPECT_GT(exposed, inked / 10);
            EXPECT_EQ(picture.Count(rect, dark), 0);
        }
    }
}

TEST_F(ImGuiOverlayTest, WordWrappedTextStaysInsideItsColumn) {
    const Rect column(150, 20, 180, 280);
    GUIStyle style = TextStyle(Color(0.2f, 1.0f, 0.3f), 22, TextAnchor::UpperCenter);
    style.wordWrap = true;
    const Picture picture = Frame(
        [&] { GUI::Label(column, "Your army is too heavy for this mission. Remove an animal and try again.", style); });
    EXPECT_EQ(picture.CountOutside(column, [&](Rgb p) { return !IsBackground(p); }), 0);
    // Ink on at least four separate rows of text.
    const int line = static_cast<int>(FontAtlas::Shared().TextSize("", 22).y);
    int rowsWithInk = 0;
    // Cuts the column into bands one text line high, from its top at 20 to its bottom at 300,
    // ignoring a partial last band. The upper anchor starts the text at the top of the column, in
    // step with the bands.
    for (int top = 20; top + line <= 300; top += line) {
        if (picture.Count(Rect(150, static_cast<float>(top), 180, static_cast<float>(line)),
                          [&](Rgb p) { return !IsBackground(p); }) > 0) {
            ++rowsWithInk;
        }
    }
    EXPECT_GE(rowsWithInk, 4);
}

// The picture to look at: every language, outlined text, a box and a picture, as the game would draw.
TEST_F(ImGuiOverlayTest, WritesAPictureOfEveryKindOfDrawing) {
    const Color colours[] = {Color(1, 0.9f, 0.1f), Color(0.3f, 1, 0.4f), Color(1, 0.5f, 0.2f),
                             Color(1, 0.3f, 0.3f), Color(0.9f, 0.5f, 1), Color(0.4f, 0.9f, 1)};
    GUIStyle panel;
    panel.normal.background = Texture2D::Solid(Color(0.1f, 0.1f, 0.1f, 0.6f));
    const Picture picture = Frame([&] {
        GUI::Box(Rect(8, 8, 464, 236), panel);
        // Six is the length of both kScripts and colours, so a new language needs a colour and a
        // new count. Rows start 38 apart, from 12 to 202, and the last ends at 238, inside the
        // panel's bottom edge at 244.
        for (int i = 0; i < 6; ++i) {
            const float y = 12.0f + 38.0f * static_cast<float>(i);
            GUI::Label(Rect(16, y, 220, 36), kScripts[i].text, TextStyle(colours[i], 24, TextAnchor::MiddleLeft));
            GUI::Label(Rect(240, y, 220, 36), kScripts[i].text, TextStyle(colours[i], 14, TextAnchor::MiddleRight));
        }
        OutlinedLabel(Rect(0, 250, kWidth, 60), "Victory! \xE8\x83\x9C\xE5\x88\xA9\xEF\xBC\x81",
                      TextStyle(Color(1, 0.85f, 0.2f), 40));
    });
    const std::filesystem::path path = ArtifactPath("gui_text.png");
    // Has to be an ASSERT: file_size throws when the file doesn't exist.
    ASSERT_TRUE(WritePng(path.string(), picture.width, picture.height, picture.rgba)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // An exact list: 14, 24 and 40 come from the labels above, while 16 is present without any of
    // them asking for it. Another label size in this test has to be added here.
    EXPECT_EQ(FontAtlas::Shared().sizes(), (std::vector<int>{14, 16, 24, 40}));
}

// Uses plain TEST so that the fixture opens no window; creation then has to return null and log
// the reason.
TEST(ImGuiOverlayWithoutContext, IsNotMadeAndSaysWhy) {
    test::HeadlessWorld world;
    EXPECT_EQ(ImGuiGuiBackend::Create(), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "OpenGL context"));
}

}  // namespace
}  // namespace bw
