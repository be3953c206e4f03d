/*
 * Reads single members of parsed JSON and treats a missing key or a wrong kind as a plain false.
 * The keyed readers find their value through Member, test its kind and write the target last, so a
 * false result leaves the caller's value untouched.
 */
#include "src/catalogue/JsonRead.h"

#include <charconv>
#include <limits>

namespace JsonRead {

const nlohmann::json* Member(const nlohmann::json& aObject, const char* aKey)
{
    if (!aObject.is_object()) {
        return nullptr;
    }
    const auto found = aObject.find(aKey);
    // The pointer leads into aObject itself, so it may be used only while that document lives
    // unchanged.
    return found == aObject.end() ? nullptr : &*found;
}

bool String(const nlohmann::json& aObject, const char* aKey, std::string& aTarget)
{
    const auto* value = Member(aObject, aKey);
    if (!value || !value->is_string()) {
        return false;
    }
    aTarget = value->get<std::string>();
    return true;
}

bool Bool(const nlohmann::json& aObject, const char* aKey, bool& aTarget)
{
    const auto* value = Member(aObject, aKey);
    if (!value || !value->is_boolean()) {
        return false;
    }
    aTarget = value->get<bool>();
    return true;
}

bool Int(const nlohmann::json& aObject, const char* aKey, int& aTarget)
{
    const auto* value = Member(aObject, aKey);
    return value && IntValue(*value, aTarget);
}

bool IntValue(const nlohmann::json& aValue, int& aTarget)
{
    const auto* value = &aValue;
    if (value->is_number_integer()) {
        const auto number = value->get<long long>();
        // Tested before the cast, so 3000000000 is refused instead of wrapping to a negative
        // number.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        aTarget = static_cast<int>(number);
        return true;
    }
    if (value->is_number_float()) {
        const double number = value->get<double>();
        // The negated form also refuses NaN, for which both comparisons are false. The cast then
        // drops the fraction: 2.9 gives 2 and -2.9 gives -2.
        if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) {
            return false;
        }
        aTarget = static_cast<int>(number);
        return true;
    }
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        int number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be the number: "12" is taken, while "12px", " 12", "+12" and an
        // empty text are refused.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            return false;
        }
        aTarget = number;
        return true;
    }
    return false;
}

bool Float(const nlohmann::json& aObject, const char* aKey, float& aTarget)
{
    const auto* value = Member(aObject, aKey);
    // Whole numbers pass as well, but numeric text does not, unlike in Int.
    if (!value || !value->is_number()) {
        return false;
    }
    aTarget = value->get<float>();
    return true;
}

} // namespace JsonRead
