#pragma once

#include <string>
#include <string_view>

namespace BundleBuilder {

// Lower-case hex SHA-256 of the bytes.
std::string Sha256Hex(std::string_view aBytes);

} // namespace BundleBuilder
