// Where the engine's own typeface lives on this machine. Noto Sans CJK covers all six of the game's
// languages (Latin, Cyrillic, Chinese, Japanese) in one face, so one atlas serves every text.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The bytes of a font file, mapped read-only rather than copied: FreeType reads only the tables and
// glyphs it needs, so a 20 MB CJK collection costs a few pages of resident memory, which the kernel
// may drop again, instead of its whole size on the heap.
class FontData {
public:
    virtual ~FontData() = default;
    virtual const unsigned char* data() const = 0;
    virtual size_t size() const = 0;
    // Nobody reads the bytes until the next atlas build: the pages may leave resident memory (they
    // come back from the file when read again).
    virtual void Rest() const {}
};

using FontBytes = std::shared_ptr<const FontData>;

struct FontFile {
    std::string path;
    int faceIndex = 0;   // inside a collection (.ttc)
    std::string family;  // of that face, for messages
    FontBytes bytes;
};

class SystemFonts {
public:
    // The family drawn when a font names no file: the simplified Chinese face of the collection, whose
    // Latin, Cyrillic and kana are the same as the other faces'.
    static constexpr std::string_view kDefaultFamily = "Noto Sans CJK SC";

    // Noto Sans CJK (its bold weight when `bold`), read into memory: first at the usual install paths,
    // then wherever fontconfig knows it. Nothing when it is not installed; the caller reports that.
    static std::optional<FontFile> NotoSansCjk(bool bold);
    // A font file named by the game, face 0 of it. Nothing (logged) when it cannot be read.
    static std::optional<FontFile> Open(const std::string& path);
    // The whole file, or null when it cannot be read or is empty.
    static FontBytes Read(const std::string& path);
    // The face of a font file or collection whose family is `family`, if it has one.
    static std::optional<int> FaceIndexOf(const FontData& bytes, std::string_view family);
};

}  // namespace bw
