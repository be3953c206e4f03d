#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Readers for optional members of feed and record documents: each sets the
// target only when the key holds a value of the expected kind and reports
// whether it did, so missing keys leave defaults in place.
namespace JsonRead {

bool String(const nlohmann::json& aObject, const char* aKey, std::string& aTarget);
bool Bool(const nlohmann::json& aObject, const char* aKey, bool& aTarget);
// Numbers are converted to 32 bits; a numeric text is accepted too.
bool Int(const nlohmann::json& aObject, const char* aKey, int& aTarget);
// The same conversion for a value on its own.
bool IntValue(const nlohmann::json& aValue, int& aTarget);
bool Float(const nlohmann::json& aObject, const char* aKey, float& aTarget);
// The member, or null when aObject is no object or lacks the key.
const nlohmann::json* Member(const nlohmann::json& aObject, const char* aKey);

} // namespace JsonRead
