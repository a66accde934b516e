/*
 * Hashes a byte range through OpenSSL's EVP interface and spells the digest out in hexadecimal,
 * with a unique_ptr freeing the context on every return.
 */
#include "engine/serialization/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include <spdlog/spdlog.h>

namespace bw {

std::string Md5Hex(std::string_view bytes, bool upper) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // The null test comes first because the calls after it use the context.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &size) != 1) {
        spdlog::error("MD5 is not available from the crypto library");
        return {};
    }
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    hex.reserve(std::size_t{size} * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half goes first, so byte 0x3A becomes "3A", and MD5's 16 bytes give 32
        // characters.
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 0x0F]);
    }
    return hex;
}

}  // namespace bw
