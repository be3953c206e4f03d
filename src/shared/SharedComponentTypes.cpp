#include "src/shared/SharedComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/TemplateMethods.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/animations/BlinkAnimation.h"
#include "src/shared/animations/FadeInOutAnimation.h"
#include "src/shared/download/DownloadProgressViewBehavior.h"
#include "src/shared/frame/AppButtonsViewBehavior.h"
#include "src/shared/frame/BackgroundViewBehavior.h"
#include "src/shared/frame/BlockerViewBehavior.h"
#include "src/shared/frame/BlockingBackgroundBehavior.h"
#include "src/shared/frame/CacheBehavior.h"
#include "src/shared/frame/SafeArea.h"
#include "src/shared/frame/SafeAreaController.h"
#include "src/shared/frame/Timer.h"
#include "src/shared/frame/UIScaleBehavior.h"
#include "src/shared/loading/LoadProgressBehavior.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/popups/ChangePasswordBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"
#include "src/shared/popups/FeedbackFormBehavior.h"
#include "src/shared/popups/PasswordViewBehavior.h"
#include "src/shared/themes/ButtonThemer.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/RadioGroupThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/themes/ViewHeaderBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/InputFieldBehavior.h"
#include "src/shared/widgets/KeyFeaturesToggleButtonBehavior.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/shared/widgets/PaginatorBehavior.h"
#include "src/shared/instore/InStoreTimeoutBehavior.h"
#include "src/shared/instore/TouchAnimation.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"
#include "src/shared/widgets/ToggleImageBehavior.h"

#include <cstdlib>

void SharedComponentTypes::Register()
{
    using Engine::ComponentRegistry;
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    CoreViewBehavior::RegisterComponentTypes();
    ComponentRegistry::Register<LabelThemer>("LabelThemer");
    ComponentRegistry::Register<SpriteThemer>("SpriteThemer");
    ComponentRegistry::Register<ButtonThemer>("ButtonThemer");
    ComponentRegistry::Register<RadioGroupThemer>("RadioGroupThemer");
    ComponentRegistry::Register<ViewHeaderBehavior>("ViewHeaderBehavior");
    ComponentRegistry::Register<BlinkAnimation>("BlinkAnimation");
    ComponentRegistry::Register<FadeInOutAnimation>("FadeInOutAnimation");
    ComponentRegistry::Register<DropDownListBehavior>("DropDownListBehavior");
    ComponentRegistry::Register<ToggleButtonBehavior>("ToggleButtonBehavior");
    ComponentRegistry::Register<KeyFeaturesToggleButtonBehavior>("KeyFeaturesToggleButtonBehavior");
    ComponentRegistry::Register<ToggleImageBehavior>("ToggleImageBehavior");
    ComponentRegistry::Register<MultiToggleButtonBehavior>("MultiToggleButtonBehavior");
    ComponentRegistry::Register<BigIconButtonBehavior>("BigIconButtonBehavior");
    ComponentRegistry::Register<SmallIconButtonBehavior>("SmallIconButtonBehavior");
    ComponentRegistry::Register<RadioButtonGroupBehavior>("RadioButtonGroupBehavior");
    ComponentRegistry::Register<PaginatorBehavior>("PaginatorBehavior");
    ComponentRegistry::Register<InputFieldBehavior>("InputFieldBehavior");
    ComponentRegistry::Register<MessageBoxBehavior>("MessageBoxBehavior");
    ComponentRegistry::Register<LoadProgressBehavior>("LoadProgressBehavior");
    ComponentRegistry::Register<DownloadProgressViewBehavior>("DownloadProgressViewBehavior");
    // The consumer app's screen frame and the countdown several screens use.
    ComponentRegistry::Register<SafeAreaController>("SafeAreaController");
    ComponentRegistry::Register<SafeArea>("SafeArea");
    ComponentRegistry::Register<UIScaleBehavior>("UIScaleBehavior");
    ComponentRegistry::Register<BackgroundViewBehavior>("BackgroundViewBehavior");
    ComponentRegistry::Register<BlockingBackgroundBehavior>("BlockingBackgroundBehavior");
    ComponentRegistry::Register<CacheBehavior>("CacheBehavior");
    ComponentRegistry::Register<Bikeloft::BlockerViewBehavior>("Bikeloft.BlockerViewBehavior");
    ComponentRegistry::Register<AppButtonsViewBehavior>("AppButtonsViewBehavior");
    ComponentRegistry::Register<Timer>("Timer");
    // The in-store kiosk's attract screen.
    ComponentRegistry::Register<InStoreTimeoutBehavior>("InStoreTimeoutBehavior");
    ComponentRegistry::Register<TouchAnimation>("TouchAnimation");
    ComponentRegistry::Register<PasswordViewBehavior>("PasswordViewBehavior");
    ComponentRegistry::Register<CredentialsViewBehavior>("CredentialsViewBehavior");
    ComponentRegistry::Register<ChangePasswordBehavior>("ChangePasswordBehavior");
    ComponentRegistry::Register<FeedbackFormBehavior>("FeedbackFormBehavior");

    // The answers a template may bind to buttons of the box.
    UI::TemplateMethods::Register<MessageBoxBehavior>(
        "OnClose", [](MessageBoxBehavior& aBox, const std::string&) { aBox.OnClose(); });
    UI::TemplateMethods::Register<MessageBoxBehavior>(
        "OnOK", [](MessageBoxBehavior& aBox, const std::string&) { aBox.OnOK(); });
    UI::TemplateMethods::Register<MessageBoxBehavior>(
        "OnYes", [](MessageBoxBehavior& aBox, const std::string&) { aBox.OnYes(); });
    UI::TemplateMethods::Register<MessageBoxBehavior>(
        "OnNo", [](MessageBoxBehavior& aBox, const std::string&) { aBox.OnNo(); });
    UI::TemplateMethods::Register<MessageBoxBehavior>(
        "OnResultHandler", [](MessageBoxBehavior& aBox, const std::string& aCode) {
            aBox.OnResultHandler(static_cast<std::uint32_t>(std::strtoul(aCode.c_str(), nullptr, 10)));
        });
}
