/*
 * Looks up a component on or below a template object and acts on it only when it is found, so the
 * theme methods accept a null object; ParseId turns a button's text id back into a number.
 */
#include "src/garage/components/GarageViewParts.h"

#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

#include <charconv>

void GarageViewParts::ApplySpriteTheme(Engine::GameObject* aObject)
{
    if (auto* themer = aObject ? aObject->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

void GarageViewParts::ApplyLabelTheme(Engine::GameObject* aObject)
{
    if (auto* themer = aObject ? aObject->GetComponent<LabelThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

void GarageViewParts::SetChildText(Engine::GameObject* aParent, const char* aPath, const std::string& aText)
{
    if (auto* text = WidgetUtility::FindChildComponent<UI::Text>(aParent, aPath)) {
        text->SetText(aText);
    }
}

// The whole text must be one int: "12" gives 12, while "", "12a", " 12" and a number too large for
// int give none. "-3" parses, so a caller that needs a range checks it.
std::optional<int> GarageViewParts::ParseId(const std::string& aId)
{
    int value = 0;
    const auto [end, error] = std::from_chars(aId.data(), aId.data() + aId.size(), value);
    if (aId.empty() || error != std::errc() || end != aId.data() + aId.size()) {
        return std::nullopt;
    }
    return value;
}
