/*
 * Builds a fusion's name by decoding both names to code points, cutting them, smoothing the seam
 * and encoding the result again. Working on code points keeps the cuts from splitting a multi-byte
 * character and makes the lengths count characters.
 */
#include "game/catalogue/AnimalNaming.h"

namespace bw {

bool CharIsVowel(char32_t c) {
    switch (c) {
        case U'a': case U'e': case U'i': case U'o': case U'u':
        case U'A': case U'E': case U'I': case U'O': case U'U': return true;
        default: return false;
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start
        // a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        const bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= text.size();
        // A bad lead byte or a sequence running past the end becomes one replacement character,
        // and reading resumes at the very next byte.
        if (extra < 0 || truncated) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three further bytes.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // For example U+00E9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u32string ToLowerName(std::u32string text) {
    for (char32_t& c : text) {
        if (c >= U'A' && c <= U'Z') c += 32;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 32;      // Latin-1 capitals
        else if (c >= 0x410 && c <= 0x42F) c += 32;                 // Cyrillic А-Я
        else if (c >= 0x400 && c <= 0x40F) c += 80;                 // Cyrillic Ѐ-Џ (Ё and friends)
    }
    return text;
}

std::string ComposeAnimalName(std::string_view bodyName, std::string_view headName, bool ideographic) {
    std::u32string a = DecodeUtf8(bodyName);
    std::u32string b = ToLowerName(DecodeUtf8(headName));
    // Lengths are scaled in single precision and truncated, as the naming rule has always done.
    if (a.size() >= 6) a.resize(static_cast<size_t>(static_cast<float>(a.size()) * 0.75f));
    // A head name of 8 letters keeps its last 5, so "elephant" becomes "phant"; names under 6
    // letters stay whole.
    if (b.size() >= 6) {
        const size_t keep = static_cast<size_t>(static_cast<float>(b.size()) * 0.5f) + 1;
        b = b.substr(b.size() - keep);
    }
    if (ideographic) return EncodeUtf8(a + b);
    // The seam rules read the body's last two letters and the head's first two, so shorter names
    // are joined as they are.
    if (a.size() < 2 || b.size() < 2) return EncodeUtf8(a + b);

    // k is the last vowel's place counted from the body's end, 3 standing for anything further
    // back.
    int k = CharIsVowel(a.back()) ? 1 : CharIsVowel(a[a.size() - 2]) ? 2 : 3;
    // Letters are only dropped where the head starts with a consonant; a vowel ahead is left to the next step.
    if (!CharIsVowel(b[0])) {
        if (!CharIsVowel(b[1])) ++k;
        // At 3 the body loses its last letter: "Lion" and "shark" give "Lioshark". At 4 the head
        // loses its first as well: "Duck" and "shark" give "Duchark".
        if (k >= 3) {
            a.pop_back();
            if (k != 3) b.erase(0, 1);
        }
    }
    // Where two vowels meet, the longer part gives one up, the head on a tie: "Zebra" and "eagle"
    // give "Zebraagle".
    if (!a.empty() && !b.empty() && CharIsVowel(a.back()) && CharIsVowel(b.front())) {
        if (a.size() > b.size()) a.pop_back();
        else b.erase(0, 1);
    }
    return EncodeUtf8(a + b);
}

}  // namespace bw
