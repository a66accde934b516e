// Helpers for the NRBF suites: loading the sample streams and composing hand-made streams byte by byte.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bw::test {

// Streams written by .NET Framework's BinaryFormatter (see data/README.md).
inline constexpr std::array<std::string_view, 9> kSampleFiles = {
    "netfx_dotnetruntime_Cookie.bin",
    "netfx_dotnetruntime_DayOfWeekArray.bin",
    "netfx_dotnetruntime_ObjectWithArrays.bin",
    "netfx_dotnetruntime_PointArray.bin",
    "netfx_dotnetruntime_TransitionTime.bin",
    "netfx_tvarney_empty_string.dat",
    "netfx_tvarney_game_data.dat",
    "netfx_tvarney_primitives.dat",
    "netfx_tvarney_string_array.dat",
};

// Reads the whole file in binary mode, so no line ending is translated. A file that cannot be
// opened yields an empty vector rather than an error, so callers that need data must check for it.
inline std::vector<std::uint8_t> LoadSample(std::string_view name) {
    std::ifstream file(std::string(BW_NRBF_SAMPLES) + "/" + std::string(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Appends little-endian fields and length-prefixed strings.
class StreamBytes {
public:
    StreamBytes& U8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    // Goes through an unsigned value so that the shifts work on plain bits: 1 becomes 01 00 00 00
    // and -1 becomes FF FF FF FF.
    StreamBytes& I32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    // Writes the length in groups of 7 bits, lowest first, with the top bit set while more groups
    // follow. Length 200 becomes C8 01. The loop runs at least once, so a length of 0 still writes
    // one byte.
    StreamBytes& Str(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            auto b = static_cast<std::uint8_t>(n & 0x7F);
            n >>= 7;
            bytes_.push_back(n != 0 ? static_cast<std::uint8_t>(b | 0x80) : b);
        } while (n != 0);
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    StreamBytes& Raw(std::initializer_list<std::uint8_t> raw) {
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
        return *this;
    }
    // The header BinaryFormatter writes: root id, header id -1, version 1.0.
    StreamBytes& Header(std::int32_t rootId = 1) { return U8(0x00).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBytes& Library(std::int32_t id, std::string_view name) { return U8(0x0C).I32(id).Str(name); }
    StreamBytes& End() { return U8(0x0B); }

    // The reference is valid only while this object lives, so copy the bytes when the builder is a
    // temporary.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace bw::test
