/*
 * Checks that UTF-8 text is counted, cut, decoded and repaired by whole characters rather than
 * bytes, and that bad input comes out as valid text.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

TEST(Utf8Text, CountsAndSlicesByCharacterInEveryScript) {
    const struct {
        const char* text;
        size_t characters;
        size_t secondOffset;  // byte offset of the second character
    } cases[] = {
        {"Lion", 4, 1}, {"Лев", 3, 2}, {"狮子", 2, 3}, {"ライオン", 4, 3}, {"León", 4, 1}, {"🦁ok", 3, 4}, {"", 0, 0},
    };
    // An index past the last character gives the byte length, so index 100 suits the whole table
    // and index 1 of the empty string gives 0. The lion emoji fills four bytes, so the second
    // character of its row starts at offset 4.
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Length(c.text), c.characters) << c.text;
        EXPECT_EQ(Utf8::ByteOffset(c.text, 1), c.secondOffset) << c.text;
        EXPECT_TRUE(Utf8::IsValid(c.text)) << c.text;
        EXPECT_EQ(Utf8::ByteOffset(c.text, 100), std::string(c.text).size());
    }
    EXPECT_EQ(Utf8::Prefix("Привет", 3), "При");
    EXPECT_EQ(Utf8::Decode("狮", 0), U'狮');
}

TEST(Utf8Text, EncodesWhatItDecodes) {
    for (char32_t cp : {U'A', U'é', U'Ж', U'中', U'😀', char32_t{0x10FFFF}}) {
        std::string s;
        Utf8::Append(s, cp);
        EXPECT_EQ(Utf8::Decode(s, 0), cp);
        EXPECT_EQ(Utf8::Length(s), 1u);
    }
    std::string bad;
    Utf8::Append(bad, 0xD800);  // a lone surrogate is not a character
    EXPECT_EQ(bad, "\xEF\xBF\xBD");
}

TEST(Utf8Text, RejectsAndReplacesWhatIsNotText) {
    // Dropping bad bytes is not enough: the result has to hold U+FFFD, even where the text merely
    // breaks off inside its last character.
    const char* invalid[] = {"\xff", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ab\xE4\xB8"};
    for (const char* s : invalid) {
        EXPECT_FALSE(Utf8::IsValid(s)) << ::testing::PrintToString(std::string(s));
        const std::string clean = Utf8::Sanitize(s);
        EXPECT_TRUE(Utf8::IsValid(clean));
        EXPECT_NE(clean.find("\xEF\xBF\xBD"), std::string::npos);
    }
    EXPECT_EQ(Utf8::Sanitize("ok"), "ok");
}

}  // namespace
}  // namespace bw
