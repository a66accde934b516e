// Every character of every text table must be drawable with the font the game ships with, or the
// player sees empty boxes.
#include "game/localization/Language.h"
#include "game/localization/LanguageTable.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bw {
namespace {

#ifndef BW_GAME_FONT
// Used only when the build defines no font path of its own. A .ttc file is a collection of several
// faces, which is why the test below loops over face indices.
#define BW_GAME_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
#endif

// Decodes UTF-8; each byte of an invalid sequence comes out as U+FFFD.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: none below 0x80, one for 0xC0 to 0xDF, two
        // for 0xE0 to 0xEF, three for 0xF0 to 0xF7. A stray continuation byte or anything from
        // 0xF8 up gives -1.
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // The last promised byte must still lie inside the text. A negative count fails the first
        // test, so it never reaches the cast to size_t.
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            valid = (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0xC0) == 0x80;
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Steps over one byte only, so the bytes after a broken lead are judged afresh and a
            // valid character among them is still found.
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes. Each of those then adds six bits. For the bytes C3 AD, 3 shifted
        // by six is 0xC0, and with 0x2D that makes U+00ED.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Every text of a language, named for the failure message.
std::vector<std::pair<std::string, std::string_view>> TextsOf(const LanguageTable& t) {
    // The label is an owned string, but the text is only a view, so the characters it points to
    // must outlive this list.
    std::vector<std::pair<std::string, std::string_view>> texts;
    // Labels each row by its name, or by its number where the names run out. The kill verbs pass
    // no names and so appear as "kill_verbs/0" and onwards.
    const auto add = [&](std::string_view table, std::span<const std::string_view> names,
                         std::span<const std::string_view> rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            texts.emplace_back(
                std::string(table) + "/" + (i < names.size() ? std::string(names[i]) : std::to_string(i)), rows[i]);
        }
    };
    add("keys", LanguageTable::KeyNames(), t.keys);
    add("labels", LanguageTable::LabelNames(), t.labels);
    add("species", LanguageTable::SpeciesNames(), t.species);
    add("elements", LanguageTable::ElementNames(), t.elements);
    add("formations", LanguageTable::FormationNames(), t.formations);
    add("formats", LanguageTable::FormatNames(), t.formats);
    add("kill_verbs", {}, t.killVerbs);
    // These two fallback texts belong to Language and not to a table, yet players can see them, so
    // they are checked along with each language.
    texts.emplace_back("fixed/unknown animal", Language::unknownAnimalText);
    texts.emplace_back("fixed/wrong element", Language::wrongElementText);
    return texts;
}

// Owns one FreeType face for the length of a scope. It must be destroyed before its library,
// because FT_Done_FreeType also releases the faces still open.
class FontFace {
public:
    FontFace(FT_Library library, const char* path, FT_Long index) {
        error_ = FT_New_Face(library, path, index, &face_);
    }
    ~FontFace() {
        if (face_) FT_Done_Face(face_);
    }
    // A copy would hold the same handle and release it a second time.
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    FT_Face get() const { return error_ == 0 ? face_ : nullptr; }

private:
    FT_Face face_ = nullptr;
    FT_Error error_ = 0;
};

TEST(GlyphCoverage, TheGameFontDrawsEveryCharacterOfEveryLanguage) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    // Declared before every face, so it is destroyed after them, also when an ASSERT leaves the
    // test early.
    struct LibraryGuard {
        FT_Library l;
        ~LibraryGuard() { FT_Done_FreeType(l); }
    } guard{library};

    // Opened to learn how many faces the collection holds; the loop then opens each one by its
    // index, face 0 included.
    FontFace first(library, BW_GAME_FONT, 0);
    ASSERT_NE(first.get(), nullptr) << "cannot open the game font " << BW_GAME_FONT
                                    << " (Debian package fonts-noto-cjk)";
    const FT_Long faceCount = first.get()->num_faces;
    ASSERT_GT(faceCount, 0);

    // Each language is shown in whichever face of the collection the interface picks, so every face
    // must cover every table.
    for (FT_Long index = 0; index < faceCount; ++index) {
        FontFace face(library, BW_GAME_FONT, index);
        ASSERT_NE(face.get(), nullptr) << "face " << index;
        const std::string faceName = std::string(face.get()->family_name ? face.get()->family_name : "?");
        size_t checked = 0;
        for (const auto& table : LanguageTable::All()) {
            // Keeps one entry for each missing character, so a character absent from the face is
            // reported once per language and not at every use.
            std::map<char32_t, std::string> missing;  // first text that needs it
            for (const auto& [where, text] : TextsOf(table)) {
                for (const char32_t cp : CodePoints(text)) {
                    // A line break moves the text on and needs no glyph.
                    if (cp == U'\n') continue;
                    ++checked;
                    // FreeType returns index 0 when the face has no glyph for the character.
                    if (FT_Get_Char_Index(face.get(), cp) == 0 && !missing.count(cp)) missing[cp] = where;
                }
            }
            for (const auto& [cp, where] : missing) {
                ADD_FAILURE() << faceName << ": " << table.name << " " << where << " needs U+" << std::hex
                              << std::uppercase << static_cast<uint32_t>(cp) << ", which the font lacks";
            }
        }
        // Empty tables would pass the loops above without a single lookup. The count is per face
        // and takes repeated characters each time.
        EXPECT_GT(checked, 10000u) << "the tables were not read";
    }
}

// Covers one, two and three byte characters. In the last case E6 promises two more bytes but one
// is left, so it becomes U+FFFD, and the lone continuation byte 97 becomes another.
TEST(GlyphCoverage, DecodingSeesMultiByteCharacters) {
    EXPECT_EQ(CodePoints("a"), std::vector<char32_t>{U'a'});
    EXPECT_EQ(CodePoints("Día"), (std::vector<char32_t>{U'D', U'\u00ED', U'a'}));
    EXPECT_EQ(CodePoints("日本"), (std::vector<char32_t>{U'\u65E5', U'\u672C'}));
    EXPECT_EQ(CodePoints("Ёж"), (std::vector<char32_t>{U'\u0401', U'\u0436'}));
    EXPECT_EQ(CodePoints("\xE6\x97"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));  // cut short
}

}  // namespace
}  // namespace bw
