/*
 * Formats the build version for display and tests whether it lies between two bounds. The version
 * parts are kept as text, so the test first turns them and the bounds into whole numbers, and a
 * single one that cannot be turned makes the answer false. The helpers report this with an empty
 * optional and not by throwing.
 */
#include "src/catalogue/BuildInfoVO.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

using Triple = std::array<long long, 3>;

// The check of the end pointer turns down trailing characters: "12" gives 12, while "12a", " 12"
// and a number too large for long long give nothing.
std::optional<long long> WholeNumber(const std::string& aText)
{
    long long value = 0;
    const auto result = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    if (aText.empty() || result.ec != std::errc() || result.ptr != aText.data() + aText.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Triple> ParseBound(const std::string& aBound)
{
    std::vector<std::string> parts(1);
    for (char c : aBound) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() < 3) {
        return std::nullopt;
    }
    Triple triple{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto number = WholeNumber(parts[i]);
        if (!number) {
            return std::nullopt;
        }
        triple[i] = *number;
    }
    return triple;
}

} // namespace

BuildInfoVO::BuildInfoVO(std::optional<VersionInfoVO> aVersion, SERVER_ENVIRONMENT aEnvironment)
    : VersionInfo(aVersion.value_or(VersionInfoVO{})), EnvironmentInfo(aEnvironment)
{}

std::string BuildInfoVO::GetVersionString() const
{
    std::string text = "v" + VersionInfo.Major + "." + VersionInfo.Minor + "." + VersionInfo.Build;
    if (EnvironmentInfo == SERVER_ENVIRONMENT::STAGING) {
        text += " (STAGING)";
    } else if (EnvironmentInfo == SERVER_ENVIRONMENT::TEST) {
        text += " (TEST)";
    }
    return text;
}

bool BuildInfoVO::IsInVersionInterval(const std::string& aMinVersion, const std::string& aMaxVersion) const
{
    const auto low = ParseBound(aMinVersion);
    const auto high = ParseBound(aMaxVersion);
    const auto major = WholeNumber(VersionInfo.Major);
    const auto minor = WholeNumber(VersionInfo.Minor);
    const auto build = WholeNumber(VersionInfo.Build);
    if (!low || !high || !major || !minor || !build) {
        return false;
    }
    // Arrays compare from the first element on and by number, so 1.10.0 lies above 1.9.5, which a
    // comparison of texts would turn round.
    const Triple version{*major, *minor, *build};
    return *low <= version && version <= *high;
}
