// The one font atlas the overlay (and the UI) draws text from: every face at every size the game uses,
// each rasterised by FreeType at exactly that pixel size, holding only the glyphs of the game's texts.
// Sizes and glyphs are collected as texts are drawn or measured; the atlas is rebuilt when one is new.
// The game feeds its text tables through AddGlyphs at start-up so drawing rarely has to rebuild.
#pragma once

#include "engine/gui/imgui/SystemFonts.h"
#include "engine/gui/imgui/TextLayout.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Font.h"
#include "engine/ui/TextAnchor.h"

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace bw {

class FontAtlas {
public:
    // Registered glyphs are rasterised at every size up to this; larger (banner) sizes hold only what
    // is drawn at them, so a big size does not cost every character of every language.
    static constexpr int kPrewarmLimit = 64;
    static constexpr int kMaxFontSize = 300;
    // What a font size of 0 means when the font names none.
    static constexpr int kFallbackFontSize = 16;

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The atlas the overlay and the UI share; emptied between tests.
    static FontAtlas& Shared();

    // Glyphs the game will draw (its text tables), kept at every size up to kPrewarmLimit.
    void AddGlyphs(std::u32string_view glyphs);
    void AddGlyphs(std::string_view utf8);
    // Rasterises a size before it is first drawn, so its first frame does not stall.
    void AddSize(int fontSize, const Font* font = nullptr, FontStyle style = FontStyle::Normal);

    // Width of the widest line and height of all lines of a text ('\n' breaks lines; a positive
    // wrapWidth wraps them as a word-wrapping label of that width would). An empty text is one line.
    Vector2 TextSize(std::string_view utf8, int fontSize, const Font* font = nullptr,
                     FontStyle style = FontStyle::Normal, float wrapWidth = 0.0f);
    // The lines of a label as the overlay draws them.
    TextLayout Layout(std::string_view utf8, int fontSize, const Rect& rect, TextAnchor anchor, bool wordWrap,
                      const Font* font = nullptr, FontStyle style = FontStyle::Normal);

    // Notes a text about to be drawn; the next Build rasterises whatever it brought that is new.
    void Require(std::string_view utf8, const Font* font, int fontSize, FontStyle style);
    // Rasterises what was noted since the last build; true when the atlas changed, so its texture
    // must be uploaded again. Cheap when nothing is new.
    bool Build();
    // The rasterised font of a face and size, once Required and Built; otherwise null.
    const ImFont* Find(const Font* font, int fontSize, FontStyle style) const;

    bool HasGlyph(char32_t glyph, int fontSize, const Font* font = nullptr, FontStyle style = FontStyle::Normal) const;
    int GlyphCount(int fontSize, const Font* font = nullptr, FontStyle style = FontStyle::Normal) const;
    // The family of the face a font and style draw with ("Noto Sans CJK SC"), once Required.
    std::string FamilyOf(const Font* font, FontStyle style) const;
    // Every size held, in ascending order.
    std::vector<int> sizes() const;
    // Counts rebuilds; a back end uploads the texture again when it moves.
    uint64_t generation() const { return generation_; }
    int textureWidth() const;
    int textureHeight() const;
    ImFontAtlas& imgui() { return *atlas_; }

    // Back to an empty atlas with no sizes, no registered glyphs and nothing reported.
    void Reset();

    // The size actually rasterised for a request: 0 is the font's own size, then clamped to a size
    // the atlas can hold.
    static int EffectiveSize(const Font* font, int fontSize);

private:
    struct Face {
        FontFile file;
        bool builtin = false;  // ImGui's own Latin font, when no font file can be found
        unsigned builderFlags = 0;
    };
    struct Entry {
        int face = 0;
        int size = 0;
        std::bitset<0x10000> glyphs;  // drawn or measured at this size
        std::vector<unsigned short> ranges;
        ImFont* font = nullptr;
    };
    using FaceKey = std::tuple<std::string, bool, bool>;  // file ("" for the default), bold, italic

    static FaceKey KeyOf(const Font* font, FontStyle style);
    int FaceFor(const Font* font, FontStyle style);
    int DefaultFace(bool bold, bool italic);
    Entry& EntryFor(const Font* font, int size, FontStyle style);
    const Entry* FindEntry(const Font* font, int size, FontStyle style) const;
    bool Holds(const Entry& entry, char32_t glyph) const;
    void Note(Entry& entry, std::u32string_view glyphs);
    void BuildRanges(Entry& entry) const;
    bool AddFonts();
    void ReportMissingGlyphs();

    std::unique_ptr<ImFontAtlas> atlas_;
    std::vector<Face> faces_;
    std::map<FaceKey, int> faceByKey_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::map<std::pair<int, int>, size_t> entryByKey_;  // (face, size)
    std::bitset<0x10000> registered_;
    std::bitset<0x10000> reportedMissing_;
    bool reportedWide_ = false;
    bool reportedNoFont_ = false;
    bool dirty_ = false;
    uint64_t generation_ = 0;
};

}  // namespace bw
