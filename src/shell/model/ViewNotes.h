/*
 * Holds the typed constants by which views of the consumer app open and close popups and tell one
 * another about selections. As in BikeloftNotes, the text is the name that travels and the
 * template argument fixes the body. The web view, segment music and menu touch constants are
 * references to the core's objects, so both names stand for one note. The editing notes share the
 * body type PartTypesParam, which leaves the name as the only difference between them. Register
 * connects the configurator's share of the table to a facade.
 */
#pragma once

#include "platform/mvc/Note.h"
#include "src/core/notes/ApplicationNotes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Mvc {
class Facade;
}
// At global scope here as in BikeloftNotes.h. Repeating a declaration does no harm, but inside the
// namespace below it would name a different class.
class AssetManagerRequestResult;
class DownloadBikesParams;
class DownloadDeleteModelsParams;
class EmailConfigurationSuccessParams;
class PartTypesParam;
class ShareViewParams;
class UserConfigListRows;

namespace Bikeloft {

// Popups and view-to-view events of the consumer app. The web view's and the
// music's names are declared with the core's notes (ApplicationNotes) and named
// here by reference.
class ViewNotes {
public:
    // Written out again in the literals below, so a change here does not reach them.
    static constexpr const char* NAME = "ViewNotes.";

    static constexpr const auto& SHOW_WEB_VIEW = ApplicationNotes::SHOW_WEB_VIEW;
    static constexpr const auto& HIDE_WEB_VIEW = ApplicationNotes::HIDE_WEB_VIEW;
    static constexpr Mvc::Note<std::shared_ptr<ShareViewParams>> SHOW_SHARE_POPUP{"ViewNotes.ShowSharePopup"};
    static constexpr Mvc::Note<> SHOW_ENTER_TRANSFER_CODE_POPUP{"ViewNotes.ShowEnterTransferCodePopup"};
    static constexpr Mvc::Note<> SHOW_EMAIL_CONFIGURATION_POPUP{"ViewNotes.ShowEmailConfigurationPopup"};
    static constexpr Mvc::Note<> SEND_EMAIL_CONFIGURATION_BACK{"ViewNotes.SendEmailConfigurationBack"};
    static constexpr Mvc::Note<std::shared_ptr<EmailConfigurationSuccessParams>> SHOW_EMAIL_CONFIGURATION_SUCCESS_POPUP{
        "ViewNotes.ShowEmailConfigurationSuccessPopup"};
    // The text has no "Show" in front, here and in the feedback note after it, unlike the other
    // notes that open a popup.
    static constexpr Mvc::Note<> SHOW_GENERATE_TRANSFER_CODE_POPUP{"ViewNotes.GenerateTransferCodePopup"};
    static constexpr Mvc::Note<> SHOW_FEEDBACK_FORM_POPUP{"ViewNotes.FeedbackFormPopup"};
    // (CredentialsViewBehavior::CredentialsCheckAction)
    static constexpr Mvc::Note<std::int32_t> SHOW_CREDENTIALS_POPUP{"ViewNotes.ShowCredentialsPopup"};
    static constexpr Mvc::Note<std::int32_t> CLOSE_CREDENTIALS_POPUP{"ViewNotes.CloseCredentialsPopup"};
    static constexpr Mvc::Note<> SHOW_CHANGE_PASSWORD_POPUP{"ViewNotes.ShowChangePasswordPopup"};
    static constexpr Mvc::Note<std::string> SHOW_FIRST_LOGIN_WELCOME_POPUP{"ViewNotes.ShowFirstLoginWelcomePopup"};
    // Opening brings the rows along; the closing note after it has no body.
    static constexpr Mvc::Note<std::shared_ptr<UserConfigListRows>> SHOW_USER_CONFIG_LIST_POPUP{
        "ViewNotes.ShowUserConfigListPopup"};
    static constexpr Mvc::Note<> CLOSE_USER_CONFIG_LIST_POPUP{"ViewNotes.CloseUserConfigListPopup"};
    static constexpr Mvc::Note<> RANGE_SELECT_BAR_RELOAD{"ViewNotes.RangeSelectBarReload"};
    static constexpr Mvc::Note<std::string> CUSTOM_BUTTON{"ViewNotes.CustomButton"};
    static constexpr Mvc::Note<std::shared_ptr<DownloadDeleteModelsParams>> SHOW_DOWNLOAD_DELETE_MODELS_POPUP{
        "ViewNotes.ShowDownloadDeleteModelsPopup"};
    // Bikeloft::LoginEvent
    static constexpr Mvc::Note<int> LOGIN_EVENT{"ViewNotes.LoginEvent"};
    static constexpr Mvc::Note<std::shared_ptr<DownloadBikesParams>> SHOW_DOWNLOAD_BIKES_POPUP{
        "ViewNotes.ShowDownloadBikesPopup"};
    // The text is optional, so the popup can also be closed without one. A listener has to test
    // for a value before reading it.
    static constexpr Mvc::Note<std::optional<std::string>> CLOSE_DOWNLOAD_BIKES_POPUP{
        "ViewNotes.CloseDownloadBikesPopup"};
    // No body after a failed request.
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> DOWNLOAD_BIKES_FROM_WORLD_RESULT{
        "ViewNotes.DownloadBikesFromWorldResult"};
    // The segment's music has a result note of its own below, so listening to this one does not
    // cover it.
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> SEGMENT_ASSETS_RESULT{
        "ViewNotes.SegmentAssetsResult"};
    static constexpr const auto& SEGMENT_MUSIC_ASSETS_RESULT = ApplicationNotes::SEGMENT_MUSIC_ASSETS_RESULT;
    static constexpr Mvc::Note<bool> PRICE_LIST_STATE_CHANGE{"ViewNotes.PriceListStateChange"};
    static constexpr Mvc::Note<> SHOW_ONBOARDING_OVERLAY{"ViewNotes.ShowOnboardingOverlay"};
    // New and returning users are announced with an int, a temporary user with a text. A listener
    // shared by the three has to choose the body type by the note's name.
    static constexpr Mvc::Note<int> SHOW_NEW_USER_WELCOME_MESSAGE{"ViewNotes.ShowNewUserWelcomeMessage"};
    static constexpr Mvc::Note<int> SHOW_RETURNING_USER_WELCOME_MESSAGE{"ViewNotes.ShowReturningUserWelcomeMessage"};
    static constexpr Mvc::Note<std::string> SHOW_NEW_TEMPORARY_USER_WELCOME_MESSAGE{
        "ViewNotes.ShowNewTemporaryUserWelcomeMessage"};
    static constexpr Mvc::Note<std::string> BIKE_CAROUSEL_SELECTION_CHANGED{"ViewNotes.BikeCarouselSelectionChanged"};
    static constexpr Mvc::Note<> SHOW_MIGRATION_POPUP{"ViewNotes.ShowMigrationPopup"};
    static constexpr Mvc::Note<> ONBOARDING_COMPLETED{"ViewNotes.OnboardingCompleted"};
    // This text is also the start of EditWheelCategoryChangeLimits, so a test by prefix would take
    // one for the other.
    static constexpr Mvc::Note<std::shared_ptr<PartTypesParam>> EDIT_WHEEL_CATEGORY_CHANGE{
        "ViewNotes.EditWheelCategoryChange"};
    static constexpr Mvc::Note<std::shared_ptr<PartTypesParam>> EDIT_WHEEL_CATEGORY_CHANGE_LIMITS{
        "ViewNotes.EditWheelCategoryChangeLimits"};
    static constexpr Mvc::Note<std::shared_ptr<PartTypesParam>> EDIT_WHEEL_CATEGORY_SELECTED{
        "ViewNotes.EditWheelCategorySelected"};
    static constexpr Mvc::Note<std::shared_ptr<PartTypesParam>> EDITOR_PART_TYPE_CHANGE{
        "ViewNotes.EditorPartTypeChange"};
    static constexpr Mvc::Note<std::shared_ptr<PartTypesParam>> EDITOR_PART_TYPE_SELECTED{
        "ViewNotes.EditorPartTypeSelected"};
    static constexpr Mvc::Note<> EDITOR_GO_BACK{"ViewNotes.EditorGoBack"};
    static constexpr Mvc::Note<> EDITOR_DONE_EDIT_PARTS{"ViewNotes.EditorDoneEditParts"};
    static constexpr Mvc::Note<> PHOTO_MODE_BACK_FROM_FILTERS{"ViewNotes.PhotoModeBackFromFilters"};
    // A bundle chosen on the wheel is told by PartTypesParam like the wheel's other notes, not by
    // the ModelAccessoryBundleVO that the configurator's bundle requests carry.
    static constexpr Mvc::Note<std::shared_ptr<PartTypesParam>> EDIT_WHEEL_ACCESSORY_BUNDLE_SELECTED{
        "ViewNotes.EditWheelAccessoryBundleSelected"};
    static constexpr Mvc::Note<std::shared_ptr<PartTypesParam>> LIST_MODE_EMPTY_CATEGORY_CHANGED{
        "ViewNotes.ListModeEmptyCategoryChanged"};
    // An empty category has a separate note just above with the same body, so handling only this
    // one misses it.
    static constexpr Mvc::Note<std::shared_ptr<PartTypesParam>> LIST_MODE_CATEGORY_CHANGED{
        "ViewNotes.ListModeCategoryChanged"};
    static constexpr Mvc::Note<std::shared_ptr<PartTypesParam>> LIST_MODE_PART_TYPE_CHANGED{
        "ViewNotes.ListModePartTypeChanged"};
    static constexpr const auto& MENU_TOUCH_INPUT = ApplicationNotes::MENU_TOUCH_INPUT;

    // The configurator's view events, all to the configurator flow.
    static void Register(Mvc::Facade& aFacade);
};

} // namespace Bikeloft
