/*
 * Parses JSON under a byte limit and a nesting limit, and words short descriptions of JSON values
 * for messages. ReadJsonLimited checks the size first, then streams parser events through
 * LimitedBuilder, which stores values only down to the permitted depth. A refusal comes back as a
 * discarded value, with the reason in the optional out-parameters. ApplyReaderLimitSettings
 * changes the limits per JsonKind, which the overload taking a kind looks up at each call.
 */
#include "platform/engine/JsonLimited.h"

#include <cstdint>
#include <utility>

namespace Engine {

namespace {

std::string Prefixed(std::string_view aWhat, const std::string& aReason)
{
    // "menu" and "is not valid JSON" give "menu: is not valid JSON"; without a name the reason
    // stands alone.
    return aWhat.empty() ? aReason : std::string(aWhat) + ": " + aReason;
}

std::string Count(std::size_t aCount, const char* aOne, const char* aMany)
{
    // 1 gives "1 entry", while 0 and 2 give "0 entries" and "2 entries".
    return std::to_string(aCount) + " " + (aCount == 1 ? aOne : aMany);
}

// Builds the document as the parser reports it, counting the containers
// around each value: a list or object too deep is dropped at once (its
// contents are scanned but never stored), so the parse stays flat. Each
// event costs the same however many entries a container has (the parser's
// callback form rescans a container after each of its entries ends, which is
// quadratic in a long list of objects).
class LimitedBuilder {
public:
    using Json = nlohmann::json;

    // The true lets the inner builder throw on a parse error; ReadJsonLimited catches it.
    LimitedBuilder(Json& aDocument, int aMaxDepth) : _builder(aDocument, true), _maxDepth(aMaxDepth) {}

    bool TooDeep() const { return _tooDeep; }

    // Returning true tells the parser to go on. Inside a dropped container the value is thus
    // scanned but not passed to the builder; the other value events work alike.
    bool null() { return _skipped > 0 || _builder.null(); }
    bool boolean(bool aValue) { return _skipped > 0 || _builder.boolean(aValue); }
    bool number_integer(Json::number_integer_t aValue) { return _skipped > 0 || _builder.number_integer(aValue); }
    bool number_unsigned(Json::number_unsigned_t aValue) { return _skipped > 0 || _builder.number_unsigned(aValue); }
    bool number_float(Json::number_float_t aValue, const Json::string_t& aText)
    {
        return _skipped > 0 || _builder.number_float(aValue, aText);
    }
    bool string(Json::string_t& aValue) { return _skipped > 0 || _builder.string(aValue); }
    bool binary(Json::binary_t& aValue) { return _skipped > 0 || _builder.binary(aValue); }
    // Keys of a dropped object must be held back as well, or they would land in the container
    // around it.
    bool key(Json::string_t& aValue) { return _skipped > 0 || _builder.key(aValue); }
    bool start_object(std::size_t aSize) { return Open() || _builder.start_object(aSize); }
    // The builder must see an end only for a container whose start it saw; Close decides this by
    // mirroring Open.
    bool end_object() { return Close() || _builder.end_object(); }
    bool start_array(std::size_t aSize) { return Open() || _builder.start_array(aSize); }
    bool end_array() { return Close() || _builder.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t aPosition, const std::string& aLastToken, const Exception& aError)
    {
        return _builder.parse_error(aPosition, aLastToken, aError);
    }

private:
    // True when the container is dropped (too deep, or inside a dropped one).
    bool Open()
    {
        // With a limit of 2, [[[1]]] opens two lists at depths 1 and 2. The third is dropped and
        // raises _skipped to 1, so the number is ignored. Its end lowers _skipped to 0, and the
        // last two ends bring _depth back to 0.
        if (_skipped == 0 && _depth < _maxDepth) {
            ++_depth;
            return false;
        }
        _tooDeep = true;
        // Containers inside a dropped one are counted too, so that their ends are not taken for
        // the end of the dropped one.
        ++_skipped;
        return true;
    }
    bool Close()
    {
        if (_skipped > 0) {
            --_skipped;
            return true;
        }
        --_depth;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _builder;
    int _maxDepth;
    int _depth = 0;
    // Number of dropped containers currently open; _depth stands still while it is above 0.
    std::size_t _skipped = 0;
    bool _tooDeep = false;
};

} // namespace

nlohmann::json ReadJsonLimited(std::string_view aText, const JsonLimits& aLimits, std::string_view aWhat,
                               std::string* aError, JsonRefusal* aRefusal)
{
    if (aRefusal)
        *aRefusal = JsonRefusal::None;
    // Fills whichever out-parameters were given. Callers can tell a refusal from a valid JSON
    // null, because the value returned here is discarded, not null.
    auto refuse = [&](JsonRefusal aWhy, const std::string& aReason) {
        if (aError)
            *aError = Prefixed(aWhat, aReason);
        if (aRefusal)
            *aRefusal = aWhy;
        return nlohmann::json(nlohmann::json::value_t::discarded);
    };
    // Checked before any parsing, so an overlong text costs no scan. A text of exactly MaxBytes
    // passes.
    if (aText.size() > aLimits.MaxBytes)
        return refuse(JsonRefusal::TooLong, "is " + std::to_string(aText.size()) + " bytes, more than the limit of " +
                                                std::to_string(aLimits.MaxBytes));

    const int maxDepth = aLimits.MaxDepth;
    nlohmann::json document;
    bool tooDeep = false;
    try {
        LimitedBuilder builder(document, maxDepth);
        // The last two arguments make text after the document, and comments, an error.
        nlohmann::json::sax_parse(aText.begin(), aText.end(), &builder, nlohmann::json::input_format_t::json, true,
                                  false);
        tooDeep = builder.TooDeep();
    } catch (const nlohmann::json::parse_error& e) {
        // The position only: the parser's own text quotes input bytes.
        return refuse(JsonRefusal::NotJson, "is not valid JSON (error at byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::exception&) {
        // Catches the library's other errors, such as a number too large for a double (1e999).
        return refuse(JsonRefusal::NotJson, "is not valid JSON");
    }
    // Tested only after the whole text has been scanned, so a text both too deep and malformed is
    // refused as NotJson. The partly built document is not returned.
    if (tooDeep)
        return refuse(JsonRefusal::TooDeep, "nests deeper than " + std::to_string(maxDepth) + " levels");
    if (document.is_discarded())
        return refuse(JsonRefusal::NotJson, "is not valid JSON");
    return document;
}

nlohmann::json ReadJsonLimited(std::string_view aText, JsonKind aKind, std::string_view aWhat, std::string* aError,
                               JsonRefusal* aRefusal)
{
    return ReadJsonLimited(aText, ReaderLimits::Get(aKind), aWhat, aError, aRefusal);
}

std::string ApplyReaderLimitSettings(const nlohmann::json& aSettings)
{
    // Deeper values would let recursive steps after the parse exhaust the stack.
    constexpr std::uint64_t kMaxSettableDepth = 1000;
    static constexpr std::pair<const char*, JsonKind> kKinds[] = {
        {"feeds", JsonKind::Feed},       {"manifests", JsonKind::Manifest}, {"templates", JsonKind::Template},
        {"scenes", JsonKind::Scene},     {"assets", JsonKind::Asset},       {"documents", JsonKind::Document},
        {"requests", JsonKind::Request},
    };
    // A null counts as a problem here too: "reader limits are null, not an object".
    if (!aSettings.is_object())
        return "reader limits are " + DescribeJson(aSettings) + ", not an object\n";
    std::string problems;
    for (const auto& [name, kind] : kKinds) {
        const auto found = aSettings.find(name);
        // A kind that is not named keeps its present limits.
        if (found == aSettings.end())
            continue;
        // Starts fresh for each kind: a field left out goes to Set with the JsonLimits default,
        // not with the limit now in force.
        JsonLimits limits{};
        const nlohmann::json& entry = *found;
        // A non-object entry gets end() for both fields, so neither is read, and good is false
        // from the start.
        const auto bytes = entry.is_object() ? entry.find("maxBytes") : entry.end();
        const auto depth = entry.is_object() ? entry.find("maxDepth") : entry.end();
        bool good = entry.is_object();
        if (good && bytes != entry.end()) {
            // From parsed text, 0, -1, 2.5 and "10" are all refused.
            good = bytes->is_number_unsigned() && bytes->get<std::uint64_t>() > 0;
            limits.MaxBytes = good ? std::size_t(bytes->get<std::uint64_t>()) : 0;
        }
        if (good && depth != entry.end()) {
            // The bound is tested before the cast to int, so the cast cannot overflow; 1000 passes
            // and 1001 does not.
            good = depth->is_number_unsigned() && depth->get<std::uint64_t>() > 0 &&
                   depth->get<std::uint64_t>() <= kMaxSettableDepth;
            limits.MaxDepth = good ? int(depth->get<std::uint64_t>()) : 0;
        }
        // Both fields must be good, otherwise neither is applied. A bad entry adds one line to the
        // result, and the other kinds are still handled.
        if (good)
            ReaderLimits::Set(kind, limits);
        else
            problems +=
                std::string("reader limits of ") + name + " are not {\"maxBytes\", \"maxDepth\"} positive numbers\n";
    }
    return problems;
}

// Takes type and size apart from a value, so no JSON value has to exist. The size is ignored for
// types other than the four named here.
std::string DescribeJsonOfSize(nlohmann::json::value_t aType, std::size_t aSize)
{
    switch (aType) {
    case nlohmann::json::value_t::object:
        return "an object of " + Count(aSize, "member", "members");
    case nlohmann::json::value_t::array:
        return "a list of " + Count(aSize, "entry", "entries");
    case nlohmann::json::value_t::string:
        return "a text of " + Count(aSize, "byte", "bytes");
    case nlohmann::json::value_t::binary:
        return "binary data of " + Count(aSize, "byte", "bytes");
    default:
        return "a value";
    }
}

std::string DescribeJson(const nlohmann::json& aValue)
{
    switch (aValue.type()) {
    case nlohmann::json::value_t::object:
    case nlohmann::json::value_t::array:
        return DescribeJsonOfSize(aValue.type(), aValue.size());
    case nlohmann::json::value_t::string:
        // The length comes from the string itself, since size() of a JSON string is 1. The same
        // holds for binary data below.
        return DescribeJsonOfSize(aValue.type(), aValue.get_ref<const std::string&>().size());
    case nlohmann::json::value_t::binary:
        return DescribeJsonOfSize(aValue.type(), aValue.get_binary().size());
    case nlohmann::json::value_t::boolean:
        return aValue.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        // Only numbers show their content, for example "the number 2.5"; texts and containers are
        // described by size.
        return "the number " + aValue.dump();
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::discarded:
        return "no value";
    }
    return "a value";
}

} // namespace Engine
