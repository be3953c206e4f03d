/*
 * Gives each notification of the consumer app one typed constant: the text is the name that
 * travels, the template argument is the type of the body. A sender and a listener that use the
 * same constant therefore agree on both. Constants bound to ApplicationNotes are references to the
 * core's objects, so core and shell share one name. Several notes have the same body type, and
 * then only the name tells them apart. Register connects the commands to a facade, while the
 * constants themselves hold no state.
 */
#pragma once

#include "platform/mvc/Note.h"
#include "src/catalogue/Segments.h"
#include "src/core/notes/ApplicationNotes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mvc {
// Only the reference parameter of Register needs it, so a declaration is enough.
class Facade;
}
namespace Bikeloft {
// This record lives in the namespace while BikeloftNotes is at global scope, so the notes below
// have to spell out Bikeloft::AppStateVO.
class AppStateVO;
}
// From here on the records are at global scope. Moving one into the namespace above would declare
// a second, unrelated class of the same name. An incomplete type is enough for a shared_ptr body;
// code that reads the body has to include the record's own header.
class AssetManagerRequestResult;
class ColorChangeParams;
class CompareParams;
class ContactADealerData;
class DeviceAuthorizationResponseParams;
class EditPartsParams;
class GhostingParams;
class LoginCredentialsVO;
class ModelAccessoryBundleVO;
class ModelConfigVO;
class PartChangeParams;
class PartVO;
class SaveConfigurationParams;
class ShareImageParams;
class UpdateGarageParams;

// The consumer app's own notifications: application, configurator, garage,
// login, sharing and start-up events. Values are compared exactly; where a
// value does not follow from its constant's name (REQUEST_CHECK_FIRST_START,
// API_FORCE_CONFIGS_UPDATE) the stored spelling is the one that travels.
// Records named here but not yet built are declared as classes at global
// scope; their subsystems define them. A note whose body record does not exist
// yet is declared without a body until then.
// Each name is declared once. The names that parts of the core send or hear
// are declared there (ApplicationNotes, src/core/notes) and named
// here by reference; those of the services (ServiceNotes, AccountNotes,
// AnalyticsTrackerProxy, UserProfileProxy) are used from their own tables.
class BikeloftNotes {
public:
    using GhostingParamsList = std::vector<std::shared_ptr<GhostingParams>>;
    using ImageBytes = std::vector<std::uint8_t>;

    // The literals below write this prefix out themselves, so changing NAME renames no
    // notification.
    static constexpr const char* NAME = "Bikeloft.";

    // The text has the words in another order than the constant, StartInternetCheck, so take the
    // constant rather than typing the name.
    static constexpr Mvc::Note<> START_CHECK_INTERNET{"Bikeloft.StartInternetCheck"};
    // Binding by reference keeps one object for both tables. The body type follows from auto, so a
    // change in ApplicationNotes reaches users of this name without an edit here.
    static constexpr const auto& REQUEST_APPLICATION_STATE_CHANGE = ApplicationNotes::REQUEST_APPLICATION_STATE_CHANGE;
    // SetMenuStateCommand answers this by handing the value to ApplicationStateProxy. It compares
    // the name before it acts, so binding that command to another name would have no effect.
    static constexpr Mvc::Note<MenuState> REQUEST_MENU_STATE_CHANGE{"Bikeloft.ReqMenuStateChange"};
    static constexpr const auto& MENU_STATE_UPDATED = ApplicationNotes::MENU_STATE_UPDATED;
    // Loading and downloading report with the same body type, so a listener for both has to look
    // at the name to know which of them ended.
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> MANDATORY_BUNDLES_LOAD_RESULT{
        "Bikeloft.MandatoryBundlesLoadResult"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> MANDATORY_BUNDLES_DOWNLOAD_RESULT{
        "Bikeloft.MandatoryBundlesDownloadResult"};
    static constexpr Mvc::Note<> THEMES_UPDATED{"Bikeloft.ThemesUpdated"};
    static constexpr Mvc::Note<std::vector<std::string>> SELECTED_PARTTYPES_UPDATED{
        "Bikeloft.SelectedPartTypesUpdated"};
    static constexpr Mvc::Note<> REQUEST_APPLICATION_UPDATE{"Bikeloft.RequestApplicationUpdate"};
    static constexpr Mvc::Note<std::shared_ptr<ShareImageParams>> REQUEST_SHARE_IMAGE{"Bikeloft.RequestShareImage"};
    static constexpr Mvc::Note<std::string> REQUEST_BIKE_OF_TRANSFER_CODE{"Bikeloft.RequestBikeOfTransferCode"};
    static constexpr Mvc::Note<> REQUEST_CHECK_FIRST_START{"Bikeloft.ResquestCheckFirstStart"};
    static constexpr Mvc::Note<std::string> BIKE_FILTER_GOTO{"Bikeloft.BikeFilterGoto"};
    static constexpr Mvc::Note<std::string> BIKE_FILTER_SELECT{"Bikeloft.BikeFilterSelect"};
    // Several bike notes in this table carry a plain int. The type does not say what the number
    // counts, so sender and listener have to agree on it.
    static constexpr Mvc::Note<int> BIKE_GARAGE_SELECT{"Bikeloft.BikeGarageSelect"};
    static constexpr Mvc::Note<bool> BIKE_KEY_FEATURES_LIST_MODE_TOGGLE{"Bikeloft.BikeKeyFeaturesListModeToggle"};
    static constexpr Mvc::Note<int> PHOTO_MODE_BIKE_SET{"Bikeloft.PhotoModeBikeSet"};
    // This note and the configurator's one below hand over a whole state record. The body is a
    // shared pointer, so sender and receiver look at the same object; a record later given to
    // ApplicationStateProxy::SetState may have its previous state written, and other holders see
    // that.
    static constexpr Mvc::Note<std::shared_ptr<Bikeloft::AppStateVO>> PHOTO_MODE_BACK_STATE_SET{
        "Bikeloft.PhotoModeBackStateSet"};
    static constexpr Mvc::Note<std::shared_ptr<Bikeloft::AppStateVO>> CONFIGURATOR_BACK_STATE_SET{
        "Bikeloft.ConfiguratorBackStateSet"};
    static constexpr Mvc::Note<std::shared_ptr<ModelConfigVO>> CONFIG_REQUEST_START_CONFIGURATOR{
        "Bikeloft.ConfigRequestStartConfigurator"};
    // This text is the beginning of the two that follow, ConfigRequestAddPartDone and
    // ConfigRequestAddPartBack. Names have to be matched whole, as a prefix test would catch all
    // three.
    static constexpr Mvc::Note<std::shared_ptr<PartVO>> CONFIG_REQUEST_ADD_PART{"Bikeloft.ConfigRequestAddPart"};
    static constexpr Mvc::Note<std::shared_ptr<PartVO>> CONFIG_REQUEST_ADD_PART_DONE{
        "Bikeloft.ConfigRequestAddPartDone"};
    static constexpr Mvc::Note<std::shared_ptr<PartVO>> CONFIG_REQUEST_ADD_PART_BACK{
        "Bikeloft.ConfigRequestAddPartBack"};
    static constexpr Mvc::Note<std::shared_ptr<PartVO>> CONFIG_REQUEST_REMOVE_PART{"Bikeloft.ConfigRequestRemovePart"};
    // The confirm and cancel notes carry PartChangeParams, while the add and remove requests above
    // carry the PartVO alone.
    static constexpr Mvc::Note<std::shared_ptr<PartChangeParams>> CONFIG_CONFIRM_CHANGE_PART{
        "Bikeloft.ConfigConfirmChangePart"};
    static constexpr Mvc::Note<std::shared_ptr<PartChangeParams>> CONFIG_CONFIRM_SELECTABLE_PART{
        "Bikeloft.ConfigConfirmSelectablePart"};
    static constexpr Mvc::Note<std::shared_ptr<PartChangeParams>> CONFIG_CANCEL_CHANGE_PART{
        "Bikeloft.ConfigCancelChangePart"};
    static constexpr Mvc::Note<std::shared_ptr<PartChangeParams>> CONFIG_CANCEL_REMOVE_PART{
        "Bikeloft.ConfigCancelRemovePart"};
    // Carries the whole configuration; the two notes that follow carry a single PartVO instead.
    static constexpr Mvc::Note<std::shared_ptr<ModelConfigVO>> CONFIG_CHANGED{"Bikeloft.ConfigChanged"};
    static constexpr Mvc::Note<std::shared_ptr<PartVO>> CONFIG_CHANGED_PART_ADDED{"Bikeloft.ConfigChangedPartAdded"};
    static constexpr Mvc::Note<std::shared_ptr<PartVO>> CONFIG_CHANGED_PART_REMOVED{
        "Bikeloft.ConfigChangedPartRemoved"};
    static constexpr Mvc::Note<std::shared_ptr<SaveConfigurationParams>> CONFIG_REQUEST_SAVE{
        "Bikeloft.ConfigRequestSave"};
    // Without a body, so a listener learns that a save ended but not which configuration it was.
    static constexpr Mvc::Note<> CONFIG_REQUEST_SAVE_COMPLETE{"Bikeloft.ConfigRequestSaveComplete"};
    static constexpr Mvc::Note<std::shared_ptr<ModelConfigVO>> CONFIG_REQUEST_LOAD{"Bikeloft.ConfigRequestLoad"};
    // Has the same body as CONFIG_REQUEST_LOAD and is kept apart by name alone. The text writes
    // ScreenShot with a capital S, unlike the garage notes further down, which write Screenshots.
    static constexpr Mvc::Note<std::shared_ptr<ModelConfigVO>> CONFIG_REQUEST_LOAD_FOR_SCREENSHOT{
        "Bikeloft.ConfigRequestLoadForScreenShot"};
    // Differs from the request after it only by the ending OK. Both carry ColorChangeParams, so
    // mixing the two up still compiles and shows only at run time.
    static constexpr Mvc::Note<std::shared_ptr<ColorChangeParams>> CONFIG_REQUEST_PART_COLOR_CHANGE_OK{
        "Bikeloft.ConfigRequestPartColorChangeOK"};
    static constexpr Mvc::Note<std::shared_ptr<ColorChangeParams>> CONFIG_REQUEST_PART_COLOR_CHANGE{
        "Bikeloft.ConfigRequestPartColorChange"};
    static constexpr Mvc::Note<std::shared_ptr<ColorChangeParams>> CONFIG_REQUEST_BIKE_COLOR_CHANGE{
        "Bikeloft.ConfigRequestBikeColorChange"};
    static constexpr Mvc::Note<std::shared_ptr<EditPartsParams>> CONFIG_EDIT_PARTS{"Bikeloft.ConfigEditParts"};
    static constexpr Mvc::Note<> CONFIG_CLOSE_COLOR_WHEEL{"Bikeloft.ConfigCloseColorWheel"};
    static constexpr Mvc::Note<std::shared_ptr<ColorChangeParams>> CONFIG_SHOW_COLOR_WHEEL{
        "Bikeloft.ConfigShowColorWheel"};
    static constexpr Mvc::Note<> CONFIGURATOR_RESET_EDIT_WHEEL{"Bikeloft.ConfiguratorResetEditWheel"};
    static constexpr Mvc::Note<bool> CONFIGURATOR_LIST_MODE_TOGGLE{"Bikeloft.ConfiguratorListModeToggle"};
    static constexpr Mvc::Note<bool> CONFIGURATOR_2DCARD_MODE_TOGGLE{"Bikeloft.Configurator2DCardModeToggle"};
    static constexpr Mvc::Note<> API_GET_ALL_CONFIGS{"Bikeloft.APIGetAllConfigs"};
    // The body has three cases: no value, false and true. A listener has to test for a value
    // before it reads the flag, since no value is not the same as false.
    static constexpr Mvc::Note<std::optional<bool>> API_CONFIGS_UPDATED{"Bikeloft.APIConfigsUpdated"};
    static constexpr Mvc::Note<> CONFIG_DELETE_COMPLETED{"Bikeloft.ConfigDeleteCompleted"};
    static constexpr Mvc::Note<> CONFIG_SHOW_ACCESSORY_BUNDLES{"Bikeloft.ConfigShowAccessoryBundles"};
    // Bundles have their own pair of add and remove requests with a ModelAccessoryBundleVO as
    // body; the part requests above carry one PartVO.
    static constexpr Mvc::Note<std::shared_ptr<ModelAccessoryBundleVO>> CONFIG_REQUEST_ADD_ACCESSORY_BUNDLE{
        "Bikeloft.ConfigRequestAddAccessoryBundle"};
    static constexpr Mvc::Note<std::shared_ptr<ModelAccessoryBundleVO>> CONFIG_REQUEST_REMOVE_ACCESSORY_BUNDLE{
        "Bikeloft.ConfigRequestRemoveAccessoryBundle"};
    static constexpr Mvc::Note<std::shared_ptr<PartVO>> CONFIG_REQUEST_NON_VISIBLE_PART_MESSAGE{
        "Bikeloft.ConfigRequestNonVisiblePartMessage"};
    static constexpr Mvc::Note<> LOGIN_STATUS_COMPLETE{"Bikeloft.LoginStatusComplete"};
    static constexpr Mvc::Note<> LOGIN_WITH_FACEBOOK{"Bikeloft.LoginWithFacebook"};
    static constexpr Mvc::Note<> LOGIN_WITH_GOOGLE{"Bikeloft.LoginWithGoogle"};
    static constexpr Mvc::Note<> COMPLETE_SOCIAL_REGISTRATION{"Bikeloft.CompleteSocialRegistration"};
    // Brings the login record along; the Facebook, Google, restore and logout notes around it have
    // no body.
    static constexpr Mvc::Note<std::shared_ptr<LoginCredentialsVO>> LOGIN_START{"Bikeloft.LoginStart"};
    static constexpr const auto& LOGIN_CANCEL = ApplicationNotes::LOGIN_CANCEL;
    static constexpr Mvc::Note<> LOGIN_LOGOUT{"Bikeloft.LoginLogout"};
    static constexpr Mvc::Note<> LOGIN_RESTORE{"Bikeloft.LoginRestore"};
    // (the confirmed action, CredentialsViewBehavior::CredentialsCheckAction)
    static constexpr Mvc::Note<std::int32_t> DEALER_CREDENTIALS_MATCHED{"Bikeloft.DealerCredentialsMatched"};
    // The optional keeps "no list" apart from "an empty list". The type allows both, so a listener
    // checks for a value before it walks the entries.
    static constexpr Mvc::Note<std::optional<GhostingParamsList>> GHOSTING_EFFECT_CHANGED{
        "Bikeloft.GhostingEffectChanged"};
    // Side in the body names the bike to pick: 1 left, 2 right, 3 both, which is the default. The
    // text begins with that of COMPARE_REQUEST below, so these two also need a comparison of the
    // whole name.
    static constexpr Mvc::Note<std::shared_ptr<CompareParams>> COMPARE_REQUEST_SELECT_BIKE{
        "Bikeloft.CompareRequestSelectBike"};
    static constexpr Mvc::Note<std::shared_ptr<CompareParams>> COMPARE_REQUEST{"Bikeloft.CompareRequest"};
    static constexpr const auto& FIND_DEALERS_BACK_STATE_SET = ApplicationNotes::FIND_DEALERS_BACK_STATE_SET;
    static constexpr Mvc::Note<std::shared_ptr<Bikeloft::AppStateVO>> CONTACT_A_DEALER_BACK_STATE_SET{
        "Bikeloft.ContactADealerBackStateSet"};
    // The record is ContactADealerData although the note says YOUR_DEALER. A default record has
    // DealerIndex -1 and empty texts, so an unfilled one can be recognised by its index.
    static constexpr Mvc::Note<std::shared_ptr<ContactADealerData>> CONTACT_YOUR_DEALER_SET_DATA{
        "Bikeloft.ContactYourDealerSetData"};
    // Constant and text are spelled differently, SYNCH against Sync, both here and in the
    // completion note. Either body may come without a text.
    static constexpr Mvc::Note<std::optional<std::string>> REQUEST_SYNCH_GARAGE{"Bikeloft.RequestSyncGarage"};
    static constexpr Mvc::Note<std::optional<std::string>> SYNCH_GARAGE_COMPLETE{"Bikeloft.SyncGarageComplete"};
    static constexpr const auto& AUDIO_OPTION_CHANGED = ApplicationNotes::AUDIO_OPTION_CHANGED;
    static constexpr const auto& CROSSFADE_SOUND = ApplicationNotes::CROSSFADE_SOUND;
    static constexpr const auto& STOP_ALL_SOUNDS = ApplicationNotes::STOP_ALL_SOUNDS;
    static constexpr Mvc::Note<bool> EVENT_MODE_OPTION_CHANGED{"Bikeloft.EventModeOptionChanged"};
    static constexpr const auto& LOCATION_UPDATED = ApplicationNotes::LOCATION_UPDATED;
    static constexpr const auto& LOCATION_NOT_ENABLED = ApplicationNotes::LOCATION_NOT_ENABLED;
    static constexpr const auto& LOCATION_INITIALIZATION_TIMEOUT = ApplicationNotes::LOCATION_INITIALIZATION_TIMEOUT;
    static constexpr const auto& LOCATION_NOT_AVAILABLE = ApplicationNotes::LOCATION_NOT_AVAILABLE;
    static constexpr const auto& DEALER_SELECTED_FROM_MAP = ApplicationNotes::DEALER_SELECTED_FROM_MAP;
    static constexpr Mvc::Note<int> USER_CONFIG_LIST_BIKE_SELECTED{"Bikeloft.UserConfigListBikeSelected"};
    static constexpr Mvc::Note<> RANGE_SELECT_BAR_UPDATED{"Bikeloft.RangeSelectBarUpdated"};
    static constexpr Mvc::Note<int> SET_FIRST_LOGIN_BIKE{"Bikeloft.SetFirstLoginBike"};
    static constexpr Mvc::Note<> RELOAD_DEALER_GARAGE{"Bikeloft.ReloadDealerGarage"};
    // Wish and result are two notes: this one carries the wanted Segments value, and
    // SEGMENT_CHANGED, taken from the core's table, is the announcement.
    static constexpr Mvc::Note<Segments> REQUEST_CHANGE_SEGMENT{"Bikeloft.RequestChangeSegment"};
    static constexpr const auto& SEGMENT_CHANGED = ApplicationNotes::SEGMENT_CHANGED;
    static constexpr Mvc::Note<std::shared_ptr<Bikeloft::AppStateVO>> VIEW_GO_BACK{"Bikeloft.ViewGoBack"};
    static constexpr Mvc::Note<bool> SHOW_BACK_BUTTON{"Bikeloft.ShowBackButton"};
    static constexpr const auto& SHOW_MENU_BUTTON = ApplicationNotes::SHOW_MENU_BUTTON;
    // The answer just below has nearly the same name with the words turned round:
    // GarageUpdateScreenshots asks and GarageScreenshotsUpdated answers. The body type is the
    // same, so the compiler does not notice a mix-up.
    static constexpr Mvc::Note<std::shared_ptr<UpdateGarageParams>> GARAGE_UPDATE_SCREENSHOTS{
        "Bikeloft.GarageUpdateScreenshots"};
    static constexpr Mvc::Note<std::shared_ptr<UpdateGarageParams>> GARAGE_SCREENSHOTS_UPDATED{
        "Bikeloft.GarageScreenshotsUpdated"};
    // The image travels as bytes in the body, and the type says nothing about the picture format.
    // The target is told by the note's name alone, so a new target needs a note of its own.
    static constexpr Mvc::Note<ImageBytes> SHARE_IMAGE_FACEBOOK{"Bikeloft.ShareImageOnFacebook"};
    static constexpr Mvc::Note<ImageBytes> SHARE_IMAGE_EMAIL{"Bikeloft.ShareImageByEmail"};
    static constexpr Mvc::Note<ImageBytes> SHARE_IMAGE_DEFAULT_APP{"Bikeloft.ShareImageOnDefaultApp"};
    static constexpr Mvc::Note<ImageBytes> SHARE_IMAGE_TWITTER{"Bikeloft.ShareImageOnTwitter"};
    static constexpr Mvc::Note<ImageBytes> SHARE_IMAGE_WHATSAPP{"Bikeloft.ShareImageOnWhatsapp"};
    static constexpr Mvc::Note<ImageBytes> SAVE_IMAGE_PHOTO_LIBRARY{"Bikeloft.SaveImageToPhotoLibrary"};
    // This note and SET_AVAILABLE_SEGMENTS take the same kind of list and differ only by name.
    // AVAILABLE_SEGMENTS_CHANGED has no body, so its listeners have to get the list elsewhere.
    static constexpr Mvc::Note<std::vector<std::string>> REQUEST_AVAILABLE_SEGMENTS_CHANGE{
        "Bikeloft.RequestAvailableSegmentsChange"};
    static constexpr Mvc::Note<std::vector<std::string>> SET_AVAILABLE_SEGMENTS{"Bikeloft.SetAvailableSegments"};
    static constexpr Mvc::Note<> AVAILABLE_SEGMENTS_CHANGED{"Bikeloft.AvailableSegmentsChanged"};
    // The text writes TimeOut with a capital O, although the constant has TIMEOUT as one word.
    static constexpr Mvc::Note<bool> INSTORE_TIMEOUT_TRIGGERED{"Bikeloft.InstoreTimeOutTriggered"};
    static constexpr const auto& INPUT_KEYBOARD_RETURN_PRESSED = ApplicationNotes::INPUT_KEYBOARD_RETURN_PRESSED;
    // Of the three load requests here, the manifest has its finished note in this table too,
    // MANIFEST_DATA_LOADED.
    static constexpr Mvc::Note<> LOAD_MANIFEST{"Bikeloft.LoadManifest"};
    static constexpr Mvc::Note<> LOAD_LOCALIZATION{"Bikeloft.LoadLocalization"};
    static constexpr Mvc::Note<> LOAD_FEED_DATA{"Bikeloft.LoadFeedData"};
    static constexpr Mvc::Note<> MANIFEST_DATA_LOADED{"Bikeloft.ManifestDataLoaded"};
    static constexpr const auto& APPLICATION_STATE_UPDATED = ApplicationNotes::APPLICATION_STATE_UPDATED;
    static constexpr Mvc::Note<std::shared_ptr<DeviceAuthorizationResponseParams>> DEVICE_AUTHORIZATION_RECEIVED{
        "Bikeloft.DeviceAuthorizationReceived"};
    static constexpr Mvc::Note<> RATE_APP{"Bikeloft.RateApp"};
    static constexpr Mvc::Note<> RATE_OPEN_GOOGLE_PLAY{"Bikeloft.RateOpenGooglePlay"};
    static constexpr Mvc::Note<bool> SET_ONE_MODEL_MODE{"Bikeloft.SetOneModelMode"};
    // (what runs once the access code was typed)
    static constexpr Mvc::Note<std::function<void()>> REQUEST_PASSWORD_PROTECTED_CONTENT{
        "Bikeloft.PasswordProtectedContent"};

    // The consumer commands of the table, in its order; a later registration
    // of a name replaces an earlier one.
    static void Register(Mvc::Facade& aFacade);
};
