/*
 * Holds the expected mediator names as one shared, ordered list that tests can compare with what
 * the app registered. The names are plain strings with no tie to the mediator classes, so the
 * compiler does not notice when a class is renamed, added or moved in the app's table. Such a
 * change has to be made here by hand as well.
 */
#pragma once

#include <string>
#include <vector>

namespace Testing {

// The consumer app's mediators from the first of the view table on, in the
// order the app registers them (the kiosk's time-out comes only with --kiosk).
inline const std::vector<std::string>& ConsumerMediators()
{
    // Built on the first call and kept for the rest of the program, so later calls cost nothing
    // and hand out the same vector. As the function is inline, the test files that include this
    // header share that one object. The position of a name carries meaning: a comparison of whole
    // vectors fails when two neighbours are swapped, even though the same names are present. A new
    // mediator therefore goes in at the place where the app registers it, not at the end.
    static const std::vector<std::string> names = {"BikeloftCameraMediator",
                                                   "AudioMediator",
                                                   "LoaderIndicatorMediator",
                                                   "EnvironmentMediator",
                                                   "EditWheelMediator",
                                                   "BackgroundViewMediator",
                                                   "AppButtonsViewMediator",
                                                   "BlockerViewMediator",
                                                   "MainMenuMediator",
                                                   "MessageBoxMediator",
                                                   "ShareViewMediator",
                                                   "BikePartConfiguratorMediator",
                                                   "AccessoryBundleConfiguratorViewMediator",
                                                   "BikeSelectViewMediator",
                                                   "GarageMediator",
                                                   "BikeOverviewMediator",
                                                   "ColorWheelViewMediator",
                                                   "RangeOverviewMediator",
                                                   "PhotoStudioMediator",
                                                   "PhotoFilterMediator",
                                                   "SpecsMediator",
                                                   "KeyFeaturesMediator",
                                                   "ContactADealerMediator",
                                                   "WebViewMediator",
                                                   "BikesCompareMediator",
                                                   "SelectBikeCompareMediator",
                                                   "EnterTransferCodeMediator",
                                                   "EmailConfigurationMediator",
                                                   "EmailConfigurationSuccessMediator",
                                                   "GenerateTransferCodeMediator",
                                                   "ContactYourDealerMediator",
                                                   "ChangePasswordMediator",
                                                   "FirstLoginWelcomeMediator",
                                                   "UserConfigListMediator",
                                                   "DownloadProgressViewMediator",
                                                   "DownloadDeleteModelsMediator",
                                                   "LoginMediator",
                                                   "ConfigurationsMediator",
                                                   "DownloadBikesViewMediator",
                                                   "OnboardingViewMediator",
                                                   "FeedbackFormMediator",
                                                   "CampaignModeMediator",
                                                   "LanguageSelectMediator",
                                                   "OneModelViewMediator",
                                                   "PasswordViewMediator",
                                                   "CredentialsViewMediator",
                                                   "MigrationMediator",
                                                   "StandInViewMediator",
                                                   "PlayerMediator",
                                                   "SegmentButtonsUIMediator",
                                                   "MenuButtonsUIMediator",
                                                   "CarouselUIMediator",
                                                   "InfoUIMediator",
                                                   "IconUIMediator",
                                                   "TitleUIMediator",
                                                   "WorldMapViewMediator",
                                                   "WorldMapViewCameraMediator"};
    // Returned by const reference: the caller neither owns nor changes the list, and the reference
    // stays good after the call because the vector is static. A test that needs a longer or
    // shorter list, for example with the kiosk's time-out added, has to copy it first and change
    // the copy.
    return names;
}

} // namespace Testing
