/*
 * The font atlas tested here grows on demand: measuring a text registers its size and characters,
 * and the atlas is rebuilt when that brings something new. The tests mostly measure first, then
 * ask which glyphs, sizes and faces are held, with generation() telling whether a rebuild took
 * place. Further tests cover the fallback for unreadable font files, the sharing of one file's
 * bytes between sizes, and the reading of the files themselves.
 */
#include "engine/gui/imgui/FontAtlas.h"

#include "engine/core/Debug.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <unistd.h>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::WorldTest;
using ::testing::ElementsAre;

// The atlas needs no window: it is FreeType and ImGui's packer in memory, so these run headless.
class FontAtlasTest : public WorldTest {
protected:
    // One shared instance, so sizes and glyphs stay in it until a reset. The exact size lists and
    // glyph counts below hold only if it starts a test empty.
    FontAtlas& atlas = FontAtlas::Shared();
};

TEST_F(FontAtlasTest, TheDefaultFaceIsNotoSansCjkInBothWeights) {
    atlas.AddSize(16);
    atlas.AddSize(16, nullptr, FontStyle::Bold);
    // AddSize leaves its sizes pending until a build. The tests that call TextSize need no such
    // line, since measuring builds when it has to.
    atlas.Build();
    EXPECT_EQ(atlas.FamilyOf(nullptr, FontStyle::Normal), "Noto Sans CJK SC");
    EXPECT_EQ(atlas.FamilyOf(nullptr, FontStyle::Bold), "Noto Sans CJK SC");
    EXPECT_GT(atlas.TextSize("Victory", 32, nullptr, FontStyle::Bold).x, atlas.TextSize("Victory", 32).x)
        << "the bold weight is wider";
}

TEST_F(FontAtlasTest, EachSizeIsRasterisedAtItsOwnPixelSize) {
    // A CJK ideograph fills the em square, so its advance is the font size exactly when the size is
    // rasterised as itself rather than scaled from another.
    for (int size : {12, 16, 20, 33, 48, 64, 120}) {
        SCOPED_TRACE(size);
        const Vector2 one = atlas.TextSize("\xE8\x83\x9C", size);  // 胜
        EXPECT_FLOAT_EQ(one.x, static_cast<float>(size));
        // Noto Sans CJK's line is its ascent plus descent, 1.448 em.
        EXPECT_NEAR(one.y, 1.448f * static_cast<float>(size), 1.5f);
        // Two ideographs must come to exactly twice the size, so nothing is added between them: at
        // 33 pixels the pair is 66 wide.
        EXPECT_FLOAT_EQ(atlas.TextSize("\xE8\x83\x9C\xE5\x88\xA9", size).x, 2.0f * static_cast<float>(size));
    }
    // Each size was measured with two texts but is listed once, in ascending order.
    EXPECT_THAT(atlas.sizes(), ElementsAre(12, 16, 20, 33, 48, 64, 120));
}

TEST_F(FontAtlasTest, SizeZeroMeansTheFontsOwnSizeAndHugeSizesAreCapped) {
    Font big("Big", "", 40);
    // The font supplies its size and the default face supplies the glyphs, so size 0 measures the
    // same as an explicit 40 without a font.
    EXPECT_EQ(atlas.TextSize("A", 0, &big), atlas.TextSize("A", 40));
    // With no font there is no own size to take, so zero and negative sizes both end at the
    // fallback, while 5000 is cut to the maximum instead of being refused.
    EXPECT_EQ(FontAtlas::EffectiveSize(nullptr, 0), FontAtlas::kFallbackFontSize);
    EXPECT_EQ(FontAtlas::EffectiveSize(nullptr, 5000), FontAtlas::kMaxFontSize);
    EXPECT_EQ(FontAtlas::EffectiveSize(nullptr, -3), FontAtlas::kFallbackFontSize);
}

TEST_F(FontAtlasTest, HoldsOnlyTheGlyphsOfTheTextsItWasGiven) {
    // Measuring is enough to bring in these three characters; no AddGlyphs call is needed.
    atlas.TextSize("\xE8\x83\x9C\xE5\x88\xA9\xEF\xBC\x81", 20);  // 胜利！
    EXPECT_TRUE(atlas.HasGlyph(U'\u80DC', 20));
    EXPECT_TRUE(atlas.HasGlyph(U'\uFF01', 20));
    EXPECT_TRUE(atlas.HasGlyph(U'A', 20)) << "printable ASCII is always there";
    EXPECT_FALSE(atlas.HasGlyph(U'\u52DD', 20)) << "勝 was never asked for";
    EXPECT_FALSE(atlas.HasGlyph(U'\u0416', 20)) << "Ж was never asked for";

    // Registered glyphs reach every size that already exists and every one made later.
    atlas.AddGlyphs(std::u32string_view(U"\u52DD\u0416"));
    // The new size 24 forces the build, and that same build brings the registered glyphs to the
    // existing size 20.
    atlas.TextSize("x", 24);
    EXPECT_TRUE(atlas.HasGlyph(U'\u52DD', 20));
    EXPECT_TRUE(atlas.HasGlyph(U'\u0416', 24));
    // A character met while measuring belongs to that size alone, unlike one given to AddGlyphs.
    EXPECT_FALSE(atlas.HasGlyph(U'\u80DC', 24)) << "胜 was drawn at 20 only";
    // 95 printable ASCII characters, U+FFFD, then the CJK and Cyrillic ones.
    EXPECT_EQ(atlas.GlyphCount(24), 95 + 1 + 2);
}

TEST_F(FontAtlasTest, ReadsTheCharactersOfUtf8TextsOfEveryLength) {
    struct Case {
        const char* utf8;
        char32_t character;
    };
    const Case cases[] = {{"\xC2\xA1", U'\u00A1'},
                          {"\xD0\x96", U'\u0416'},
                          {"\xE8\x83\x9C", U'\u80DC'},
                          {"\xE3\x82\xA2", U'\u30A2'},
                          {"\xEF\xBC\x81", U'\uFF01'}};
    for (const Case& c : cases) atlas.AddGlyphs(c.utf8);
    // An empty text adds no characters, so the ones checked next can only come from the AddGlyphs
    // calls.
    atlas.TextSize("", 20);
    for (const Case& c : cases) EXPECT_TRUE(atlas.HasGlyph(c.character, 20)) << c.utf8;
    const int held = atlas.GlyphCount(20);

    // Broken sequences (a lone continuation, a cut-off character, an overlong slash, a surrogate)
    // bring no characters of their own: they read as U+FFFD, which is always held.
    const uint64_t before = atlas.generation();
    atlas.TextSize("a\x80z \xE8\x83 \xC0\xAF \xED\xA0\x80", 20);
    // The letters and U+FFFD are already held, so broken input causes neither a rebuild nor a new
    // glyph.
    EXPECT_EQ(atlas.generation(), before);
    EXPECT_EQ(atlas.GlyphCount(20), held);
}

TEST_F(FontAtlasTest, BannerSizesHoldOnlyWhatIsDrawnAtThem) {
    atlas.AddGlyphs("\xE5\x8B\x9D\xE5\x88\xA9");  // 勝利
    // This size lies above the prewarm limit, where neither the whole ASCII set nor the registered
    // glyphs are filled in. Only the text's own characters and the question mark are held.
    atlas.TextSize("Victory!", FontAtlas::kPrewarmLimit + 36);
    const int big = FontAtlas::kPrewarmLimit + 36;
    EXPECT_TRUE(atlas.HasGlyph(U'V', big));
    EXPECT_TRUE(atlas.HasGlyph(U'?', big)) << "what a missing character shows as";
    EXPECT_FALSE(atlas.HasGlyph(U'A', big));
    EXPECT_FALSE(atlas.HasGlyph(U'\u52DD', big));
    EXPECT_EQ(atlas.GlyphCount(big), 9) << "V i c t o r y ! and ?";
}

TEST_F(FontAtlasTest, RebuildsOnlyWhenASizeOrAGlyphIsNew) {
    struct Step {
        const char* text;
        int size;
        bool rebuilds;
    };
    // The steps build on each other in this order: the fifth text needs no rebuild only because
    // the fourth already brought its two letters.
    const Step steps[] = {
        {"Victory!", 20, true},                                           // first size
        {"Victory!", 20, false},                                          // nothing new
        {"Tory", 20, false},                                              // ASCII is always held
        {"\xD0\x9F\xD0\xBE\xD0\xB1\xD0\xB5\xD0\xB4\xD0\xB0!", 20, true},  // Победа! brings Cyrillic
        {"\xD0\x9F\xD0\xBE", 20, false},
        {"Victory!", 28, true},  // a new size
        {"", 28, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        SCOPED_TRACE(step.size);
        // Compared for change only, so the test does not depend on how far a rebuild moves the
        // number.
        const uint64_t before = atlas.generation();
        atlas.TextSize(step.text, step.size);
        EXPECT_EQ(atlas.generation() != before, step.rebuilds);
    }
    EXPECT_FALSE(atlas.Build()) << "nothing pending";
}

TEST_F(FontAtlasTest, MeasuresLinesAndWrapsWordsAndCharacters) {
    // An empty text still has the height of one line, which serves as the unit for the checks
    // below.
    const float line = atlas.TextSize("", 20).y;
    EXPECT_GT(line, 0.0f);
    EXPECT_EQ(atlas.TextSize("", 20).x, 0.0f) << "an empty text is one empty line";
    EXPECT_EQ(atlas.TextSize("Win\nLose\nDraw", 20).y, 3.0f * line);
    const float widest =
        std::max({atlas.TextSize("Win", 20).x, atlas.TextSize("Lose", 20).x, atlas.TextSize("Draw", 20).x});
    EXPECT_EQ(atlas.TextSize("Win\nLose\nDraw", 20).x, widest);

    const float twoWords = atlas.TextSize("bear bear", 20).x;
    const Vector2 wrapped = atlas.TextSize("bear bear bear bear bear", 20, nullptr, FontStyle::Normal, twoWords + 1.0f);
    // The limit is one pixel more than two words, so a third cannot fit and five words take three
    // lines. The width is exactly that of two words: the space at a break is not counted.
    EXPECT_EQ(wrapped, Vector2(twoWords, 3.0f * line)) << "bear bear / bear bear / bear";

    // Chinese has no spaces: it wraps between characters. Two 20px characters fit in 50px, three do not.
    const Vector2 cjk = atlas.TextSize("\xE8\x83\x9C\xE5\x88\xA9\xE8\x83\x9C\xE5\x88\xA9\xE8\x83\x9C\xE5\x88\xA9", 20,
                                       nullptr, FontStyle::Normal, 50.0f);
    // Six characters at two to a line make three lines, each 2 * 20 = 40 pixels wide.
    EXPECT_EQ(cjk, Vector2(40.0f, 3.0f * line));
}

TEST_F(FontAtlasTest, AFontFileThatCannotBeReadFallsBackToTheDefaultFace) {
    Font missing("Comic", "/nonexistent/comic.ttf", 16);
    const Vector2 size = atlas.TextSize("Victory!", 30, &missing);
    // The measured size gives no hint of the failure, since it equals that of the default face;
    // the log is where the path and the font's name appear.
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "/nonexistent/comic.ttf"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Comic"));
    EXPECT_EQ(size, atlas.TextSize("Victory!", 30));
    EXPECT_EQ(atlas.FamilyOf(&missing, FontStyle::Normal), "Noto Sans CJK SC");
}

TEST_F(FontAtlasTest, AFontFileOfTheGameDrawsWithItsOwnFace) {
    // Needs this file to be installed. Without it the font would fall back to the default face and
    // the family check would fail.
    Font serif("Serif", "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 16);
    const Vector2 size = atlas.TextSize("Victory!", 30, &serif);
    EXPECT_THAT(atlas.FamilyOf(&serif, FontStyle::Normal), ::testing::StartsWith("Noto Serif CJK"));
    EXPECT_NE(size.x, atlas.TextSize("Victory!", 30).x);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

TEST_F(FontAtlasTest, CharactersItCannotDrawAreReportedOnce) {
    atlas.TextSize("\xE0\xB8\x81", 20);  // ก: Thai is not in Noto Sans CJK
    // The same character at another size must not be reported again.
    atlas.TextSize("\xE0\xB8\x81", 24);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "U+0E01"));
    atlas.TextSize("a\xF0\x9F\x98\x80", 20);  // an emoji, past what 16-bit glyphs hold
    atlas.TextSize("\xF0\x9F\x98\x81", 20);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "U+1F600"));
    // One warning is for the Thai letter. The two emoji share the other, although they are
    // different characters.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 2);
}

TEST_F(FontAtlasTest, EverySizeOfAFaceDrawsFromTheOneCopyOfItsFile) {
    Font serif("Serif", "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 16);
    // Four sizes in three faces make the twelve configurations counted below.
    for (int size : {12, 16, 24, 40}) {
        atlas.AddSize(size);
        atlas.AddSize(size, nullptr, FontStyle::Bold);
        atlas.AddSize(size, &serif);
    }
    ASSERT_TRUE(atlas.Build());
    const ImFontAtlas& imgui = atlas.imgui();
    ASSERT_EQ(imgui.ConfigData.Size, 12);
    std::set<const void*> files;
    for (const ImFontConfig& config : imgui.ConfigData) {
        // A set keeps equal addresses once, so the twelve configurations shrink to as many entries
        // as there are separate copies in memory.
        files.insert(config.FontData);
        EXPECT_FALSE(config.FontDataOwnedByAtlas) << "ImGui must not free the shared bytes";
    }
    EXPECT_EQ(files.size(), 3u) << "one copy per face (regular, bold, serif), not one per size";
    // Built twice over the same bytes, the glyphs still come out.
    atlas.AddSize(52);
    // This build reads the shared bytes a second time, which is why ImGui must not have freed them
    // after the first.
    ASSERT_TRUE(atlas.Build());
    EXPECT_EQ(atlas.TextSize("\xE8\x83\x9C", 52).x, 52.0f);
    EXPECT_EQ(atlas.TextSize("\xE8\x83\x9C", 40, &serif).x, 40.0f);
}

TEST_F(FontAtlasTest, AFontFileIsReadWholeOrNotAtAll) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("bw-font-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The explicit length 6 is needed because the header contains a zero byte, where a plain C
    // string would end. The whole is 6 + 70000 + 3 = 70009 bytes, and the closing "end" shows that
    // the tail was read too.
    const std::string bytes = std::string("OTTO\0\x01", 6) + std::string(70000, 'x') + "end";
    // The temporary stream closes at the end of the statement, so the content is written out
    // before Read opens the file.
    std::ofstream(folder / "font.otf", std::ios::binary) << bytes;
    std::ofstream(folder / "empty.otf", std::ios::binary).flush();
    struct Case {
        std::filesystem::path path;
        bool read;
    };
    const Case cases[] = {
        {folder / "font.otf", true},
        {folder / "empty.otf", false},
        {folder / "missing.otf", false},
        {folder, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const FontBytes read = SystemFonts::Read(c.path.string());
        // An empty file, a missing one and a folder all give null, so a caller needs only one
        // check and never gets an empty buffer.
        ASSERT_EQ(read != nullptr, c.read);
        if (!read) continue;
        ASSERT_EQ(read->size(), bytes.size());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(read->data()), read->size()), bytes);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(FontAtlasTest, ResetForgetsSizesAndRegisteredGlyphs) {
    // Registered rather than measured, because a registered glyph would return with a new size.
    // Its absence after the reset shows that the registration itself is forgotten, not just the
    // built glyphs.
    atlas.AddGlyphs("\xE5\x8B\x9D");
    atlas.TextSize("x", 20);
    ASSERT_TRUE(atlas.HasGlyph(U'\u52DD', 20));
    const uint64_t before = atlas.generation();
    atlas.Reset();
    EXPECT_NE(atlas.generation(), before) << "back ends must upload again";
    EXPECT_TRUE(atlas.sizes().empty());
    atlas.TextSize("x", 20);
    EXPECT_FALSE(atlas.HasGlyph(U'\u52DD', 20));
}

}  // namespace
}  // namespace bw
