/*
 * Lays out short strings through the shared font atlas and checks where the lines land, how wide
 * they are and which bytes of the text they cover. Expected positions are computed from the
 * rectangle and from the layout's own line widths and line height, so no glyph metric is written
 * into the tests. Together the tests cover anchoring, rounding to whole pixels, word wrap and a
 * rectangle too narrow for one character.
 */
#include "engine/gui/imgui/FontAtlas.h"
#include "engine/gui/imgui/TextLayout.h"

#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace bw {
namespace {

using test::WorldTest;

class TextLayoutTest : public WorldTest {
protected:
    TextLayout Lay(std::string_view text, const Rect& rect, TextAnchor anchor, bool wrap = false, int size = 24) {
        return FontAtlas::Shared().Layout(text, size, rect, anchor, wrap);
    }
};

struct AnchorCase {
    // The two fractions say how much of the free space goes to the left of a line and above the
    // block.
    TextAnchor anchor;
    float across;  // 0 left, 0.5 centre, 1 right
    float down;    // 0 top, 0.5 middle, 1 bottom
};

TEST_F(TextLayoutTest, TheBlockOfLinesSitsWhereTheAnchorSays) {
    const AnchorCase cases[] = {
        {TextAnchor::UpperLeft, 0, 0},     {TextAnchor::UpperCenter, 0.5f, 0},     {TextAnchor::UpperRight, 1, 0},
        {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 1},     {TextAnchor::LowerCenter, 0.5f, 1},     {TextAnchor::LowerRight, 1, 1},
    };
    // Odd sizes let the free space halve to a fraction, which gives the whole-pixel checks
    // something to round.
    const Rect rect(100, 50, 301, 151);
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const TextLayout layout = Lay("Victory\nDefeat", rect, c.anchor);
        ASSERT_EQ(layout.lines.size(), 2u);
        // A block 60 high anchored to the middle would start at 50 + (151 - 60) * 0.5 = 95.5
        // before rounding.
        const float top = rect.y + (rect.height - layout.size.y) * c.down;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLine& line = layout.lines[i];
            // Lines are aligned by their own width, not the block's, so right-anchored lines share
            // a right edge.
            const float left = rect.x + (rect.width - line.width) * c.across;
            // Half a pixel is the most that rounding to the nearest pixel can add.
            EXPECT_NEAR(line.origin.x, left, 0.5f);
            EXPECT_NEAR(line.origin.y, top + layout.lineHeight * static_cast<float>(i), 0.5f);
            EXPECT_EQ(line.origin.x, std::floor(line.origin.x)) << "whole pixels keep glyphs crisp";
            EXPECT_EQ(line.origin.y, std::floor(line.origin.y));
        }
        EXPECT_EQ(layout.size.y, 2.0f * layout.lineHeight);
    }
}

TEST_F(TextLayoutTest, ARectangleOnePixelOffMovesEveryLineExactlyOnePixel) {
    // The outlined text draws four copies one pixel off; any rounding drift would smear the outline.
    const Rect base(200.5f, 80.5f, 99, 33);
    const TextLayout centre = Lay("Rabbit\nBear", base, TextAnchor::MiddleCenter);
    for (Vector2 offset : {Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, -1)}) {
        const Rect moved(base.x + offset.x, base.y + offset.y, base.width, base.height);
        const TextLayout copy = Lay("Rabbit\nBear", moved, TextAnchor::MiddleCenter);
        ASSERT_EQ(copy.lines.size(), centre.lines.size());
        for (size_t i = 0; i < copy.lines.size(); ++i) {
            EXPECT_EQ(copy.lines[i].origin, centre.lines[i].origin + offset);
        }
    }
    // Moving this rectangle by one pixel brings positions near or across zero. Rounding halves
    // away from zero would turn -0.5 and 0.5 into -1 and 1, a move of two pixels.
    const Rect negative(-40.5f, -10.5f, 41, 21);
    const TextLayout left = Lay("Rabbit", negative, TextAnchor::MiddleCenter);
    const TextLayout right = Lay("Rabbit", Rect(negative.x + 1, negative.y + 1, 41, 21), TextAnchor::MiddleCenter);
    EXPECT_EQ(right.lines[0].origin, left.lines[0].origin + Vector2(1, 1)) << "left of and above the screen too";
}

TEST_F(TextLayoutTest, WrappedLinesFitTheRectangleAndDropTheBlanksAtTheBreak) {
    const std::string text = "Your army is too heavy for this mission";
    const Rect rect(10, 10, 150, 400);
    const TextLayout layout = Lay(text, rect, TextAnchor::UpperLeft, true);
    // Three lines guarantee a middle one with a break on both sides.
    ASSERT_GE(layout.lines.size(), 3u);
    std::string rejoined;
    for (const TextLine& line : layout.lines) {
        // A line holds byte offsets into the text, with end exclusive.
        const std::string shown = text.substr(line.begin, line.end - line.begin);
        EXPECT_LE(line.width, rect.width) << shown;
        EXPECT_NE(shown.front(), ' ') << shown;
        EXPECT_NE(shown.back(), ' ') << shown;
        // One space per join restores the text only if no break split, lost or repeated a word.
        rejoined += (rejoined.empty() ? "" : " ") + shown;
    }
    EXPECT_EQ(rejoined, text) << "every word once, in order";

    const TextLayout unwrapped = Lay(text, rect, TextAnchor::UpperLeft, false);
    EXPECT_EQ(unwrapped.lines.size(), 1u) << "without word wrap the text runs past the edge";
    EXPECT_GT(unwrapped.size.x, rect.width);
}

TEST_F(TextLayoutTest, ACharacterWiderThanTheRectangleStillGetsALine) {
    const TextLayout layout = Lay("\xE8\x83\x9C\xE5\x88\xA9", Rect(0, 0, 5, 100), TextAnchor::UpperLeft, true, 40);
    ASSERT_EQ(layout.lines.size(), 2u);
    // A break inside the character would give one or two bytes here.
    EXPECT_EQ(layout.lines[0].end - layout.lines[0].begin, 3u) << "one whole UTF-8 character per line";
    EXPECT_EQ(layout.lines[1].begin, 3u);
}

}  // namespace
}  // namespace bw
