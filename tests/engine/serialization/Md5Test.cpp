/*
 * Checks Md5Hex against published digests in both letter cases, and against inputs with zero bytes
 * and every other byte value, where text handling could cut the input short.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/serialization/Md5.h"

namespace bw {
namespace {

struct Md5Case {
    std::string input;
    const char* lowerHex;
};

TEST(Md5, MatchesTheTestSuiteOfRfc1321) {
    const Md5Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::string upper = c.lowerHex;
        // toupper is undefined for negative values, so each char goes through unsigned char first.
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(Md5Hex(c.input), upper);
        EXPECT_EQ(Md5Hex(c.input, /*upper=*/false), c.lowerHex);
    }
}

TEST(Md5, HashesEveryByteOfTheInputIncludingZeros) {
    using namespace std::string_literals;
    // The s suffix keeps all three bytes; a plain const char* would end at the zero and hash just
    // "a".
    EXPECT_EQ(Md5Hex("a\0b"s), "70350F6027BCE3713F6B76473084309B");
    std::string all;
    // Four rounds of 256 values make 1024 bytes, or sixteen full 64-byte blocks before padding.
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(Md5Hex(all), "B2EA9F7FCEA831A4A63B213F41A8855B");
}

}  // namespace
}  // namespace bw
