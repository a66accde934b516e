// A typeface the overlay and the UI draw text with: a name, the file the real back end loads, and the
// size used when a style asks for size 0.
#pragma once

#include <memory>
#include <string>

namespace bw {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font {
public:
    explicit Font(std::string fontName, std::string filePath = {}, int size = 16)
        : name(std::move(fontName)), path(std::move(filePath)), fontSize(size) {}

    // The engine's own font (Noto Sans in the windowed build); one per process.
    static std::shared_ptr<Font> Default();

    std::string name;
    std::string path;  // empty: the back end's built-in face
    int fontSize;
};

}  // namespace bw
