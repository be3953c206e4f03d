/*
 * Does the work behind the dealer buttons until a form can open, holding no state of its own: what
 * has to last is sent as notes or captured by the callbacks. FindDealer decides by country, then
 * by sign-in, and hands over to the save request. ContactYourDealer starts the loading indicator
 * and asks the web service for the dealer; the outcome, a refused id included, goes through
 * handBack to the main thread, where DealerInfoArrived either opens the form or reports the
 * failure. Both of these endings finish the indicator under DEALER_INFO_TAG.
 */
#include "src/dealer/DealerContactActions.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/views/EditWheelDealerContact.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Routine.h"
#include "platform/mvc/Facade.h"

#include <map>
#include <optional>

namespace Bikeloft {

namespace {

using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;

std::string Text(Mvc::Facade& aFacade, const std::string& aKey)
{
    const auto* texts = aFacade.Retrieve<LocalizationProxy>();
    // "NA" is the fallback twice: without a LocalizationProxy, and as the default passed to
    // GetText.
    return texts ? texts->GetText(aKey, "NA") : "NA";
}

Segments CurrentSegment(Mvc::Facade& aFacade)
{
    const auto* catalogue = aFacade.Retrieve<ProductDataProxy>();
    const auto segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    return segment ? segment->SegmentID : Segments::NONE;
}

void DealerInfoFailed(Mvc::Facade& aFacade, const std::string& aError)
{
    // Serves failed requests and unusable answers alike; finishing the tag ends the indicator that
    // ContactYourDealer started.
    AppLogger::Log("Error in request to get dealer info\n" + aError + "\n");
    aFacade.SendNotification(CoreNotes::LOADING_FINISH, std::string(DealerContactActions::DEALER_INFO_TAG));
}

// Main thread: the answer becomes the form's dealer record, then the form opens.
void DealerInfoArrived(const std::string& aFacadeKey, const std::optional<std::string>& aAnswer,
                       const std::string& aError)
{
    // The facade is looked up by its key because it may be gone by the time the routine runs; then
    // there is nobody to notify.
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
    if (!facade) {
        return;
    }
    // No value means the request failed. An empty string still counts as an answer and goes to
    // ReadDealerAnswer.
    if (!aAnswer) {
        DealerInfoFailed(*facade, aError);
        return;
    }
    auto* configurator = facade->Retrieve<ConfiguratorProxy>();
    const auto config = configurator ? configurator->GetCurrentConfig() : nullptr;
    // Preset for the case without a configuration; otherwise the string is passed to
    // ReadDealerAnswer, and what it holds after a null result is logged.
    std::string error = config ? "" : "no configuration";
    const std::shared_ptr<ContactADealerData> dealer =
        config ? EditWheelDealerContact::ReadDealerAnswer(*aAnswer, config->DealerInfo.Name, error) : nullptr;
    if (!dealer) {
        DealerInfoFailed(*facade, error);
        return;
    }
    facade->SendNotification(CoreNotes::LOADING_FINISH, std::string(DealerContactActions::DEALER_INFO_TAG));
    // The record goes out before the state change: ContactYourDealerMediator stores it on this
    // note and hands it to the form when the view is set up.
    facade->SendNotification(BikeloftNotes::CONTACT_YOUR_DEALER_SET_DATA, dealer);
    facade->SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                             std::make_shared<AppStateVO>("Configurator", "ContactYourDealer"));
}

} // namespace

std::shared_ptr<MessageBoxParams> DealerContactActions::NotLoggedInBox(Mvc::Facade& aFacade)
{
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = Text(aFacade, "CONTACT_DEALER_NOT_LOGGED_IN");
    box->Mode = Buttons::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    box->ButtonLabels =
        std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_YES, Text(aFacade, "MESSAGE_BOX_LOGIN")},
                                             {Buttons::BUTTONS_NO, Text(aFacade, "MESSAGE_BOX_CANCEL")}};
    // The map has to exist before an entry can go in, hence two steps. NO gets no entry, so no
    // note is set for it.
    box->ResultNotification.emplace();
    box->ResultNotification->emplace(MessageBoxBehavior::RESULT_YES,
                                     NotificationParams(BikeloftNotes::LOGIN_START.GetName()));
    return box;
}

bool DealerContactActions::RequireSignIn(Mvc::Facade& aFacade)
{
    // Without the web service proxy the login state is not asked for, and the user counts as
    // signed out.
    if (aFacade.HasProxy(WebApiProxy::NAME) && MessageUtility::IsLoggedIn()) {
        return true;
    }
    aFacade.SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, NotLoggedInBox(aFacade));
    return false;
}

void DealerContactActions::FindDealer(Mvc::Facade& aFacade, const std::shared_ptr<AppStateVO>& aBackState)
{
    const auto* profile = aFacade.Retrieve<UserProfileProxy>();
    const auto* settings = aFacade.RetrieveProxy<SettingsProxy>(SettingsProxy::NAME);
    const std::string defaultCountry = SettingsProxy::DEFAULT_COUNTRY_ID.ID;
    // Stays unset without the settings proxy, the profile or its user settings. An unset country
    // counts as the default one: value_or then compares the default with itself, and the
    // international box is shown.
    std::optional<std::string> country;
    if (settings && profile && profile->UserSettings) {
        country = settings->GetCountryIDByPublicationID(profile->UserSettings->PublicationID);
    }
    // The international setting has no dealers, whoever asks: its box comes
    // before any sign-in.
    if (country.value_or(defaultCountry) == defaultCountry) {
        auto box = std::make_shared<MessageBoxParams>();
        box->Body = Text(aFacade, "CONTACT_DEALER_INTERNATIONAL_SETTING");
        box->Mode = Buttons::BUTTONS_OK;
        box->ResizeByTextSize = true;
        aFacade.SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
        return;
    }
    if (aFacade.HasProxy(WebApiProxy::NAME) && MessageUtility::IsLoggedIn()) {
        // The back state is announced first, since the completed save opens the form.
        aFacade.SendNotification(BikeloftNotes::CONTACT_A_DEALER_BACK_STATE_SET, aBackState);
        auto params = std::make_shared<SaveConfigurationParams>(
            nullptr, CurrentSegment(aFacade), nullptr, nullptr,
            SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_CONTACT_A_DEALER);
        aFacade.SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE, params);
        return;
    }
    aFacade.SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, NotLoggedInBox(aFacade));
}

void DealerContactActions::ContactYourDealer(Mvc::Facade& aFacade, const std::shared_ptr<AppStateVO>& aBackState)
{
    if (!RequireSignIn(aFacade)) {
        return;
    }
    auto* configurator = aFacade.Retrieve<ConfiguratorProxy>();
    auto* web = aFacade.Retrieve<WebApiProxy>();
    // Tested before the indicator starts, because nothing would end it after this return.
    if (!configurator || !web) {
        return;
    }
    aFacade.SendNotification(BikeloftNotes::CONTACT_A_DEALER_BACK_STATE_SET, aBackState);
    aFacade.SendNotification(CoreNotes::LOADING_START, std::string(DEALER_INFO_TAG));
    aFacade.SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                             std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::ENTER_TRANSFER_CODE));
    const std::shared_ptr<ModelConfigVO> config = configurator->GetCurrentConfig();
    const auto* profile = aFacade.Retrieve<UserProfileProxy>();
    // Without a configuration or user settings the ids are empty strings, and these go through the
    // id check below too.
    const std::string vicinity = config ? config->DealerInfo.VicinityId : std::string();
    const std::string publication =
        profile && profile->UserSettings ? profile->UserSettings->PublicationID : std::string();
    AppLogger::Log("Get dealer info for vicinity ID " + vicinity + " with publication ID " + publication);
    // The callbacks run on the request's thread: they only hand the answer on.
    auto application = std::dynamic_pointer_cast<ApplicationProxy>(aFacade.RetrieveProxy(ApplicationProxy::NAME));
    // The key is captured instead of the facade reference, which could dangle by the time the
    // request returns.
    const std::string key = aFacade.GetMultitonKey();
    // Takes either an answer with an empty error, or nullopt with the error text.
    const auto handBack = [application, key](std::optional<std::string> aAnswer, std::string aError) {
        if (application) {
            application->StartCoroutine(Engine::RoutineFactory([key, aAnswer, aError]() -> Engine::Routine {
                DealerInfoArrived(key, aAnswer, aError);
                co_return;
            }));
        }
    };
    // A refusal is handed back like a failed request, so DealerInfoFailed finishes the indicator
    // that is already running.
    if (!EditWheelDealerContact::IsSafeDealerId(vicinity) || !EditWheelDealerContact::IsSafeDealerId(publication)) {
        // An id from a transferred configuration could point the request elsewhere.
        handBack(std::nullopt, "refused dealer id");
        return;
    }
    // The status code of a failure is dropped; the error text is what reaches the log.
    web->RequestDealerInfo(
        vicinity, publication, [handBack](const std::string& aAnswer) { handBack(aAnswer, ""); },
        [handBack](const std::string& aError, std::int32_t) { handBack(std::nullopt, aError); });
}

} // namespace Bikeloft
