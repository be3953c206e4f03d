/*
 * Copies single values out of a JSON object into variables that already hold their defaults. The
 * Read overloads share one path: Find looks the key up, an absent value counts as success, the
 * JSON kind is checked, and only then is the target written. aError is touched only on failure, so
 * a caller can chain reads and stop at the first false.
 */
#include "src/toolkit/effects/EffectsJson.h"

namespace EffectsJson {

namespace {

// The result is false in every case, so that a Read can set the reason and leave in one statement.
bool Fail(const char* aKey, const char* aExpected, std::string& aError)
{
    aError = std::string("\"") + aKey + "\" is not " + aExpected;
    return false;
}

// Null when the key is absent or null: nothing to read.
const nlohmann::json* Find(const nlohmann::json& aObject, const char* aKey)
{
    // A document that is an array or a bare value counts as having no keys, so reads from it
    // succeed and change nothing.
    if (!aObject.is_object()) {
        return nullptr;
    }
    auto found = aObject.find(aKey);
    if (found == aObject.end() || found->is_null()) {
        return nullptr;
    }
    // Points into aObject, so it is valid only while that document lives unchanged.
    return &*found;
}

// Takes arrays of aMinimum to N numbers; elements not given keep what aOut held. aOut may be
// partly written when a later element is not a number, which is why the callers pass a local array
// and copy it on success.
template <int N>
bool ReadFloats(const nlohmann::json& aValue, float (&aOut)[N], int aMinimum)
{
    if (!aValue.is_array() || static_cast<int>(aValue.size()) < aMinimum || static_cast<int>(aValue.size()) > N) {
        return false;
    }
    for (std::size_t i = 0; i < aValue.size(); ++i) {
        if (!aValue[i].is_number()) {
            return false;
        }
        aOut[i] = aValue[i].get<float>();
    }
    return true;
}

} // namespace

bool Read(const nlohmann::json& aObject, const char* aKey, float& aValue, std::string& aError)
{
    const nlohmann::json* value = Find(aObject, aKey);
    if (!value) {
        return true;
    }
    if (!value->is_number()) {
        return Fail(aKey, "a number", aError);
    }
    aValue = value->get<float>();
    return true;
}

bool Read(const nlohmann::json& aObject, const char* aKey, int& aValue, std::string& aError)
{
    const nlohmann::json* value = Find(aObject, aKey);
    if (!value) {
        return true;
    }
    // 2.0 is stored as a floating-point number and is refused here, although its value is whole.
    if (!value->is_number_integer()) {
        return Fail(aKey, "a whole number", aError);
    }
    aValue = value->get<int>();
    return true;
}

bool Read(const nlohmann::json& aObject, const char* aKey, std::uint32_t& aValue, std::string& aError)
{
    const nlohmann::json* value = Find(aObject, aKey);
    if (!value) {
        return true;
    }
    // The parser stores non-negative whole numbers as unsigned, so a mask such as 4294967295 is
    // taken here and negative ones go on to the signed branch.
    if (value->is_number_unsigned()) {
        aValue = value->get<std::uint32_t>();
        return true;
    }
    // A layer mask may be written as -1 for "every layer".
    if (value->is_number_integer()) {
        // -1 passes through the signed type and becomes 4294967295, all 32 bits set.
        aValue = static_cast<std::uint32_t>(value->get<std::int32_t>());
        return true;
    }
    return Fail(aKey, "a whole number", aError);
}

bool Read(const nlohmann::json& aObject, const char* aKey, bool& aValue, std::string& aError)
{
    const nlohmann::json* value = Find(aObject, aKey);
    if (!value) {
        return true;
    }
    if (!value->is_boolean()) {
        return Fail(aKey, "true or false", aError);
    }
    aValue = value->get<bool>();
    return true;
}

bool Read(const nlohmann::json& aObject, const char* aKey, std::string& aValue, std::string& aError)
{
    const nlohmann::json* value = Find(aObject, aKey);
    if (!value) {
        return true;
    }
    if (!value->is_string()) {
        return Fail(aKey, "a text", aError);
    }
    aValue = value->get<std::string>();
    return true;
}

bool Read(const nlohmann::json& aObject, const char* aKey, Render::Color& aValue, std::string& aError)
{
    const nlohmann::json* value = Find(aObject, aKey);
    if (!value) {
        return true;
    }
    // Alpha starts at 1, so [0.2, 0.4, 0.6] gives an opaque colour; two or five numbers are
    // refused.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!ReadFloats(*value, channels, 3)) {
        return Fail(aKey, "a colour [r, g, b] or [r, g, b, a]", aError);
    }
    aValue = Render::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool Read(const nlohmann::json& aObject, const char* aKey, glm::vec3& aValue, std::string& aError)
{
    const nlohmann::json* value = Find(aObject, aKey);
    if (!value) {
        return true;
    }
    float axes[3] = {0.0f, 0.0f, 0.0f};
    if (!ReadFloats(*value, axes, 3)) {
        return Fail(aKey, "a vector [x, y, z]", aError);
    }
    aValue = glm::vec3(axes[0], axes[1], axes[2]);
    return true;
}

bool Read(const nlohmann::json& aObject, const char* aKey, std::vector<std::string>& aValue, std::string& aError)
{
    const nlohmann::json* value = Find(aObject, aKey);
    if (!value) {
        return true;
    }
    if (!value->is_array()) {
        return Fail(aKey, "a list of texts", aError);
    }
    // Collected apart from aValue, so that a wrong element halfway leaves the old list whole.
    // Success replaces the list, and an empty array empties it.
    std::vector<std::string> items;
    for (const auto& item : *value) {
        if (!item.is_string()) {
            return Fail(aKey, "a list of texts", aError);
        }
        items.push_back(item.get<std::string>());
    }
    aValue = std::move(items);
    return true;
}

} // namespace EffectsJson
