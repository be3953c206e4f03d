/*
 * Reads typed values out of a JSON object by key for UI component properties. Each reader looks
 * the key up with Find, checks the JSON type and converts, so a caller gets either a usable value
 * or nullopt. A missing key gives nullopt silently, while a value of the wrong shape also goes
 * through Report. No state is kept between calls.
 */
#include "platform/ui/JsonValues.h"

#include "platform/content/TemplateReferences.h"
#include "platform/engine/Log.h"

namespace UI {

namespace {

// An explicit null counts as missing, as does a lookup in something that isn't an object. The
// pointer refers into aProperties and is valid only as long as that value is.
const nlohmann::json* Find(const nlohmann::json& aProperties, const char* aKey)
{
    if (!aProperties.is_object()) {
        return nullptr;
    }
    auto it = aProperties.find(aKey);
    return it == aProperties.end() || it->is_null() ? nullptr : &*it;
}

// Returns 0 to 15, or -1 for a character that isn't a hexadecimal digit. Color relies on the
// negative result to spot bad input.
int Hex(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

// While a template is being read the problem goes to its reader; at other times it is only logged.
void JsonValues::Report(const char* aKey, const std::string& aProblem)
{
    const std::string message = std::string("property \"") + aKey + "\" " + aProblem;
    if (Engine::TemplateReferences::IsReading()) {
        Engine::TemplateReferences::ReportError(message);
    } else {
        Engine::Log::Error("UI: " + message);
    }
}

std::optional<float> JsonValues::Float(const nlohmann::json& aProperties, const char* aKey)
{
    const nlohmann::json* value = Find(aProperties, aKey);
    if (!value) {
        return std::nullopt;
    }
    // Whole numbers pass as well, so 2 is read as 2.0.
    if (!value->is_number()) {
        Report(aKey, "is not a number");
        return std::nullopt;
    }
    return value->get<float>();
}

std::optional<int> JsonValues::Int(const nlohmann::json& aProperties, const char* aKey)
{
    const nlohmann::json* value = Find(aProperties, aKey);
    if (!value) {
        return std::nullopt;
    }
    // Tests how the number is stored, not its value: 3 passes, but 3.0 is a floating-point number
    // in JSON and is reported.
    if (!value->is_number_integer()) {
        Report(aKey, "is not a whole number");
        return std::nullopt;
    }
    return value->get<int>();
}

std::optional<bool> JsonValues::Bool(const nlohmann::json& aProperties, const char* aKey)
{
    const nlohmann::json* value = Find(aProperties, aKey);
    if (!value) {
        return std::nullopt;
    }
    // Numbers aren't taken as truth values, so 0 and 1 are reported.
    if (!value->is_boolean()) {
        Report(aKey, "is not true or false");
        return std::nullopt;
    }
    return value->get<bool>();
}

std::optional<std::string> JsonValues::String(const nlohmann::json& aProperties, const char* aKey)
{
    const nlohmann::json* value = Find(aProperties, aKey);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        Report(aKey, "is not a text");
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<glm::vec2> JsonValues::Vec2(const nlohmann::json& aProperties, const char* aKey)
{
    const nlohmann::json* value = Find(aProperties, aKey);
    if (!value) {
        return std::nullopt;
    }
    // The size is tested before the elements are indexed, so a shorter array is reported rather
    // than read past its end.
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
        Report(aKey, "is not two numbers");
        return std::nullopt;
    }
    return glm::vec2((*value)[0].get<float>(), (*value)[1].get<float>());
}

std::optional<Engine::Rect> JsonValues::RectValue(const nlohmann::json& aProperties, const char* aKey)
{
    const nlohmann::json* value = Find(aProperties, aKey);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_array() || value->size() != 4) {
        Report(aKey, "is not four numbers (x, y, width, height)");
        return std::nullopt;
    }
    // The items are checked before the first conversion, because get<float> throws on a type such
    // as a string.
    for (const auto& item : *value) {
        if (!item.is_number()) {
            Report(aKey, "is not four numbers (x, y, width, height)");
            return std::nullopt;
        }
    }
    return Engine::Rect{(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
                        (*value)[3].get<float>()};
}

std::optional<Render::Color> JsonValues::Color(const nlohmann::json& aProperties, const char* aKey)
{
    const nlohmann::json* value = Find(aProperties, aKey);
    if (!value) {
        return std::nullopt;
    }
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            // Alpha starts at 1, so the six-digit form gives an opaque colour.
            float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            bool valid = true;
            // Steps over pairs of digits after the '#'. For "#FF8000", i is 0, 2 and 4, giving
            // 255, 128 and 0, or about 1.0, 0.5 and 0.0. Nine characters add i = 6 for alpha.
            for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
                const int high = Hex(text[i + 1]);
                const int low = Hex(text[i + 2]);
                valid = valid && high >= 0 && low >= 0;
                // A bad digit makes this number meaningless, but valid is then false and the
                // channels are dropped.
                channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
            }
            if (valid) {
                return Render::Color(channels[0], channels[1], channels[2], channels[3]);
            }
        }
    } else if (value->is_array() && (value->size() == 3 || value->size() == 4)) {
        Render::Color color(1.0f);
        bool valid = true;
        for (std::size_t i = 0; i < value->size(); ++i) {
            // Once an item fails, valid stays false and no later item is converted. Numbers are
            // taken as they are, without clamping to 0..1.
            valid = valid && (*value)[i].is_number();
            if (valid) {
                color[static_cast<int>(i)] = (*value)[i].get<float>();
            }
        }
        if (valid) {
            return color;
        }
    }
    // Reached by wrong types, wrong lengths and bad digits or items alike, so they share one
    // message.
    Report(aKey, "is not a colour ([r, g, b, a] or \"#RRGGBBAA\")");
    return std::nullopt;
}

} // namespace UI
