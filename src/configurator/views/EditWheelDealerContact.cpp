/*
 * Handles the two ways to reach a dealer: a general contact request, which saves the configuration
 * first, and a lookup of the dealer already attached to the configuration. Both show a message box
 * instead when the user is not signed in. The lookup starts a loading display, sends a request and
 * brings the answer back to the main thread through a coroutine, which finds the screen again by
 * its facade key. From there either DownloadDealerSuccess or DownloadDealerError ends the loading
 * display under the same tag.
 */
#include "src/configurator/views/EditWheelDealerContact.h"

#include "platform/engine/JsonLimited.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/mvc/Facade.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/configurator/ConfiguratorAnalytics.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/components/BasicOverviewMenuBehavior.h"
#include "src/services/ConfiguratorAccountAccess.h"
#include "src/configurator/components/PriceListMenuBehavior.h"
#include "src/configurator/views/EditWheelMediator.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/NotificationParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/UserSettingsVO.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include <nlohmann/json.hpp>
#include <regex>

namespace {

// A missing key or a value of another type gives an empty string, so get never throws here. A
// Telephone sent as the number 12345 therefore reads as empty, while "12345" in quotes is kept.
std::string TextAt(const nlohmann::json& aObject, const char* aKey)
{
    const auto found = aObject.find(aKey);
    return found != aObject.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

// Quiets the screen first, then takes one of three ways: a signed-in user with a country other
// than the default goes on to a save request, a user on the default country gets a notice, and
// anyone else is asked to log in.
void EditWheelDealerContact::ContactADealer()
{
    _screen._cta.StopTimer();
    if (PriceListMenuBehavior* prices = _screen._priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
    }
    _screen.PlayGenericButtonSound(false);
    if (EditWheelBehavior* wheel = _screen._EditWheel.Get()) {
        wheel->Reset();
    }
    if (BasicOverviewMenuBehavior* overview = _screen._overviewMenuCmp.Get()) {
        overview->Reset();
    }
    Mvc::Facade* facade = _screen.GetFacade();
    const UserProfileProxy* profile = _screen.Profile();
    auto* settings = facade ? facade->RetrieveProxy<Bikeloft::SettingsProxy>(Bikeloft::SettingsProxy::NAME) : nullptr;
    const std::string defaultCountry = Bikeloft::SettingsProxy::DEFAULT_COUNTRY_ID.ID;
    std::optional<std::string> country;
    if (settings && profile && profile->UserSettings) {
        country = settings->GetCountryIDByPublicationID(profile->UserSettings->PublicationID);
    }
    // If the settings, the profile or a matching country is missing, the default country is used.
    // Such a user gets the international notice below even when signed in.
    const std::string countryId = country.value_or(defaultCountry);
    ConfiguratorAccountAccess* account = _screen.Account();
    const bool signedIn = account && account->IsSignedIn();
    if (signedIn && countryId != defaultCountry) {
        // The state to return to is sent before the save request, so it is already set when the
        // save leads on to the dealer screen.
        _screen.SendNotification(BikeloftNotes::CONTACT_A_DEALER_BACK_STATE_SET,
                                 std::make_shared<Bikeloft::AppStateVO>("Configurator", "default"));
        _screen._cta.SendSaveRequest("contact_dealer");
        return;
    }
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->ResizeByTextSize = true;
    std::string label;
    // The country is tested before the login, so a signed-out user on the default country is not
    // asked to log in for something that setting would refuse anyway.
    if (countryId == defaultCountry) {
        box->Body = _screen.Text("CONTACT_DEALER_INTERNATIONAL_SETTING");
        box->Mode = Buttons::BUTTONS_OK;
        label = "international";
    } else {
        box->Body = _screen.Text("CONTACT_DEALER_NOT_LOGGED_IN");
        box->Mode = Buttons::BUTTONS_YES_NO;
        box->ButtonLabels =
            std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_YES, _screen.Text("MESSAGE_BOX_LOGIN")},
                                                 {Buttons::BUTTONS_NO, _screen.Text("MESSAGE_BOX_CANCEL")}};
        // Only the yes button has a notification attached; cancel just closes the box.
        box->ResultNotification.emplace();
        box->ResultNotification->emplace(MessageBoxBehavior::RESULT_YES,
                                         NotificationParams(BikeloftNotes::LOGIN_START.GetName()));
        label = "notLoggedIn";
    }
    _screen.SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    ConfiguratorAnalytics::TrackEvent(facade, TrackerUtil::CAT_CONFIG, TrackerUtil::ACTION_CONTACT_DEALER, label);
}

// Requests the details of the configuration's own dealer. A signed-out user gets a login question;
// a signed-in user without the configurator proxy gets no reaction beyond the sound.
void EditWheelDealerContact::ContactYourDealer()
{
    _screen.PlayGenericButtonSound(false);
    Mvc::Facade* facade = _screen.GetFacade();
    ConfiguratorAccountAccess* account = _screen.Account();
    const bool signedIn = account && account->IsSignedIn();
    if (signedIn && facade && facade->HasProxy(ConfiguratorProxy::NAME)) {
        _screen.SendNotification(BikeloftNotes::CONTACT_A_DEALER_BACK_STATE_SET,
                                 std::make_shared<Bikeloft::AppStateVO>("Configurator", "default"));
        // Every way out of the request has to send LOADING_FINISH with this same tag, or the
        // loading display would stay up.
        _screen.SendNotification(CoreNotes::LOADING_START, std::string(DEALER_INFO_TAG));
        _screen.SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                                 std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::ENTER_TRANSFER_CODE));
        const std::shared_ptr<ModelConfigVO> config = _screen.CurrentConfig();
        const UserProfileProxy* profile = _screen.Profile();
        const std::string vicinity = config ? config->DealerInfo.VicinityId : std::string();
        const std::string publication =
            profile && profile->UserSettings ? profile->UserSettings->PublicationID : std::string();
        AppLogger::Log("Get dealer info for vicinity ID " + vicinity + " with publication ID " + publication);
        // The callbacks run on the request's thread: they only hand the answer to the main thread.
        auto application = std::dynamic_pointer_cast<ApplicationProxy>(facade->RetrieveProxy(ApplicationProxy::NAME));
        // The facade's key is captured instead of this, because the screen may be gone when the
        // answer arrives. DealerInfoArrived looks it up again by that key.
        const std::string key = facade->GetMultitonKey();
        const auto handBack = [application, key](std::optional<std::string> aAnswer, std::string aError) {
            if (application) {
                application->StartCoroutine(
                    Engine::RoutineFactory([key, aAnswer, aError] { return DealerInfoArrived(key, aAnswer, aError); }));
            }
        };
        // The refusal goes through handBack like a failed request, so DownloadDealerError also
        // ends the loading display that was started above. A missing configuration or profile
        // leaves its id empty and ends here too.
        if (!IsSafeDealerId(vicinity) || !IsSafeDealerId(publication)) {
            // An id from a transferred configuration could point the request elsewhere.
            handBack(std::nullopt, "refused dealer id");
            return;
        }
        account->RequestDealerInfo(
            vicinity, publication, [handBack](const std::string& aAnswer) { handBack(aAnswer, ""); },
            [handBack](const std::string& aError, std::int32_t) { handBack(std::nullopt, aError); });
        return;
    }
    if (signedIn) {
        return;
    }
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = _screen.Text("CONTACT_DEALER_NOT_LOGGED_IN");
    box->Mode = Buttons::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    box->ButtonLabels = std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_YES, _screen.Text("MESSAGE_BOX_LOGIN")},
                                                             {Buttons::BUTTONS_NO, _screen.Text("MESSAGE_BOX_CANCEL")}};
    box->ResultNotification.emplace();
    // Here yes leads to the Login application state, whereas the box in ContactADealer sends
    // LOGIN_START.
    box->ResultNotification->emplace(
        MessageBoxBehavior::RESULT_YES,
        NotificationParams(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName(),
                           Mvc::Body(std::make_shared<Bikeloft::AppStateVO>("Login", "default"))));
    _screen.SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// Static in effect: it works from the key alone and drops the answer if the facade or the mediator
// no longer exists. The parameters are taken by value because a coroutine keeps its own copies,
// while references could outlive the callback's strings.
Engine::Routine EditWheelDealerContact::DealerInfoArrived(std::string aFacadeKey, std::optional<std::string> aAnswer,
                                                          std::string aError)
{
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
    if (auto* self = facade ? facade->RetrieveMediator<EditWheelMediator>(EditWheelMediator::NAME) : nullptr) {
        // An answer that is present means success, even if its text is empty; aError is read only
        // without one.
        if (aAnswer) {
            self->_dealerContact.DownloadDealerSuccess(*aAnswer);
        } else {
            self->_dealerContact.DownloadDealerError(aError);
        }
    }
    // Nothing is awaited; this statement is what makes the function a coroutine that
    // StartCoroutine can run.
    co_return;
}

// Turns the answer into dealer data and opens the dealer view, or falls back to
// DownloadDealerError when the configuration has gone or the answer cannot be read.
void EditWheelDealerContact::DownloadDealerSuccess(const std::string& aAnswer)
{
    AppLogger::Log("Get dealer info successfull : \n" + aAnswer + "\n");
    const std::shared_ptr<ModelConfigVO> config = _screen.CurrentConfig();
    std::string error;
    std::shared_ptr<ContactADealerData> dealer =
        config ? ReadDealerAnswer(aAnswer, config->DealerInfo.Name, error) : nullptr;
    if (!dealer) {
        DownloadDealerError(config ? error : "no configuration");
        return;
    }
    _dealerData = std::move(dealer);
    _screen.SendNotification(CoreNotes::LOADING_FINISH, std::string(DEALER_INFO_TAG));
    // The data is sent before the state change, so that the ContactYourDealer view has it when it
    // opens.
    _screen.SendNotification(BikeloftNotes::CONTACT_YOUR_DEALER_SET_DATA, _dealerData);
    _screen.SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                             std::make_shared<Bikeloft::AppStateVO>("Configurator", "ContactYourDealer"));
}

// The whole id has to consist of 1 to 64 letters, digits, underscores or hyphens. "ab_12-3"
// passes; an empty id, "12/34" and "a.b" do not.
bool EditWheelDealerContact::IsSafeDealerId(const std::string& aId)
{
    static const std::regex pattern("^[A-Za-z0-9_-]{1,64}$");
    return std::regex_match(aId, pattern);
}

// Returns null and fills aError when the text is not a JSON object; otherwise it returns a record
// in which absent fields are empty.
std::shared_ptr<ContactADealerData> EditWheelDealerContact::ReadDealerAnswer(const std::string& aAnswer,
                                                                             const std::string& aDealerName,
                                                                             std::string& aError)
{
    const nlohmann::json answer = Engine::ReadJsonLimited(aAnswer, Engine::JsonKind::Document, "dealer info", &aError);
    if (!answer.is_object()) {
        // The reader may have given a reason already, which is kept; this text covers valid JSON
        // of another kind, such as an array.
        if (aError.empty()) {
            aError = "the answer is no JSON object";
        }
        return nullptr;
    }
    auto dealer = std::make_shared<ContactADealerData>();
    // The name comes from the configuration, since the answer is read only for the contact
    // details.
    dealer->Name = aDealerName;
    dealer->PhoneNumber = TextAt(answer, "Telephone");
    // Street on the first line, postcode and town on the second, as in "High Street 1", then "1234
    // Town". The line break and the space stay even when the fields are empty.
    dealer->Address = TextAt(answer, "Address") + "\n" + TextAt(answer, "ZipCode") + " " + TextAt(answer, "City");
    dealer->VicinityId = TextAt(answer, "VicinityId");
    return dealer;
}

// Also called for refused ids and unreadable answers, not just failed requests. It ends the
// loading display and leaves the application state and any earlier dealer data unchanged.
void EditWheelDealerContact::DownloadDealerError(const std::string& aError)
{
    AppLogger::Log("Error in request to get dealer info\n" + aError + "\n");
    _screen.SendNotification(CoreNotes::LOADING_FINISH, std::string(DEALER_INFO_TAG));
}
