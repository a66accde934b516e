// How a composite animal is named from its two species' display names.
#pragma once

#include <string>
#include <string_view>

namespace bw {

// True for the ten plain vowels a e i o u A E I O U only (no accents, no y).
bool CharIsVowel(char32_t c);

// Joins a body name and a head name: the body name is shortened to three quarters, the head name
// (lower-cased) to its last half and a letter, and the seam is smoothed by vowel rules. Chinese and
// Japanese names are simply joined after the cuts.
std::string ComposeAnimalName(std::string_view bodyName, std::string_view headName, bool ideographic);

// Lower case for the scripts the species names use (Latin with accents, Cyrillic).
std::u32string ToLowerName(std::u32string text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace bw
