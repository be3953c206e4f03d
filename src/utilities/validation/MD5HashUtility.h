#pragma once

#include <string>
#include <string_view>

// MD5 digests of texts: derived ids and stored check values, not security.
class MD5HashUtility {
public:
    // 32 lower-case hex digits of the digest of the UTF-8 bytes.
    static std::string GetMD5Hash(std::string_view input);
    // True when hash is the digest of input, in either letter case.
    static bool CheckMD5Hash(std::string_view hash, std::string_view input);
};
