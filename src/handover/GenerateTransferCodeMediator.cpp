/*
 * Requests a transfer code for the current configuration and shows it with a localized expiry, or
 * a message box when that fails. A click starts the loading display and the web request; the
 * callbacks reduce the reply to an optional TransferCode, which OnMainThread carries to
 * OnTransferCodeReply. The date format is settled before the request starts, so the callbacks need
 * neither the proxies nor the view. Both outcomes end the loading display under the tag that
 * started it, even if the popup was closed meanwhile.
 */
#include "src/handover/GenerateTransferCodeMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Ascii.h"

namespace Bikeloft {

namespace {

void Track(const char* aAction, const std::string& aLabel)
{
    TrackerUtil::TrackEvent(TrackerUtil::CAT_TRANSFERCODE, aAction, aLabel);
}

} // namespace

const CultureInfo& GenerateTransferCodeMediator::ShownCulture(const std::string& aLanguage,
                                                              const std::string& aCountryCulture)
{
    // An exact culture name wins; the country's culture and the language's own are tried only when
    // this lookup finds nothing.
    if (const CultureInfo* exact = CultureInfo::GetCultureInfo(aLanguage)) {
        return *exact;
    }
    // Keeps the part before the first separator: "pt_BR" becomes "pt". Without a separator
    // find_first_of returns npos and the whole text stays.
    const std::string language = Text::ToLowerAscii(aLanguage.substr(0, aLanguage.find_first_of("-_")));
    if (!language.empty()) {
        // A starts-with test. The added hyphen makes the whole language part match: "nl" accepts
        // "nl-BE" but not a name that merely begins with the same letters.
        if (aCountryCulture.rfind(language + "-", 0) == 0) {
            if (const CultureInfo* country = CultureInfo::GetCultureInfo(aCountryCulture)) {
                return *country;
            }
        }
        // Builds the name by doubling the language, "de" to "de-DE". This finds only countries
        // whose code equals the language code; for others the current culture below is the answer.
        if (const CultureInfo* own = CultureInfo::GetCultureInfo(language + "-" + Text::ToUpperAscii(language))) {
            return *own;
        }
    }
    return CultureInfo::CurrentCulture();
}

GenerateTransferCodeMediator::GenerateTransferCodeMediator() : HandoverPopupMediator(NAME, VIEW_NAME)
{}

void GenerateTransferCodeMediator::RegisterHandlers(Handlers& aHandlers)
{
    HandoverPopupMediator::RegisterHandlers(aHandlers);
    aHandlers.On(ViewNotes::SHOW_GENERATE_TRANSFER_CODE_POPUP, [this] { ShowGenerateTransferCodePopup(); });
}

// Static and free of member access, because it runs on the request thread. On failure aMessage
// holds the service's message or a reason set here, and may be empty, as for a reply that is not a
// JSON object.
std::optional<GenerateTransferCodeMediator::TransferCode>
GenerateTransferCodeMediator::ReadReply(const std::string& aReply, const DateTimeFormatInfo& aFormat,
                                        std::string& aMessage)
{
    aMessage.clear();
    const nlohmann::json reply = Engine::ReadJsonLimited(aReply, Engine::JsonKind::Document, "transfer code reply");
    if (!reply.is_object()) {
        return std::nullopt;
    }
    const auto data = reply.find("data");
    // A reply without a "data" object counts as a refusal, and its "message", if it is text, is
    // passed on for the log.
    if (data == reply.end() || !data->is_object()) {
        const auto message = reply.find("message");
        aMessage = message != reply.end() && message->is_string() ? message->get<std::string>() : "";
        return std::nullopt;
    }
    const auto code = data->find("transferCode");
    const auto expiry = data->find("expirationDate");
    if (code == data->end() || !code->is_string() || expiry == data->end() || !expiry->is_string()) {
        aMessage = "the reply has no transfer code or no expiry";
        return std::nullopt;
    }
    // No code is shown with an expiry that cannot be read.
    const std::optional<DateTime> expires = DateTimePattern::ParseIso8601(expiry->get<std::string>());
    if (!expires) {
        aMessage = "unreadable expiry " + expiry->get<std::string>();
        return std::nullopt;
    }
    // Only a time marked as UTC is converted; one of another kind is shown as it was read.
    const DateTime shown = expires->GetKind() == DateTime::Kind::Utc ? expires->ToLocalTime() : *expires;
    // If formatting fails the code is still returned, with an empty validity text.
    return TransferCode{code->get<std::string>(), DateTimePattern::Format(shown, "F", aFormat).value_or("")};
}

void GenerateTransferCodeMediator::ShowGenerateTransferCodePopup()
{
    InstantiateComponent();
    if (GenerateTransferCodeBehavior* view = _View.Get()) {
        view->Init();
    }
    ShowView(true);
    Track(TrackerUtil::ACTION_GENERATE_VIEW_STARTED, GetModelSKU());
}

void GenerateTransferCodeMediator::HandleLocaleUpdated()
{
    GenerateTransferCodeBehavior* view = _View.Get();
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!view || !texts) {
        return;
    }
    nlohmann::json table = nlohmann::json::object();
    table["title"] = Label("IN_STORE_GENERATE_TRANSFER_CODE_VIEW_TITLE");
    table["subTitle"] = Label("IN_STORE_GENERATE_TRANSFER_CODE_VIEW_SUBTITLE");
    table["closeButton"] = {{"id", "close"}, {"buttonIcon", "close"}};
    table["generateTransferCodeButton"] = {{"id", "generate_transfer_code"},
                                           {"label", TextFor("IN_STORE_GENERATE_TRANSFER_CODE_VIEW_GENERATE")}};
    table["transferCodeSubtitle"] = Label("IN_STORE_GENERATE_TRANSFER_CODE_CODE_SUBTITLE");
    table["transferCodeValidityLabel"] = Label("IN_STORE_GENERATE_TRANSFER_CODE_VIEW_VALIDITY");
    view->SetUIData(table);
}

// Serves as the tracking label; empty when there is no configurator or no current configuration.
std::string GenerateTransferCodeMediator::GetModelSKU() const
{
    auto* configurator = Retrieve<ConfiguratorProxy>();
    const auto config = configurator ? configurator->GetCurrentConfig() : nullptr;
    return config ? config->GetModelSKU() : std::string();
}

void GenerateTransferCodeMediator::OnClickHandler(const std::string& aId)
{
    static constexpr ButtonRoute<GenerateTransferCodeMediator> kRoutes[] = {
        {"close", &GenerateTransferCodeMediator::OnCloseClick},
        {"generate_transfer_code", &GenerateTransferCodeMediator::OnGenerateTransferCodeClick}};
    RouteButton(*this, kRoutes, aId);
}

void GenerateTransferCodeMediator::OnCloseClick()
{
    PlayGenericButtonSound(false);
    ShowView(false);
}

void GenerateTransferCodeMediator::OnGenerateTransferCodeClick()
{
    PlayGenericButtonSound(false);
    auto* configurator = Retrieve<ConfiguratorProxy>();
    auto* web = Retrieve<WebApiProxy>();
    // Has to come before LOADING_START: after it, only a reply ends the loading display. The user
    // profile is just checked for presence and not used further.
    if (!Retrieve<UserProfileProxy>() || !configurator || !web) {
        return;
    }
    const auto config = configurator->GetCurrentConfig();
    const std::int32_t id = config ? config->Id : 0;
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(LOADING_TAG));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERATE_TRANSFER_CODE, 0, false));
    // The request threads read the reply and hand the outcome to the main thread.
    const auto handOver = OnMainThread(weak_from_this(), &GenerateTransferCodeMediator::OnTransferCodeReply);
    // The locale and country are read here on the calling side, not in the callbacks that run on
    // the request threads.
    std::string language;
    std::string countryCulture;
    if (const auto* texts = Retrieve<LocalizationProxy>()) {
        language = texts->GetCurrentLocaleID();
        if (const auto* settings = Retrieve<SettingsProxy>()) {
            if (const auto country = settings->GetCountryDataByID(texts->GetCurrentCountryID())) {
                countryCulture = country->CultureName;
            }
        }
    }
    // A copy, which the callback captures by value, since it runs after this method's locals may
    // be gone.
    const DateTimeFormatInfo format = ShownCulture(language, countryCulture).DateTimeFormat;
    // Both callbacks end in handOver. It holds the mediator weakly, so a reply arriving after its
    // destruction is dropped; this relies on a shared_ptr owning the mediator.
    web->GetTransferCode(
        id, "",
        [handOver, format](const std::string& aReply) {
            std::string message;
            std::optional<TransferCode> code = ReadReply(aReply, format, message);
            if (!code) {
                AppLogger::Log("Error in request to generate transfer code\n" + message + "\n");
            }
            handOver(std::move(code));
        },
        [handOver](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) {
            AppLogger::Log("Error in request to generate transfer code\n" + aError + "\n");
            // A failed request and an unreadable reply both become an empty value, so the main
            // thread has one error path. The reason goes to the log only.
            handOver(std::nullopt);
        });
}

void GenerateTransferCodeMediator::OnTransferCodeReply(const std::optional<TransferCode>& aCode)
{
    if (aCode) {
        GenerateTransferCodeSuccess(*aCode);
    } else {
        GenerateTransferCodeError();
    }
}

void GenerateTransferCodeMediator::GenerateTransferCodeSuccess(const TransferCode& aCode)
{
    // Stored even when the popup has been closed, so the getters return the latest code received.
    _transferCode = aCode.Code;
    _transferCodeValidity = aCode.Validity;
    // Comes before the view check, or closing the popup during the request would leave the loading
    // display running.
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOADING_TAG));
    GenerateTransferCodeBehavior* view = _View.Get();
    // The user may have closed the popup while the request was under way; then nothing is shown or
    // tracked.
    if (!view || !IsActive) {
        return;
    }
    view->SetShowCode(true);
    view->SetTransferCodeAndValidity(_transferCode, _transferCodeValidity);
    Track(TrackerUtil::ACTION_GENERATED, GetModelSKU());
}

void GenerateTransferCodeMediator::GenerateTransferCodeError()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOADING_TAG));
    // Only the code area depends on the popup being open; the message box and the tracking below
    // follow in either case.
    if (GenerateTransferCodeBehavior* view = _View.Get(); view && IsActive) {
        view->SetShowCode(false);
    }
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = TextFor("IN_STORE_GENERATE_TRANSFER_CODE_VIEW_API_ERROR");
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    Track(TrackerUtil::ACTION_GENERATE_ERROR, GetModelSKU());
}

} // namespace Bikeloft
