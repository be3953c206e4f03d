#include "platform/engine/JsonTape.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {

using simdjson::dom::element_type;

// How deeply the lists and objects of a parsed document nest, from its tape:
// one word per value, two for numbers, an opening and a closing word per
// list or object.
int ContainerDepth(const simdjson::dom::document& aDocument)
{
    constexpr std::uint64_t kPayload = 0x00FFFFFFFFFFFFFFull;
    const std::uint64_t* tape = aDocument.tape.get();
    const std::size_t end = std::size_t(tape[0] & kPayload);
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = 1; at < end; ++at) {
        switch (char(tape[at] >> 56)) {
        case '[':
        case '{':
            deepest = std::max(deepest, ++depth);
            break;
        case ']':
        case '}':
            --depth;
            break;
        case 'l':
        case 'u':
        case 'd':
            ++at;
            break;
        default:
            break;
        }
    }
    return deepest;
}

} // namespace

JsonTape::JsonTape() : _parser(std::make_unique<simdjson::dom::parser>())
{}

JsonTape::~JsonTape() = default;

JsonTape::Value EmptyJsonList()
{
    static JsonTape tape;
    static const bool read = tape.Read("[]", JsonLimits{2, 1}, "");
    return read ? tape.Root() : JsonTape::Value();
}

bool JsonTape::ParseInPlace(std::string_view aText, int aMaxDepth)
{
    if (aText.empty()) {
        return false;
    }
    // The parser keeps its buffers from one read to the next; it takes a
    // padded copy of the text itself. It counts a value inside the deepest
    // list as one more level, so it is given one level of room and the
    // document's own depth is checked after it.
    const std::size_t depth = std::size_t(aMaxDepth) + 1;
    if (_parser->capacity() < aText.size() || _parser->max_depth() != depth) {
        if (_parser->allocate(std::max(aText.size(), _parser->capacity()), depth) != simdjson::SUCCESS) {
            return false;
        }
    }
    return _parser->parse(aText.data(), aText.size(), true).get(_root) == simdjson::SUCCESS &&
           ContainerDepth(_parser->doc) <= aMaxDepth;
}

bool JsonTape::Read(std::string_view aText, const JsonLimits& aLimits, std::string_view aWhat, std::string* aError,
                    JsonRefusal* aRefusal)
{
    if (aRefusal) {
        *aRefusal = JsonRefusal::None;
    }
    if (aText.size() <= aLimits.MaxBytes && aLimits.MaxDepth > 0 && ParseInPlace(aText, aLimits.MaxDepth)) {
        return true;
    }
    // The general reader says why the text is refused, or reads what only it
    // reads; its value, written back, is plain JSON within the limits.
    const nlohmann::json document = ReadJsonLimited(aText, aLimits, aWhat, aError, aRefusal);
    if (document.is_discarded()) {
        return false;
    }
    std::string written;
    try {
        written = document.dump();
    } catch (const nlohmann::json::exception&) {
        written.clear();
    }
    if (!written.empty() && ParseInPlace(written, aLimits.MaxDepth)) {
        return true;
    }
    const std::string reason = "is not valid JSON";
    if (aError) {
        *aError = aWhat.empty() ? reason : std::string(aWhat) + ": " + reason;
    }
    if (aRefusal) {
        *aRefusal = JsonRefusal::NotJson;
    }
    return false;
}

bool JsonTape::Read(std::string_view aText, JsonKind aKind, std::string_view aWhat, std::string* aError,
                    JsonRefusal* aRefusal)
{
    return Read(aText, ReaderLimits::Get(aKind), aWhat, aError, aRefusal);
}

bool Member(JsonTape::Value aObject, std::string_view aKey, JsonTape::Value& aFound)
{
    if (aObject.type() != element_type::OBJECT) {
        return false;
    }
    bool found = false;
    for (const auto field : simdjson::dom::object(aObject)) {
        if (field.key == aKey) {
            aFound = field.value;
            found = true;
        }
    }
    return found;
}

nlohmann::json ToJson(JsonTape::Value aValue)
{
    switch (aValue.type()) {
    case element_type::OBJECT: {
        nlohmann::json object = nlohmann::json::object();
        for (const auto field : simdjson::dom::object(aValue)) {
            object[std::string(field.key)] = ToJson(field.value);
        }
        return object;
    }
    case element_type::ARRAY: {
        nlohmann::json array = nlohmann::json::array();
        for (const auto entry : simdjson::dom::array(aValue)) {
            array.push_back(ToJson(entry));
        }
        return array;
    }
    case element_type::STRING:
        return std::string(std::string_view(aValue));
    case element_type::INT64: {
        const auto number = std::int64_t(aValue);
        if (number >= 0) {
            return std::uint64_t(number);
        }
        return number;
    }
    case element_type::UINT64:
        return std::uint64_t(aValue);
    case element_type::DOUBLE:
        return double(aValue);
    case element_type::BOOL:
        return bool(aValue);
    case element_type::NULL_VALUE:
        return nullptr;
    }
    return nullptr;
}

std::string DescribeJson(JsonTape::Value aValue)
{
    switch (aValue.type()) {
    case element_type::OBJECT:
        return DescribeJsonOfSize(nlohmann::json::value_t::object, simdjson::dom::object(aValue).size());
    case element_type::ARRAY:
        return DescribeJsonOfSize(nlohmann::json::value_t::array, simdjson::dom::array(aValue).size());
    case element_type::STRING:
        return DescribeJsonOfSize(nlohmann::json::value_t::string, std::string_view(aValue).size());
    default:
        return DescribeJson(ToJson(aValue));
    }
}

} // namespace Engine
