#pragma once

#include "platform/engine/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

// Why a text was refused: readers that ignore text which is no JSON at all
// still report the limits.
enum class JsonRefusal { None, NotJson, TooLong, TooDeep };

// The one way JSON from outside (network, bundles, files, callers) is parsed.
// The length is checked first and the nesting depth while parsing, so what a
// reader gets back never nests deeper than its limit and no later step (copy,
// compare, dump, walk) can recurse without bound. On refusal the result is a
// discarded value and aError (when given) says why, starting with aWhat; the
// caller logs it the way its layer logs.
nlohmann::json ReadJsonLimited(std::string_view aText, const JsonLimits& aLimits, std::string_view aWhat,
                               std::string* aError = nullptr, JsonRefusal* aRefusal = nullptr);
// With the current limits of aKind (ReaderLimits).
nlohmann::json ReadJsonLimited(std::string_view aText, JsonKind aKind, std::string_view aWhat,
                               std::string* aError = nullptr, JsonRefusal* aRefusal = nullptr);

// Applies limit settings of the form {"feeds": {"maxBytes": n, "maxDepth": n},
// ...} with the kinds "feeds", "manifests", "templates", "scenes", "assets",
// "documents" and "requests" (depths up to 1000); other keys are left to the
// caller. Returns what
// was not applied (empty when all was), one problem per line.
std::string ApplyReaderLimitSettings(const nlohmann::json& aSettings);

// How a log line names a value from outside: by type and size ("an object of
// 3 members", "a text of 12 bytes"), numbers and true/false by value. Never
// the content, which may be huge, deep, not UTF-8 or private.
std::string DescribeJson(const nlohmann::json& aValue);
// The same for an object, list, text or binary value of aSize members,
// entries or bytes.
std::string DescribeJsonOfSize(nlohmann::json::value_t aType, std::size_t aSize);

} // namespace Engine
