/*
 * Hashes the bytes in one call through OpenSSL's EVP interface and returns the digest as a hex
 * string.
 */
#include "tools/bundlebuilder/Sha256.h"

#include "platform/text/Hex.h"

#include <openssl/evp.h>

namespace BundleBuilder {

std::string Sha256Hex(std::string_view aBytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(aBytes.data(), aBytes.size(), digest, &length, EVP_sha256(), nullptr);
    return Text::HexEncode(digest, length);
}

} // namespace BundleBuilder
