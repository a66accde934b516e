// UTF-8 helpers for texts in any script: counting characters (code points), moving between character
// and byte positions, and making untrusted bytes safe to show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bw::Utf8 {

// Number of code points; an invalid byte counts as one (it will show as U+FFFD).
size_t Length(std::string_view text);
// Byte offset of the character at `index` (text.size() at or past the end).
size_t ByteOffset(std::string_view text, size_t index);
// Size in bytes of the sequence starting at `offset` (1 for an invalid byte).
size_t SequenceLength(std::string_view text, size_t offset);
// The code point at `offset`, or U+FFFD for an invalid sequence.
char32_t Decode(std::string_view text, size_t offset);
void Append(std::string& out, char32_t codePoint);
bool IsValid(std::string_view text);
// Every invalid sequence replaced by U+FFFD.
std::string Sanitize(std::string_view text);
// The first `count` characters.
std::string_view Prefix(std::string_view text, size_t count);

}  // namespace bw::Utf8
