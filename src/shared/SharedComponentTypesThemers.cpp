/*
 * Registers the themers, whose shared template property is the theme id. Four of them need nothing
 * else and go through one generic helper, while the view header adds a second id and three
 * component references. Both routes use the same pair of functions for the theme id, so its key is
 * spelled only there.
 */
#include "src/shared/SharedComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonValues.h"
#include "platform/ui/Text.h"
#include "src/shared/TemplateProperties.h"
#include "src/shared/themes/ButtonThemer.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/RadioGroupThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/themes/ViewHeaderBehavior.h"

namespace {

using json = nlohmann::json;

// Takes the base class, so one function serves every themer type registered below. Without a
// string value the id stays as it was.
void ReadThemeId(BaseThemer& aThemer, const json& aProperties)
{
    if (auto value = UI::JsonValues::String(aProperties, "ThemeId")) {
        aThemer.ThemeId = *value;
    }
}

void WriteThemeId(const BaseThemer& aThemer, json& aProperties)
{
    aProperties["ThemeId"] = aThemer.ThemeId;
}

// For themers whose theme id is their only template property; T must derive from BaseThemer for
// the two calls to compile.
template<class T>
void RegisterThemer(const char* aName)
{
    Engine::ComponentRegistry::RegisterTyped<T>(
        aName, [](T& aThemer, const json& aProperties) { ReadThemeId(aThemer, aProperties); },
        [](const T& aThemer, json& aProperties) { WriteThemeId(aThemer, aProperties); });
}

} // namespace

void SharedComponentTypes::RegisterThemers()
{
    RegisterThemer<LabelThemer>("LabelThemer");
    RegisterThemer<SpriteThemer>("SpriteThemer");
    RegisterThemer<ButtonThemer>("ButtonThemer");
    RegisterThemer<RadioGroupThemer>("RadioGroupThemer");
    Engine::ComponentRegistry::RegisterTyped<ViewHeaderBehavior>(
        "ViewHeaderBehavior",
        [](ViewHeaderBehavior& aHeader, const json& aProperties) {
            ReadThemeId(aHeader, aProperties);
            if (auto value = UI::JsonValues::String(aProperties, "SubThemeId")) {
                aHeader.SubThemeId = *value;
            }
            TemplateProperties::ReadComponent(aProperties, "HeaderText", aHeader.HeaderText);
            TemplateProperties::ReadComponent(aProperties, "BodyText", aHeader.BodyText);
            TemplateProperties::ReadComponent(aProperties, "HeaderImage", aHeader.HeaderImage);
        },
        [](const ViewHeaderBehavior& aHeader, json& aProperties) {
            // The writer puts out the two ids only, so its JSON does not contain the three
            // references read above.
            WriteThemeId(aHeader, aProperties);
            aProperties["SubThemeId"] = aHeader.SubThemeId;
        });
}
