#include "src/utilities/validation/MD5HashUtility.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/text/Hex.h"

#include <openssl/evp.h>

#include <cctype>

std::string MD5HashUtility::GetMD5Hash(std::string_view input)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        AppLogger::LogError("MD5HashUtility: the digest could not be computed");
        return "";
    }
    return Text::HexEncode(digest, length);
}

bool MD5HashUtility::CheckMD5Hash(std::string_view hash, std::string_view input)
{
    const std::string expected = GetMD5Hash(input);
    if (expected.empty() || hash.size() != expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < hash.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(hash[i])) != expected[i]) {
            return false;
        }
    }
    return true;
}
