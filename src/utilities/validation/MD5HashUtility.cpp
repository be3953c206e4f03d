/*
 * Hashes text with OpenSSL's one-shot digest call, and checks a hash by computing the digest
 * afresh and comparing.
 */
#include "src/utilities/validation/MD5HashUtility.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/text/Ascii.h"
#include "platform/text/Hex.h"

#include <openssl/evp.h>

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
    // GetMD5Hash returns an empty string on failure; without the first test an empty hash would
    // then count as a match.
    return !expected.empty() && Text::EqualsIgnoringAsciiCase(hash, expected);
}
