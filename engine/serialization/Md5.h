// MD5 digests as hexadecimal text, for the digests that guard the game's files.
#pragma once

#include <string>
#include <string_view>

namespace bw {

// The 32-digit hex MD5 of the bytes; empty (and logged) if the crypto library cannot compute it.
std::string Md5Hex(std::string_view bytes, bool upper = true);

}  // namespace bw
