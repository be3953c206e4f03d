#pragma once

#include "platform/engine/JsonLimited.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A large outside JSON document read in place, for readers where building a
// tree of values costs more than reading them (the catalogue's segments
// feed). The values are views into this object's buffers: they stay valid
// until the next Read or the end of the object.
//
// Read keeps the contract of ReadJsonLimited: the same length and depth
// limits, the same refusals and error texts, and the same values: a text the
// fast parser refuses is handed to ReadJsonLimited, which gives the refusal,
// or, for the few texts it reads and the fast parser does not (a number too
// large for 64 bits, a byte order mark), the value it read. Objects keep
// every member as written; Member finds the last one of a key, as the
// general reader keeps it.
class JsonTape {
public:
    using Value = simdjson::dom::element;

    JsonTape();
    ~JsonTape();
    JsonTape(const JsonTape&) = delete;
    JsonTape& operator=(const JsonTape&) = delete;

    bool Read(std::string_view aText, const JsonLimits& aLimits, std::string_view aWhat, std::string* aError = nullptr,
              JsonRefusal* aRefusal = nullptr);
    bool Read(std::string_view aText, JsonKind aKind, std::string_view aWhat, std::string* aError = nullptr,
              JsonRefusal* aRefusal = nullptr);
    // The document's value after a successful Read.
    Value Root() const { return _root; }

private:
    bool ParseInPlace(std::string_view aText, int aMaxDepth);

    // Made in JsonTape.cpp: the parser's layout depends on how simdjson is
    // configured there.
    std::unique_ptr<simdjson::dom::parser> _parser;
    Value _root;
};

// An empty list, for readers that take a missing list as empty.
JsonTape::Value EmptyJsonList();
// The member aKey of aObject (the last one when written twice); false when
// aObject is no object or lacks it.
bool Member(JsonTape::Value aObject, std::string_view aKey, JsonTape::Value& aFound);
// The value as the general reader would have read it: non-negative whole
// numbers unsigned, negative ones signed, others floating point.
nlohmann::json ToJson(JsonTape::Value aValue);
// DescribeJson of the value, without building it.
std::string DescribeJson(JsonTape::Value aValue);

} // namespace Engine
