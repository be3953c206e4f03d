/*
 * Creates the screens' mediators and registers them with the facade, each one before the next is
 * made. The order is part of the behaviour: observers of a note hear it in the order they
 * registered, so moving a line can change who reacts first to a state change. The placeholder for
 * unbuilt states comes after the real screens, and a kiosk adds one more at the very end. Other
 * code finds these mediators by their NAME.
 */
#include "src/app/commands/PrepareViewCommand.h"

#include "src/app/instore/InStoreKiosk.h"
#include "src/app/instore/InstoreTimeOutMediator.h"
#include "src/shell/campaign/CampaignModeMediator.h"
#include "src/app/onboarding/FirstLoginWelcomeMediator.h"
#include "src/app/onboarding/MigrationMediator.h"
#include "src/app/onboarding/OnboardingViewMediator.h"
#include "src/shell/views/AppButtonsViewMediator.h"
#include "src/shell/views/BackgroundViewMediator.h"
#include "src/shell/views/BlockerViewMediator.h"
#include "src/app/StandInViewMediator.h"
#include "src/shell/views/WebAppServices.h"
#include "src/shell/login/LoginMediator.h"
#include "src/browsing/BikeOverviewMediator.h"
#include "src/browsing/BikeSelectViewMediator.h"
#include "src/browsing/BikesCompareMediator.h"
#include "src/browsing/KeyFeaturesMediator.h"
#include "src/browsing/RangeOverviewMediator.h"
#include "src/browsing/SelectBikeCompareMediator.h"
#include "src/browsing/SpecsViewMediator.h"
#include "src/garage/BikeloftCameraMediator.h"
#include "src/garage/ConfigurationsMediator.h"
#include "src/garage/GarageViewMediator.h"
#include "src/garage/UserConfigListMediator.h"
#include "src/garage/photo/PhotoFilterMediator.h"
#include "src/garage/photo/PhotoStudioMediator.h"
#include "src/garage/photo/ShareViewMediator.h"
#include "src/app/popups/ChangePasswordMediator.h"
#include "src/app/popups/CredentialsViewMediator.h"
#include "src/app/popups/FeedbackFormMediator.h"
#include "src/app/popups/PasswordViewMediator.h"
#include "src/configurator/views/AccessoryBundleConfiguratorViewMediator.h"
#include "src/configurator/views/BikePartConfiguratorViewMediator.h"
#include "src/configurator/views/ColorWheelViewMediator.h"
#include "src/configurator/views/EditWheelMediator.h"
#include "src/dealer/ContactADealerMediator.h"
#include "src/dealer/ContactYourDealerMediator.h"
#include "src/handover/EmailConfigurationMediator.h"
#include "src/handover/EmailConfigurationSuccessMediator.h"
#include "src/handover/EnterTransferCodeMediator.h"
#include "src/handover/GenerateTransferCodeMediator.h"
#include "src/menu/audio/AudioMediator.h"
#include "src/menu/views/DownloadBikesViewMediator.h"
#include "src/menu/views/DownloadDeleteModelsMediator.h"
#include "src/menu/views/LanguageSelectMediator.h"
#include "src/menu/views/MainMenuMediator.h"
#include "src/menu/views/OneModelViewMediator.h"
#include "src/services/web/WebViewMediator.h"
#include "src/shared/download/DownloadProgressViewMediator.h"
#include "src/shared/loading/LoaderIndicatorMediator.h"
#include "src/shared/messagebox/MessageBoxMediator.h"
#include "src/worldmap/views/EnvironmentMediator.h"

#include "platform/mvc/Facade.h"

namespace Bikeloft {

// Each mediator is handed straight to the facade and no pointer to it is kept here. One that looks
// up another while being registered can find only those above it, so a new line belongs below
// whatever it needs at that moment.
void PrepareViewCommand::Execute(const Mvc::Notification&)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    // The table's order.
    facade->RegisterMediator(std::make_shared<BikeloftCameraMediator>());
    // StateReport writes "audio" as null until this mediator is registered and has its view.
    facade->RegisterMediator(std::make_shared<AudioMediator>());
    facade->RegisterMediator(std::make_shared<LoaderIndicatorMediator>());
    facade->RegisterMediator(std::make_shared<EnvironmentMediator>());
    facade->RegisterMediator(std::make_shared<EditWheelMediator>());
    facade->RegisterMediator(std::make_shared<BackgroundViewMediator>());
    facade->RegisterMediator(std::make_shared<AppButtonsViewMediator>());
    facade->RegisterMediator(std::make_shared<BlockerViewMediator>());
    facade->RegisterMediator(std::make_shared<MainMenuMediator>());
    facade->RegisterMediator(std::make_shared<MessageBoxMediator>());
    facade->RegisterMediator(std::make_shared<ShareViewMediator>());
    // This screen and the bundle screen on the next line are two of the CONFIGURATOR sub-states
    // that StandInViewMediator::MissingFor lets through as built. Dropping a line here without
    // changing that method would leave its sub-state with neither screen nor placeholder.
    facade->RegisterMediator(std::make_shared<BikePartConfiguratorViewMediator>());
    facade->RegisterMediator(std::make_shared<AccessoryBundleConfiguratorViewMediator>());
    // Has to stay ahead of StandInViewMediator, which refreshes on BIKE_FILTER_SELECT and
    // BIKE_FILTER_GOTO and counts on the model being kept by then. StateReport also reads the
    // selected model from here.
    facade->RegisterMediator(std::make_shared<BikeSelectViewMediator>());
    facade->RegisterMediator(std::make_shared<GarageViewMediator>());
    facade->RegisterMediator(std::make_shared<BikeOverviewMediator>());
    facade->RegisterMediator(std::make_shared<ColorWheelViewMediator>());
    facade->RegisterMediator(std::make_shared<RangeOverviewMediator>());
    // Source of the report's "photo" section, which is null without it.
    facade->RegisterMediator(std::make_shared<PhotoStudioMediator>());
    facade->RegisterMediator(std::make_shared<PhotoFilterMediator>());
    facade->RegisterMediator(std::make_shared<SpecsViewMediator>());
    facade->RegisterMediator(std::make_shared<KeyFeaturesMediator>());
    // Before the web view, whose location check may answer within the state
    // update that shows the form.
    facade->RegisterMediator(std::make_shared<ContactADealerMediator>());
    // The only mediator here built with an argument. Nothing else in this method holds on to the
    // services object, so its life depends on the mediator.
    facade->RegisterMediator(std::make_shared<WebViewMediator>(std::make_shared<WebAppServices>()));
    // Together with the bike picker on the next line it covers the two COMPARE_BIKES sub-states
    // for which MissingFor gives nullopt; other sub-states of the comparison go to the
    // placeholder.
    facade->RegisterMediator(std::make_shared<BikesCompareMediator>());
    facade->RegisterMediator(std::make_shared<SelectBikeCompareMediator>());
    facade->RegisterMediator(std::make_shared<EnterTransferCodeMediator>());
    facade->RegisterMediator(std::make_shared<EmailConfigurationMediator>());
    facade->RegisterMediator(std::make_shared<EmailConfigurationSuccessMediator>());
    facade->RegisterMediator(std::make_shared<GenerateTransferCodeMediator>());
    // One of two dealer forms. The other is registered further up, ahead of the web view, and has
    // to stay there; this one has no such tie to it.
    facade->RegisterMediator(std::make_shared<ContactYourDealerMediator>());
    facade->RegisterMediator(std::make_shared<ChangePasswordMediator>());
    // The report's "overlays" section draws on this mediator, OnboardingViewMediator and
    // MigrationMediator, and leaves out the key of any that is not registered or has no view.
    facade->RegisterMediator(std::make_shared<FirstLoginWelcomeMediator>());
    facade->RegisterMediator(std::make_shared<UserConfigListMediator>());
    facade->RegisterMediator(std::make_shared<DownloadProgressViewMediator>());
    facade->RegisterMediator(std::make_shared<DownloadDeleteModelsMediator>());
    facade->RegisterMediator(std::make_shared<LoginMediator>());
    facade->RegisterMediator(std::make_shared<ConfigurationsMediator>());
    facade->RegisterMediator(std::make_shared<DownloadBikesViewMediator>());
    facade->RegisterMediator(std::make_shared<OnboardingViewMediator>());
    facade->RegisterMediator(std::make_shared<FeedbackFormMediator>());
    facade->RegisterMediator(std::make_shared<CampaignModeMediator>());
    // This mediator and the next describe themselves in the report as "languagePopup" and
    // "oneUnit".
    facade->RegisterMediator(std::make_shared<LanguageSelectMediator>());
    facade->RegisterMediator(std::make_shared<OneModelViewMediator>());
    facade->RegisterMediator(std::make_shared<PasswordViewMediator>());
    facade->RegisterMediator(std::make_shared<CredentialsViewMediator>());
    facade->RegisterMediator(std::make_shared<MigrationMediator>());
    // Not in the table: names the states above whose subsystem is missing.
    facade->RegisterMediator(std::make_shared<StandInViewMediator>());
    // Not in the table either: the in-store kiosk's watch, last, on kiosks only.
    if (InStoreKiosk::IsEnabled()) {
        // The kiosk setting is read once, when this command runs; a later change neither adds nor
        // removes the mediator. Being last, it hears a note after the screens above have dealt
        // with it.
        facade->RegisterMediator(std::make_shared<InstoreTimeOutMediator>());
    }
}

} // namespace Bikeloft
