/*
 * Gives the component registry a name, a reader and a writer for each of the two animations. The
 * reader copies properties from JSON into the component, and the writer puts them back under the
 * same keys, so a key renamed on one side must be renamed on the other. A property that yields no
 * value leaves the component's current setting alone.
 */
#include "src/shared/SharedComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/JsonValues.h"
#include "src/shared/animations/BlinkAnimation.h"
#include "src/shared/animations/FadeInOutAnimation.h"

#include <nlohmann/json.hpp>

void SharedComponentTypes::RegisterAnimations()
{
    using json = nlohmann::json;
    using J = UI::JsonValues;
    Engine::ComponentRegistry::RegisterTyped<BlinkAnimation>(
        "BlinkAnimation",
        [](BlinkAnimation& aBlink, const json& aProperties) {
            if (auto value = J::Float(aProperties, "Duration")) {
                aBlink.Duration = *value;
            }
            if (auto value = J::Float(aProperties, "Amplitude")) {
                aBlink.Amplitude = *value;
            }
        },
        [](const BlinkAnimation& aBlink, json& aProperties) {
            aProperties["Duration"] = aBlink.Duration;
            aProperties["Amplitude"] = aBlink.Amplitude;
        });
    Engine::ComponentRegistry::RegisterTyped<FadeInOutAnimation>(
        "FadeInOutAnimation",
        [](FadeInOutAnimation& aFade, const json& aProperties) {
            // The fade durations are reached through accessors, unlike the public fields of the
            // blink, so a rule added to a setter also applies to values read here.
            if (auto value = J::Float(aProperties, "_fadeInDuration")) {
                aFade.SetFadeInDuration(*value);
            }
            if (auto value = J::Float(aProperties, "_fadeOutDuration")) {
                aFade.SetFadeOutDuration(*value);
            }
        },
        [](const FadeInOutAnimation& aFade, json& aProperties) {
            aProperties["_fadeInDuration"] = aFade.GetFadeInDuration();
            aProperties["_fadeOutDuration"] = aFade.GetFadeOutDuration();
        });
}
