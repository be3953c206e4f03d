/*
 * Decides whether names, paths, sizes and hashes from the manifest, and bodies from the server,
 * may be used by the store. The functions keep no state: FlattenFilePath puts each path part
 * through IsSafeName, and IsSameFile joins the size, hash and digest checks.
 */
#include "src/assets/AssetFileChecks.h"

#include "platform/text/Ascii.h"
#include "platform/text/Hex.h"

#include <openssl/evp.h>

#include <cstdlib>

bool AssetFileChecks::IsSafeName(std::string_view aName)
{
    if (aName.empty() || aName == "." || aName == "..") {
        return false;
    }
    // The explicit length 3 keeps the NUL in the set, which a plain C string would lose.
    return aName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool AssetFileChecks::IsHexHash(std::string_view aHash)
{
    return Text::IsHex(aHash);
}

std::optional<std::string> AssetFileChecks::FlattenFilePath(std::string_view aFilePath)
{
    if (!aFilePath.empty() && aFilePath.front() == '/') {
        aFilePath.remove_prefix(1);
    }
    std::string flat;
    while (true) {
        const std::size_t slash = aFilePath.find('/');
        const std::string_view part = aFilePath.substr(0, slash);
        // Empty parts fail here too: "/a/b" gives "a_b", but "a//b", "a/" and "" give none.
        if (!IsSafeName(part)) {
            return std::nullopt;
        }
        flat += part;
        if (slash == std::string_view::npos) {
            return flat;
        }
        flat += '_';
        aFilePath.remove_prefix(slash + 1);
    }
}

std::string AssetFileChecks::Sha256Hex(std::string_view aBytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(aBytes.data(), aBytes.size(), digest, &length, EVP_sha256(), nullptr)) {
        return "";
    }
    return Text::HexEncode(digest, length);
}

bool AssetFileChecks::IsSizeAccepted(std::size_t aLength, std::int64_t aManifestSize)
{
    if (aLength == 0) {
        return false;
    }
    // Signed, as an unsigned subtraction would wrap for a short body; a manifest size of 1000
    // accepts 998 to 1002.
    const long long difference = static_cast<long long>(aLength) - static_cast<long long>(aManifestSize);
    return std::llabs(difference) <= SIZE_TOLERANCE;
}

bool AssetFileChecks::IsSameFile(std::string_view aBytes, std::int64_t aManifestSize, std::string_view aHash)
{
    if (!IsSizeAccepted(aBytes.size(), aManifestSize) || !IsHexHash(aHash)) {
        return false;
    }
    return Text::EqualsIgnoringAsciiCase(Sha256Hex(aBytes), aHash);
}
