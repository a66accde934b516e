/*
 * Converts between UTF-8 bytes and code points without failing on malformed input. DecodeOne holds
 * the validity rules, and the functions that read text go through it, so counting, offsets and
 * cleaning agree on where a character starts. A byte that begins no valid sequence is stepped over
 * alone, which keeps the loops moving forward.
 */
#include "engine/ui/Utf8.h"

namespace bw::Utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

unsigned char Byte(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }
bool Continuation(unsigned char b) { return (b & 0xC0U) == 0x80U; }

// Decodes one sequence; returns its length (0 when invalid) and the code point.
size_t DecodeOne(std::string_view text, size_t offset, char32_t& cp) {
    // Each branch strips the length bits from the lead byte, and the loop adds six bits per
    // following byte. E2 82 AC starts with 2, becomes 0x82, then 0x20AC. The caller must pass an
    // offset inside the text.
    const unsigned char b0 = Byte(text, offset);
    size_t length = 0;
    char32_t min = 0;
    if (b0 < 0x80U) {
        cp = b0;
        return 1;
    }
    if ((b0 & 0xE0U) == 0xC0U) {
        length = 2;
        cp = b0 & 0x1FU;
        // The smallest value that needs this length; C0 80 decodes to 0, below 0x80, and is
        // refused as overlong.
        min = 0x80;
    } else if ((b0 & 0xF0U) == 0xE0U) {
        length = 3;
        cp = b0 & 0x0FU;
        min = 0x800;
    } else if ((b0 & 0xF8U) == 0xF0U) {
        length = 4;
        cp = b0 & 0x07U;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, so reads stay in bounds.
    if (offset + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char b = Byte(text, offset + i);
        if (!Continuation(b)) return 0;
        cp = (cp << 6U) | (b & 0x3FU);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

size_t SequenceLength(std::string_view text, size_t offset) {
    if (offset >= text.size()) return 0;
    char32_t cp = 0;
    const size_t n = DecodeOne(text, offset, cp);
    // Returning 1 for an invalid byte keeps callers that add this length from looping forever.
    return n == 0 ? 1 : n;
}

char32_t Decode(std::string_view text, size_t offset) {
    if (offset >= text.size()) return kReplacement;
    char32_t cp = 0;
    return DecodeOne(text, offset, cp) == 0 ? kReplacement : cp;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
    return count;
}

size_t ByteOffset(std::string_view text, size_t index) {
    size_t offset = 0;
    for (size_t n = 0; n < index && offset < text.size(); ++n) offset += SequenceLength(text, offset);
    return offset;
}

void Append(std::string& out, char32_t cp) {
    // Replacing unencodable values first means the output is valid UTF-8. For example, U+00E9
    // becomes C3 A9.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0U | (cp >> 6U));
        out += static_cast<char>(0x80U | (cp & 0x3FU));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0U | (cp >> 12U));
        out += static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (cp & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (cp >> 18U));
        out += static_cast<char>(0x80U | ((cp >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (cp & 0x3FU));
    }
}

bool IsValid(std::string_view text) {
    char32_t cp = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = DecodeOne(text, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    // U+FFFD takes three bytes, so the result can outgrow the input.
    out.reserve(text.size() + 8);
    char32_t cp = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = DecodeOne(text, i, cp);
        if (n == 0) {
            Append(out, kReplacement);
            // One byte at a time: a truncated E2 82 at the end gives two replacement characters.
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

// The result points into the caller's bytes and must not outlive them.
std::string_view Prefix(std::string_view text, size_t count) { return text.substr(0, ByteOffset(text, count)); }

}  // namespace bw::Utf8
