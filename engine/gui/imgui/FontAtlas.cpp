/*
 * Turns requests for text in some font, size and style into rasterised ImGui fonts. A request is
 * resolved to a face (a font file plus bold and slant flags), then to an entry, which is that face
 * at one pixel size with the glyphs it needs. Anything new only sets dirty_; Build then rebuilds
 * the whole atlas from the entries. The order is therefore Require, Build, Find, and Layout runs
 * all three. A rebuild destroys the earlier ImFont objects, so pointers from Find must be fetched
 * again afterwards.
 */
#include "engine/gui/imgui/FontAtlas.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <malloc.h>

#include <algorithm>
#include <type_traits>

namespace bw {

static_assert(std::is_same_v<ImWchar, unsigned short>, "the atlas keeps 16-bit glyph ranges");

namespace {
constexpr char32_t kLastGlyph = 0xFFFF;  // ImGui here is built with 16-bit characters

std::unique_ptr<FontAtlas>& SharedSlot() {
    static std::unique_ptr<FontAtlas> atlas;
    return atlas;
}

// The shared atlas is emptied in place, not destroyed, so references handed out by Shared stay
// valid across a reset.
const bool g_reset = StaticReset::Register("FontAtlas", [] {
    if (auto& atlas = SharedSlot()) atlas->Reset();
});

// The code points of a text; a malformed or truncated sequence reads as one U+FFFD per byte, as ImGui
// draws it.
std::u32string CodePoints(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80u) {
            length = 1, cp = lead;
        } else if ((lead & 0xE0u) == 0xC0u) {
            length = 2, cp = lead & 0x1Fu, minimum = 0x80;
        } else if ((lead & 0xF0u) == 0xE0u) {
            length = 3, cp = lead & 0x0Fu, minimum = 0x800;
        } else if ((lead & 0xF8u) == 0xF0u) {
            length = 4, cp = lead & 0x07u, minimum = 0x10000;
        }
        // A stray continuation byte matches no lead pattern, keeps length 0 and fails here; a
        // sequence cut off by the end of the text fails before its missing bytes are read. For the
        // bytes C3 A9, length is 2 and cp starts at 3, then becomes (3 << 6) | 0x29 = 0xE9.
        bool ok = length > 0 && i + length <= text.size();
        for (size_t k = 1; ok && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            ok = (byte & 0xC0u) == 0x80u;
            cp = (cp << 6) | (byte & 0x3Fu);
        }
        // Overlong forms, surrogates and values past Unicode are not characters.
        ok = ok && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        // After a failure only the lead byte is skipped, so decoding picks up again at the next
        // byte. The overlong pair C0 80 gives cp 0, below the minimum 0x80, and comes out as two
        // U+FFFD.
        out.push_back(ok ? cp : kReplacement);
        i += ok ? length : 1;
    }
    return out;
}

// Leaves out the control characters below 0x20 and from 0x7F to 0x9F. Line breaks in a text
// therefore neither trigger a rebuild nor get reported as missing.
bool IsDrawable(char32_t c) { return c >= 0x20 && !(c >= 0x7F && c < 0xA0); }

bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }
bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }

// The starting content of registered_: printable ASCII, 0x20 to 0x7E, so that plain Latin text at
// a size already built, up to kPrewarmLimit, needs no rebuild.
std::bitset<0x10000> BasicGlyphs() {
    std::bitset<0x10000> glyphs;
    for (char32_t c = 0x20; c < 0x7F; ++c) glyphs.set(c);
    glyphs.set(0xFFFD);  // what malformed text decodes to
    return glyphs;
}

// ImGui's FreeType builder asks FreeType for the nominal size (the em square) when this flag is set,
// instead of ascent plus descent. The em is what the game's font sizes mean: a CJK character at size
// 20 is 20 pixels wide. The flag also lets fonts with hand-tuned bitmap strikes use them.
constexpr unsigned kNominalSize = ImGuiFreeTypeBuilderFlags_Bitmap;
constexpr unsigned kEmbolden = ImGuiFreeTypeBuilderFlags_Bold;
constexpr unsigned kSlant = ImGuiFreeTypeBuilderFlags_Oblique;
}  // namespace

FontAtlas::FontAtlas() : atlas_(std::make_unique<ImFontAtlas>()), registered_(BasicGlyphs()) {
    atlas_->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas_->Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
}

FontAtlas::~FontAtlas() = default;

FontAtlas& FontAtlas::Shared() {
    (void)g_reset;
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<FontAtlas>();
    return *slot;
}

void FontAtlas::Reset() {
    atlas_->Clear();
    faces_.clear();
    faceByKey_.clear();
    entries_.clear();
    entryByKey_.clear();
    registered_ = BasicGlyphs();
    reportedMissing_.reset();
    reportedWide_ = false;
    reportedNoFont_ = false;
    dirty_ = false;
    // Raised, not set back to 0: a back end that compares generations would otherwise miss that
    // the atlas was emptied.
    ++generation_;
}

// AddSize, Require and Find all resolve sizes here, so what one stores the others look up under
// the same number. A request for 500 is held as 300; a request for 0 becomes 20 with a font whose
// own size is 20, and 16 with no font.
int FontAtlas::EffectiveSize(const Font* font, int fontSize) {
    if (fontSize <= 0) fontSize = font && font->fontSize > 0 ? font->fontSize : kFallbackFontSize;
    return std::clamp(fontSize, 1, kMaxFontSize);
}

FontAtlas::FaceKey FontAtlas::KeyOf(const Font* font, FontStyle style) {
    return {font ? font->path : std::string(), IsBold(style), IsItalic(style)};
}

int FontAtlas::DefaultFace(bool bold, bool italic) {
    const FaceKey key{std::string(), bold, italic};
    if (auto it = faceByKey_.find(key); it != faceByKey_.end()) return it->second;
    Face face;
    face.builderFlags = kNominalSize | (italic ? kSlant : 0u);
    if (auto file = SystemFonts::NotoSansCjk(bold)) {
        face.file = std::move(*file);
    } else if (auto regular = bold ? SystemFonts::NotoSansCjk(false) : std::nullopt) {
        // Without a bold file the regular one is used and FreeType thickens its strokes.
        face.file = std::move(*regular);
        face.builderFlags |= kEmbolden;
    } else {
        if (!reportedNoFont_) {
            Debug::LogError(
                "Noto Sans CJK is not installed (Debian package fonts-noto-cjk): texts are drawn with ImGui's "
                "built-in font, which has Latin letters only");
            reportedNoFont_ = true;
        }
        face.builtin = true;
        face.file.family = "ProggyClean";
        if (bold) face.builderFlags |= kEmbolden;
    }
    faces_.push_back(std::move(face));
    // Faces are referred to by index, since growing faces_ can move them in memory. Indexes stay
    // valid until Reset because faces are only ever appended.
    const int id = static_cast<int>(faces_.size()) - 1;
    faceByKey_.emplace(key, id);
    return id;
}

int FontAtlas::FaceFor(const Font* font, FontStyle style) {
    const bool bold = IsBold(style), italic = IsItalic(style);
    if (!font || font->path.empty()) return DefaultFace(bold, italic);
    const FaceKey key = KeyOf(font, style);
    if (auto it = faceByKey_.find(key); it != faceByKey_.end()) return it->second;
    int id = 0;
    // The same file in another style is already in memory.
    const FontFile* loaded = nullptr;
    for (const Face& face : faces_) {
        if (!face.builtin && face.file.path == font->path) loaded = &face.file;
    }
    // The file record is copied here, while loaded still points into faces_; the push_back below
    // may move the vector's elements.
    std::optional<FontFile> file = loaded ? std::optional<FontFile>(*loaded) : SystemFonts::Open(font->path);
    if (file) {
        Face face;
        face.file = std::move(*file);
        face.builderFlags = kNominalSize | (bold ? kEmbolden : 0u) | (italic ? kSlant : 0u);
        faces_.push_back(std::move(face));
        id = static_cast<int>(faces_.size()) - 1;
    } else {
        Debug::LogErrorf("Font \"{}\" falls back to {}", font->name, SystemFonts::kDefaultFamily);
        id = DefaultFace(bold, italic);
    }
    // The fallback is remembered under the requested key as well, so a font that cannot be opened
    // is tried and reported once per bold and italic combination, not on each draw.
    faceByKey_.emplace(key, id);
    return id;
}

// Finds or makes the entry for a face and size. The key holds the face's index, not the font, so a
// font that fell back to the default shares the default's entries. Each entry has its own
// allocation, which keeps the returned reference valid while entries_ grows. A new entry marks the
// atlas dirty even before any text is noted, and that is all AddSize needs.
FontAtlas::Entry& FontAtlas::EntryFor(const Font* font, int size, FontStyle style) {
    const int face = FaceFor(font, style);
    const auto key = std::make_pair(face, size);
    if (auto it = entryByKey_.find(key); it != entryByKey_.end()) return *entries_[it->second];
    auto entry = std::make_unique<Entry>();
    entry->face = face;
    entry->size = size;
    entries_.push_back(std::move(entry));
    entryByKey_.emplace(key, entries_.size() - 1);
    dirty_ = true;
    return *entries_.back();
}

// The lookup that never creates: null means this font, style and size have not been requested
// since the last Reset.
const FontAtlas::Entry* FontAtlas::FindEntry(const Font* font, int size, FontStyle style) const {
    auto face = faceByKey_.find(KeyOf(font && !font->path.empty() ? font : nullptr, style));
    if (face == faceByKey_.end()) return nullptr;
    auto it = entryByKey_.find(std::make_pair(face->second, size));
    return it == entryByKey_.end() ? nullptr : entries_[it->second].get();
}

// At size 64 a registered glyph counts as held without having been drawn; at 65 only glyphs noted
// for that entry do. The glyph must not exceed 0xFFFF, because bitset::test throws past its end.
bool FontAtlas::Holds(const Entry& entry, char32_t glyph) const {
    return entry.glyphs.test(glyph) || (entry.size <= kPrewarmLimit && registered_.test(glyph));
}

void FontAtlas::Note(Entry& entry, std::u32string_view glyphs) {
    for (char32_t c : glyphs) {
        if (!IsDrawable(c)) continue;
        // This check has to come before Holds, whose bitsets end at 0xFFFF.
        if (c > kLastGlyph) {
            if (!reportedWide_) {
                Debug::LogWarningf("Characters past U+FFFF (U+{:X}) cannot be drawn and show as '?'",
                                   static_cast<uint32_t>(c));
                reportedWide_ = true;
            }
            continue;
        }
        if (!Holds(entry, c)) {
            entry.glyphs.set(c);
            dirty_ = true;
        }
    }
}

void FontAtlas::AddGlyphs(std::u32string_view glyphs) {
    for (char32_t c : glyphs) {
        if (!IsDrawable(c) || c > kLastGlyph || registered_.test(c)) continue;
        registered_.set(c);
        for (const auto& entry : entries_) {
            // A rebuild is needed only if an existing entry gains the glyph. With no entries yet,
            // registering whole text tables leaves the atlas clean, and the first entry made later
            // marks it dirty itself.
            if (entry->size <= kPrewarmLimit && !entry->glyphs.test(c)) dirty_ = true;
        }
    }
}

void FontAtlas::AddGlyphs(std::string_view utf8) { AddGlyphs(CodePoints(utf8)); }

void FontAtlas::AddSize(int fontSize, const Font* font, FontStyle style) {
    EntryFor(font, EffectiveSize(font, fontSize), style);
}

void FontAtlas::Require(std::string_view utf8, const Font* font, int fontSize, FontStyle style) {
    // The entry is made even for an empty text, so that Layout still has a font to measure its one
    // line with.
    Entry& entry = EntryFor(font, EffectiveSize(font, fontSize), style);
    if (!utf8.empty()) Note(entry, CodePoints(utf8));
}

void FontAtlas::BuildRanges(Entry& entry) const {
    entry.ranges.clear();
    // Every size answers a missing character with '?'.
    const auto held = [&](char32_t c) { return c == '?' || Holds(entry, c); };
    // Collects runs of neighbouring held glyphs as first and last pairs. Starting at 1 matters,
    // since ImGui reads 0 as the end of the list. An entry holding only A, B, C and E gives 3F 3F,
    // 41 43, 45 45, 0, the first pair being the '?' added above.
    for (char32_t c = 1; c <= kLastGlyph; ++c) {
        if (!held(c)) continue;
        char32_t last = c;
        while (last < kLastGlyph && held(last + 1)) ++last;
        entry.ranges.push_back(static_cast<ImWchar>(c));
        entry.ranges.push_back(static_cast<ImWchar>(last));
        c = last;
    }
    entry.ranges.push_back(0);
}

bool FontAtlas::AddFonts() {
    for (const auto& entry : entries_) {
        BuildRanges(*entry);
        const Face& face = faces_[static_cast<size_t>(entry->face)];
        ImFontConfig config;
        config.FontNo = face.file.faceIndex;
        config.FontBuilderFlags = face.builderFlags;
        config.SizePixels = static_cast<float>(entry->size);
        // ImGui keeps this pointer and reads it while building, so the ranges must not change
        // between here and the Build call at the end.
        config.GlyphRanges = entry->ranges.data();
        if (face.builtin) {
            entry->font = atlas_->AddFontDefault(&config);
        } else {
            // ImGui copies data it does not own into every size; handed over as owned, it keeps the
            // pointer, and taking the ownership back at once leaves the face's one (read-only) copy
            // shared by all sizes and never freed by ImGui.
            config.FontDataOwnedByAtlas = true;
            void* bytes = const_cast<unsigned char*>(face.file.bytes->data());  // only ever read
            entry->font = atlas_->AddFontFromMemoryTTF(bytes, static_cast<int>(face.file.bytes->size()),
                                                       config.SizePixels, &config, entry->ranges.data());
            atlas_->ConfigData.back().FontDataOwnedByAtlas = false;
        }
    }
    return atlas_->Build();
}

bool FontAtlas::Build() {
    if (!dirty_) return false;
    // Cleared before the work, so a build that fails is not tried again on each call; the next new
    // size or glyph starts another.
    dirty_ = false;
    atlas_->Clear();
    if (!AddFonts()) {
        Debug::LogError("FreeType could not build the font atlas; texts are drawn with ImGui's built-in font");
        atlas_->Clear();
        // Only the source of the glyphs changes. Faces keep their indexes, so the entries and both
        // key maps still match when AddFonts runs again.
        for (auto& face : faces_) face.builtin = true;
        AddFonts();
    }
    ++generation_;
    ReportMissingGlyphs();
    // The glyphs are rasterised: the font files are not read again before the next build, and the
    // build's large scratch buffers, freed now, go back to the system instead of staying resident.
    for (const Face& face : faces_) {
        if (face.file.bytes) face.file.bytes->Rest();
    }
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return true;
}

// Runs after a build, when entry->font is set. A character is reported once until Reset, even if
// several faces or sizes lack it.
void FontAtlas::ReportMissingGlyphs() {
    std::string missing;
    int count = 0;
    for (const auto& entry : entries_) {
        if (!entry->font) continue;
        for (char32_t c = 0x20; c <= kLastGlyph; ++c) {
            if (reportedMissing_.test(c) || !Holds(*entry, c) || c == 0xFFFD) continue;
            // The plain FindGlyph would return the '?' glyph for a missing character and hide the
            // gap.
            if (entry->font->FindGlyphNoFallback(static_cast<ImWchar>(c))) continue;
            reportedMissing_.set(c);
            // The message names the first 16 characters and counts the rest: 20 missing ones give
            // 16 codes followed by " ...".
            if (count++ < 16) missing += fmt::format(" U+{:04X}", static_cast<uint32_t>(c));
        }
    }
    if (count > 0) {
        Debug::LogWarningf("{} character(s) have no glyph in the font and show as '?':{}{}", count, missing,
                           count > 16 ? " ..." : "");
    }
}

const ImFont* FontAtlas::Find(const Font* font, int fontSize, FontStyle style) const {
    const Entry* entry = FindEntry(font, EffectiveSize(font, fontSize), style);
    return entry ? entry->font : nullptr;
}

Vector2 FontAtlas::TextSize(std::string_view utf8, int fontSize, const Font* font, FontStyle style, float wrapWidth) {
    // A wrapWidth of 0 or less turns wrapping off, and the rectangle's zero width then sets no
    // limit on the lines.
    const TextLayout layout = Layout(utf8, fontSize, Rect(0, 0, std::max(wrapWidth, 0.0f), 0), TextAnchor::UpperLeft,
                                     wrapWidth > 0.0f, font, style);
    return layout.size;
}

TextLayout FontAtlas::Layout(std::string_view utf8, int fontSize, const Rect& rect, TextAnchor anchor, bool wordWrap,
                             const Font* font, FontStyle style) {
    // Measuring can itself rebuild the atlas, if the text brings a new glyph or size. Find comes
    // last because Build replaces the fonts it returns.
    Require(utf8, font, fontSize, style);
    Build();
    const ImFont* imfont = Find(font, fontSize, style);
    if (!imfont) return {};
    return TextLayout::Lay(*imfont, utf8, rect, anchor, wordWrap);
}

bool FontAtlas::HasGlyph(char32_t glyph, int fontSize, const Font* font, FontStyle style) const {
    const ImFont* imfont = Find(font, fontSize, style);
    // Answers from the last build and notes nothing. The range test must precede the cast, which
    // would turn U+1F600 into U+F600 and look up the wrong character.
    return imfont && glyph <= kLastGlyph && imfont->FindGlyphNoFallback(static_cast<ImWchar>(glyph)) != nullptr;
}

int FontAtlas::GlyphCount(int fontSize, const Font* font, FontStyle style) const {
    const ImFont* imfont = Find(font, fontSize, style);
    return imfont ? imfont->Glyphs.Size : 0;
}

std::string FontAtlas::FamilyOf(const Font* font, FontStyle style) const {
    auto face = faceByKey_.find(KeyOf(font && !font->path.empty() ? font : nullptr, style));
    return face == faceByKey_.end() ? std::string() : faces_[static_cast<size_t>(face->second)].file.family;
}

std::vector<int> FontAtlas::sizes() const {
    std::vector<int> out;
    for (const auto& entry : entries_) out.push_back(entry->size);
    std::sort(out.begin(), out.end());
    // Entries differ by face as well as size, so a size can occur several times; unique drops only
    // neighbours and relies on the sort. Sizes 20, 14, 20 come out as 14, 20.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

int FontAtlas::textureWidth() const { return atlas_->TexWidth; }
int FontAtlas::textureHeight() const { return atlas_->TexHeight; }

}  // namespace bw
