/*
 * Pins down the float RGBA colour type: constants, byte conversion, arithmetic, interpolation,
 * grayscale and text form. Computed colours go through mathtest::ExpectNear, which compares r, g,
 * b and a one by one within 1e-4, while values that must come back exactly use EXPECT_EQ.
 */
#include "engine/math/Color.h"

#include "MathTestHelpers.h"

#include <gtest/gtest.h>

namespace bw {

namespace {

using mathtest::ExpectNear;

TEST(Color, ConstantsAreUnitys) {
    ExpectNear(Color::white, {1.0F, 1.0F, 1.0F, 1.0F});
    ExpectNear(Color::black, {0.0F, 0.0F, 0.0F, 1.0F});
    ExpectNear(Color::red, {1.0F, 0.0F, 0.0F, 1.0F});
    ExpectNear(Color::green, {0.0F, 1.0F, 0.0F, 1.0F});
    ExpectNear(Color::blue, {0.0F, 0.0F, 1.0F, 1.0F});
    // This yellow is not (1, 1, 0): its green is 235/255 and its blue is 4/255.
    ExpectNear(Color::yellow, {1.0F, 0.92156863F, 0.015686275F, 1.0F});
    ExpectNear(Color::cyan, {0.0F, 1.0F, 1.0F, 1.0F});
    ExpectNear(Color::magenta, {1.0F, 0.0F, 1.0F, 1.0F});
    ExpectNear(Color::gray, {0.5F, 0.5F, 0.5F, 1.0F});
    EXPECT_TRUE(Color::grey == Color::gray);
    ExpectNear(Color::clear, {0.0F, 0.0F, 0.0F, 0.0F});
    static_assert(Color::red.r == 1.0F);
}

TEST(Color, AlphaDefaultsToOpaque) {
    EXPECT_EQ(Color(0.2F, 0.4F, 0.6F).a, 1.0F);
    EXPECT_EQ(Color().a, 1.0F);
    EXPECT_EQ(Color(0.2F, 0.4F, 0.6F, 0.5F).a, 0.5F);
}

TEST(Color, FromRGBA8) {
    // Bytes are divided by 255, so 51 becomes 0.2, and the omitted alpha becomes 1.
    ExpectNear(Color::FromRGBA8(255, 0, 51), {1.0F, 0.0F, 0.2F, 1.0F});
    ExpectNear(Color::FromRGBA8(0, 128, 255, 0), {0.0F, 128.0F / 255.0F, 1.0F, 0.0F});
}

TEST(Color, Operators) {
    const Color c{0.2F, 0.4F, 0.6F, 0.8F};
    ExpectNear(c * 0.5F, {0.1F, 0.2F, 0.3F, 0.4F});  // alpha scales too
    ExpectNear(0.5F * c, {0.1F, 0.2F, 0.3F, 0.4F});
    ExpectNear(c * Color{0.5F, 1.0F, 0.0F, 0.5F}, {0.1F, 0.4F, 0.0F, 0.4F});
    // Sums are not clamped to 1: blue reaches 1.2 and alpha 1.6.
    ExpectNear(c + c, {0.4F, 0.8F, 1.2F, 1.6F});
    ExpectNear(c - Color{0.1F, 0.1F, 0.1F, 0.1F}, {0.1F, 0.3F, 0.5F, 0.7F});
    ExpectNear(c / 2.0F, {0.1F, 0.2F, 0.3F, 0.4F});
    // The == operator has a small tolerance: 1e-6 apart is equal, 0.01 apart is not.
    EXPECT_TRUE(c == Color(0.200001F, 0.4F, 0.6F, 0.8F));
    EXPECT_TRUE(c != Color(0.21F, 0.4F, 0.6F, 0.8F));
    EXPECT_EQ(c[2], 0.6F);
}

TEST(Color, LerpIsClamped) {
    ExpectNear(Color::Lerp(Color::black, Color::white, 0.5F), {0.5F, 0.5F, 0.5F, 1.0F});
    ExpectNear(Color::Lerp(Color::clear, Color::red, 0.25F), {0.25F, 0.0F, 0.0F, 0.25F});
    ExpectNear(Color::Lerp(Color::black, Color::white, 2.0F), Color::white);
    // Unclamped, t = 2 doubles the step from 0 to 0.5 and lands on 1; alpha is 1 at both ends and
    // stays there.
    ExpectNear(Color::LerpUnclamped(Color::black, Color::gray, 2.0F), Color::white);
}

TEST(Color, GrayscaleAndPrinting) {
    EXPECT_NEAR(Color::white.grayscale(), 1.0F, 1e-5F);
    EXPECT_NEAR(Color::red.grayscale(), 0.299F, 1e-5F);
    EXPECT_EQ(Color(0.2F, 0.9F, 0.1F).maxColorComponent(), 0.9F);
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

}  // namespace

}  // namespace bw
