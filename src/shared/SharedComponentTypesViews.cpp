/*
 * Registers the shared views and the message box methods that templates can bind by name. Each
 * view is registered through one helper that handles the properties common to all views first and
 * then runs a reader for the view's own. The bindable methods are small adapters that turn a call
 * with a string argument into a call on the box.
 */
#include "src/shared/SharedComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonValues.h"
#include "platform/ui/TemplateMethods.h"
#include "platform/ui/Text.h"
#include "src/shared/TemplateProperties.h"
#include "src/shared/download/DownloadProgressViewBehavior.h"
#include "src/shared/loading/LoadProgressBehavior.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

#include <cstdlib>

namespace {

using json = nlohmann::json;

// Wraps a view's own reader so that the common view properties are handled as well. T must be
// named at the call, because it cannot be deduced from a lambda passed as a std::function.
template<class T>
void RegisterView(const char* aName, std::function<void(T&, const json&)> aRead)
{
    Engine::ComponentRegistry::RegisterTyped<T>(
        aName,
        [aRead](T& aView, const json& aProperties) {
            // Common properties come first, so the view's own reader runs on a view that already
            // has them and has the last word on any member both set.
            CoreViewBehavior::ReadProperties(aView, aProperties);
            aRead(aView, aProperties);
        },
        [](const T& aView, json& aProperties) { CoreViewBehavior::WriteProperties(aView, aProperties); });
}

} // namespace

void SharedComponentTypes::RegisterViews()
{
    RegisterView<MessageBoxBehavior>("MessageBoxBehavior", [](MessageBoxBehavior& aBox, const json& aProperties) {
        TemplateProperties::ReadObject(aProperties, "OptionTemplate", aBox.OptionTemplate);
    });
    RegisterView<LoadProgressBehavior>("LoadProgressBehavior", [](LoadProgressBehavior& aView, const json& aProperties) {
        TemplateProperties::ReadComponent(aProperties, "TextComponent", aView.TextComponent);
        TemplateProperties::ReadObject(aProperties, "IconComponent", aView.IconComponent);
        TemplateProperties::ReadObject(aProperties, "EngineImage", aView.EngineImage);
        // A missing value keeps the current ForceOpen, which is different from an explicit false.
        if (auto value = UI::JsonValues::Bool(aProperties, "ForceOpen")) {
            aView.ForceOpen = *value;
        }
    });
    RegisterView<DownloadProgressViewBehavior>(
        "DownloadProgressViewBehavior", [](DownloadProgressViewBehavior& aView, const json& aProperties) {
            TemplateProperties::ReadComponent(aProperties, "CancelButton", aView.CancelButton);
            TemplateProperties::ReadComponent(aProperties, "StatusLabel", aView.StatusLabel);
            TemplateProperties::ReadComponent(aProperties, "ProgressCircle", aView.ProgressCircle);
            TemplateProperties::ReadComponent(aProperties, "ProgressPercent", aView.ProgressPercent);
        });

    // The answers a template may bind to buttons of the box.
    UI::TemplateMethods::Register<MessageBoxBehavior>("OnClose",
                                                      [](MessageBoxBehavior& aBox, const std::string&) { aBox.OnClose(); });
    // Like the other fixed answers, this one drops the string argument, because the method name
    // alone identifies the answer.
    UI::TemplateMethods::Register<MessageBoxBehavior>("OnOK",
                                                      [](MessageBoxBehavior& aBox, const std::string&) { aBox.OnOK(); });
    UI::TemplateMethods::Register<MessageBoxBehavior>("OnYes",
                                                      [](MessageBoxBehavior& aBox, const std::string&) { aBox.OnYes(); });
    UI::TemplateMethods::Register<MessageBoxBehavior>("OnNo",
                                                      [](MessageBoxBehavior& aBox, const std::string&) { aBox.OnNo(); });
    UI::TemplateMethods::Register<MessageBoxBehavior>(
        "OnResultHandler", [](MessageBoxBehavior& aBox, const std::string& aCode) {
            // The code arrives as decimal text: "12" gives 12, "7x" gives 7 because parsing stops
            // at the first other character, and text without leading digits gives 0.
            aBox.OnResultHandler(static_cast<std::uint32_t>(std::strtoul(aCode.c_str(), nullptr, 10)));
        });
}
