/*
 * Reads a two-level JSON text table whose shape is not taken for granted: lookups go through one
 * helper that yields the element object or null, then check the type of the entry itself. Missing
 * or mistyped data comes back as an empty result rather than an error. The theming methods work on
 * scene objects instead and pass over null ones.
 */
#include "src/dealer/components/DealerFormTable.h"

#include "src/shared/themes/BaseThemer.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"

#include <nlohmann/json.hpp>

namespace {

// The result points into aTable, so it holds only while the table lives unchanged.
const nlohmann::json* Element(const nlohmann::json& aTable, const char* aKey)
{
    if (!aTable.is_object())
        return nullptr;
    const auto found = aTable.find(aKey);
    return found != aTable.end() && found->is_object() ? &*found : nullptr;
}

} // namespace

std::optional<std::string> DealerFormTable::Entry(const nlohmann::json& aTable, const char* aKey, const char* aEntry)
{
    const nlohmann::json* element = Element(aTable, aKey);
    if (!element)
        return std::nullopt;
    const auto found = element->find(aEntry);
    if (found == element->end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::vector<std::string> DealerFormTable::Entries(const nlohmann::json& aTable, const char* aKey, const char* aEntry)
{
    std::vector<std::string> texts;
    const nlohmann::json* element = Element(aTable, aKey);
    const auto found = element ? element->find(aEntry) : nlohmann::json::const_iterator();
    // The null test must stay first: without an element, found is a default iterator that must not
    // be compared.
    if (!element || found == element->end() || !found->is_array())
        return texts;
    // Other types keep their place, so positions stay aligned: ["a", 5, "b"] gives "a", "", "b".
    for (const auto& text : *found)
        texts.push_back(text.is_string() ? text.get<std::string>() : std::string());
    return texts;
}

WidgetData DealerFormTable::Widget(const nlohmann::json& aTable, const char* aKey)
{
    WidgetData data;
    if (const nlohmann::json* element = Element(aTable, aKey)) {
        for (const auto& [key, value] : element->items()) {
            if (value.is_string())
                data[key] = value.get<std::string>();
        }
    }
    return data;
}

void DealerFormTable::Theme(Engine::GameObject* aObject)
{
    if (!aObject)
        return;
    for (BaseThemer* themer : aObject->GetComponentsInChildren<BaseThemer>(true))
        themer->ApplyTheme();
}

void DealerFormTable::ThemeChildren(Engine::GameObject* aParent, std::initializer_list<const char*> aNames)
{
    for (const char* name : aNames)
        Theme(WidgetUtility::FindChild(aParent, name));
}
