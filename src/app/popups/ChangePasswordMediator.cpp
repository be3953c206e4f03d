/*
 * Checks two password entries and turns a downloaded list of configurations into one welcome note.
 * The show note builds or reuses the view, and clicks then arrive by id through OnClickHandler.
 * Submit works on the entries and leaves the popup open, while Close hides it and starts the
 * fetch. The reply passes through the main-thread queue to OnConfigurationsReply and on to
 * ChooseGreeting. Teardown clears the shared _alive flag first, so a reply still on its way is
 * dropped instead of reaching a mediator that has gone.
 */
#include "src/app/popups/ChangePasswordMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/ConfigDates.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/MainThreadQueue.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/popups/ChangePasswordBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"

#include <limits>

namespace Bikeloft {

namespace {

using Json = nlohmann::json;

// Yields nothing for a missing, non-integer or out-of-range id, so the caller can skip the entry.
// The stored JSON type decides: "12" in quotes and 12.0 are both refused.
std::optional<int> IdOf(const Json& aEntry)
{
    const auto id = aEntry.find("id");
    if (id == aEntry.end() || !id->is_number_integer()) {
        return std::nullopt;
    }
    // Read as 64 bits so the range is tested before narrowing: 3000000000 is above the 32-bit
    // maximum of 2147483647 and is refused rather than turned into a different id.
    const auto value = id->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

// Both results are written on each call, so the caller need not preset them. The entries are
// compared only when both are filled: "abc" with "" gives 0 and 1, "abc" with "abd" gives 0 and 2,
// and equal entries give 0 and 0. Submit appends these codes to ERROR_KEY, so a new code needs a
// text of its own.
void ChangePasswordMediator::ValidateData(const std::string& aPassword, const std::string& aRepeatedPassword,
                                          int& aPasswordError, int& aRepeatedPasswordError)
{
    aPasswordError = aPassword.empty() ? 1 : 0;
    aRepeatedPasswordError = aRepeatedPassword.empty() ? 1 : 0;
    if (aPasswordError == 0 && aRepeatedPasswordError == 0 && aPassword != aRepeatedPassword) {
        aRepeatedPasswordError = 2;
    }
}

bool ChangePasswordMediator::ChooseGreeting(std::string_view aReply, const ModelLookup& aModelByCode,
                                            Greeting& aGreeting)
{
    // Reset before anything can return, so a reused object never carries an earlier result.
    aGreeting = Greeting();
    std::string error;
    const Json list = Engine::ReadJsonLimited(aReply, Engine::JsonKind::Document, "configurations list", &error);
    if (list.is_discarded()) {
        AppLogger::LogWarning(error);
        return false;
    }
    // Valid JSON that is not a list still counts as read: the caller then finishes normally with
    // nothing to greet, instead of taking the error path.
    if (!list.is_array()) {
        return true;
    }
    std::optional<DateTime> best;
    for (const Json& entry : list) {
        // Only the presence of "dealer" counts; its value is not looked at.
        if (!entry.is_object() || !entry.contains("dealer")) {
            continue;
        }
        const auto model = entry.find("model");
        const auto date = entry.find("lastModDate");
        const std::optional<int> id = IdOf(entry);
        // A malformed entry is skipped without giving up the rest of the list. The string checks
        // must stay ahead of the get calls below, which throw on another type.
        if (model == entry.end() || !model->is_string() || date == entry.end() || !date->is_string() || !id) {
            continue;
        }
        const std::shared_ptr<ModelVO> known = aModelByCode ? aModelByCode(model->get<std::string>()) : nullptr;
        if (!known) {
            continue;
        }
        // MinValue stands for a date that could not be read. Without this skip it would sort
        // before the real dates and win the comparison below.
        const DateTime modified = ConfigDates::Parse(date->get<std::string>());
        if (modified == DateTime::MinValue()) {
            continue;
        }
        // The earliest-modified entry wins; a later one of the same date does not replace it.
        if (!best || modified < *best) {
            // With dates of 3 May, 1 May and again 1 May, the first entry sets best, the second
            // replaces it and the third changes nothing.
            best = modified;
            aGreeting.Found = true;
            aGreeting.Id = *id;
            // A known model without details can still win; it is then greeted with an empty name.
            aGreeting.ProductName = known->ModelDetails ? known->ModelDetails->ProductName : std::string();
        }
    }
    return true;
}

ChangePasswordMediator::ChangePasswordMediator() : BaseViewMediator(NAME, VIEW_NAME)
{
    SharedComponentTypes::Register();
}

// Repeats the essential teardown for a mediator destroyed without OnRemove; running both is
// harmless, since each step can be repeated.
ChangePasswordMediator::~ChangePasswordMediator()
{
    *_alive = false;
    Unwire();
}

// The object may live on after removal, when a weak pointer to _alive would still lock. Setting
// the flag to false is what stops queued replies in that case.
void ChangePasswordMediator::OnRemove()
{
    *_alive = false;
    if (ChangePasswordBehavior* popup = _View.Get()) {
        popup->ClearEntries();
    }
    Unwire();
    BaseViewMediator::OnRemove();
}

// The click callback captures this, so it must not stay on a view that outlives the mediator.
void ChangePasswordMediator::Unwire()
{
    if (ChangePasswordBehavior* view = _View.Get()) {
        view->OnClick = nullptr;
    }
}

// Only its own note: texts are set when the view is made.
void ChangePasswordMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::SHOW_CHANGE_PASSWORD_POPUP, &ChangePasswordMediator::ShowChangePasswordPopup);
}

// May run again for an existing view: the component reference, callback and texts are renewed on
// each show. _View has to be set before HandleLocaleUpdated, which does nothing without it.
void ChangePasswordMediator::ShowChangePasswordPopup()
{
    if (!IsInstantiated) {
        InstantiateComponent();
    }
    Engine::GameObject* view = GetViewObject();
    if (!view) {
        return;
    }
    view->GetTransform()->SetAsLastSibling();
    _View = Engine::Ref<ChangePasswordBehavior>(view->GetComponentInChildren<ChangePasswordBehavior>(true));
    ChangePasswordBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    popup->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    HandleLocaleUpdated();
    if (Engine::GameObject* ui = GetUI()) {
        popup->GetTransform()->SetParent(ui->GetTransform(), false);
    }
    popup->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    ShowView(true);
}

// The ids given to the buttons here must match the routes in OnClickHandler; a change on one side
// alone disconnects the button.
void ChangePasswordMediator::HandleLocaleUpdated()
{
    ChangePasswordBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    popup->SetUIData({
        {"title", {{"label", TextFor("CHANGE_PASSWORD_VIEW_TITLE")}}},
        {"subTitle", {{"label", TextFor("CHANGE_PASSWORD_VIEW_SUBTITLE")}}},
        {"passwordLabel", {{"label", TextFor("LOGIN_PASSWORD")}}},
        {"repeatPasswordLabel", {{"label", TextFor("CHANGE_PASSWORD_VIEW_REPEAT_PASSWORD")}}},
        {"descriptionLabel", {{"label", TextFor("CHANGE_PASSWORD_VIEW_DESCRIPTION")}}},
        {"closeButton", {{"id", "close"}}},
        {"submitButton", {{"id", "submit"}, {"label", TextFor("BTN_SUBMIT")}}},
        {"termsAndConditionsButton", {{"id", "terms_and_conditions"}}},
    });
}

void ChangePasswordMediator::OnClickHandler(const std::string& aId)
{
    static constexpr ButtonRoute<ChangePasswordMediator> kRoutes[] = {
        {"submit", &ChangePasswordMediator::Submit},
        {"terms_and_conditions", &ChangePasswordMediator::OpenTerms},
        {"close", &ChangePasswordMediator::Close}};
    RouteButton(*this, kRoutes, aId);
}

void ChangePasswordMediator::Submit()
{
    ChangePasswordBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    PlayGenericButtonSound(true);
    std::string password;
    std::string repeated;
    popup->GetData(password, repeated);
    int passwordError = 0;
    int repeatedError = 0;
    ValidateData(password, repeated, passwordError, repeatedError);
    if (passwordError != 0 || repeatedError != 0) {
        // Code 0 gives an empty text and code 2 the text of "CHANGE_PASSWORD_VIEW_ERROR_2". Both
        // fields are set together, so a corrected field loses its old message.
        auto message = [this](int aCode) {
            return aCode == 0 ? std::string() : TextFor(ERROR_KEY + std::to_string(aCode));
        };
        popup->SetErrorMessages(message(passwordError), message(repeatedError));
        popup->SetShowErrorMessages(passwordError != 0, repeatedError != 0);
        return;
    }
    popup->SetErrorMessages("", "");
    popup->SetShowErrorMessages(false, false);
    // From here on there is no early return, so the finish note with the same tag always follows.
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(CHANGE_PASSWORD_TAG));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::CHANGE_PASSWORD));
    if (Retrieve<WebApiProxy>()) {
        AppLogger::Log("Change password for temporary account");
    }
    // The service offers no password change: say so instead of leaving the
    // indicator up or reporting a change nobody made.
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(CHANGE_PASSWORD_TAG));
    auto box = std::make_shared<MessageBoxParams>();
    // Without the localization proxy the box is still sent, only with its body left unset.
    if (Retrieve<LocalizationProxy>()) {
        box->Body = TextFor(CHANGE_FAILED_KEY);
    }
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// The page depends on the user's current country; if that has no settings entry, nothing opens.
void ChangePasswordMediator::OpenTerms()
{
    auto* texts = Retrieve<LocalizationProxy>();
    auto* settings = Retrieve<SettingsProxy>();
    if (!texts || !settings) {
        return;
    }
    if (const auto country = settings->GetCountryDataByID(texts->GetCurrentCountryID())) {
        // The address comes from the app-settings document: https only.
        UrlOpener::OpenPage(country->TermsUrl);
    }
}

// The view is hidden, not destroyed, so the typed passwords are wiped first. The fetch follows
// each close, whether or not anything was submitted.
void ChangePasswordMediator::Close()
{
    PlayGenericButtonSound(true);
    if (ChangePasswordBehavior* popup = _View.Get()) {
        popup->ClearEntries();
    }
    ShowView(false);
    FetchConfigurations();
}

// The loading indicator starts only once a service is found, because the reply handlers are what
// end it.
void ChangePasswordMediator::FetchConfigurations()
{
    auto* web = Retrieve<WebApiProxy>();
    if (!web) {
        return;
    }
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(GET_CONFIGURATIONS_TAG));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL));
    AppLogger::Log("Get bike configurations list");
    MainThreadQueue::Install();
    // The callbacks run on the request thread: they only hand the reply over.
    std::weak_ptr<bool> alive = _alive;
    web->GetBikeConfigurations(
        [this, alive](const std::string& aData) {
            // The reply is captured by copy, as the posted lambda can run after the callback's
            // argument is gone.
            MainThreadQueue::Post([this, alive, aData] {
                // Tested when the lambda runs, not when it is posted, since the mediator can go in
                // between. The lock fails after destruction, and the flag is false after removal.
                if (const auto live = alive.lock(); live && *live) {
                    OnConfigurationsReply(aData);
                }
            });
        },
        [this, alive](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) {
            MainThreadQueue::Post([this, alive, aError] {
                if (const auto live = alive.lock(); live && *live) {
                    OnConfigurationsError(aError);
                }
            });
        },
        false);
}

// Each path sends one finish note: an unreadable reply through OnConfigurationsError, the others
// directly.
void ChangePasswordMediator::OnConfigurationsReply(const std::string& aReply)
{
    AppLogger::Log("Get bike configurations completed : {0} bytes", aReply.size());
    auto* catalogue = Retrieve<ProductDataProxy>();
    Greeting greeting;
    // Without a catalogue each lookup gives null, so no entry fits and no welcome is sent.
    const bool read = ChooseGreeting(
        aReply,
        [catalogue](const std::string& aCode) { return catalogue ? catalogue->GetModelByCode(aCode, 0) : nullptr; },
        greeting);
    if (!read) {
        OnConfigurationsError("the reply is no JSON");
        return;
    }
    // Stored even when nothing fits, which puts the fields back to -1 and an empty name.
    _lastDealerConfiguredBikeId = greeting.Id;
    _lastDealerConfiguredBikeModel = greeting.ProductName;
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(GET_CONFIGURATIONS_TAG));
    if (!greeting.Found) {
        return;
    }
    // Id and name travel as one string: 42 and "Roadster" become "42;Roadster".
    SendNotification(ViewNotes::SHOW_NEW_TEMPORARY_USER_WELCOME_MESSAGE,
                     std::to_string(greeting.Id) + ";" + greeting.ProductName);
    // Cleared only after a welcome was sent; a list with no fitting entry leaves the first-login
    // flag as it was.
    if (auto* profile = Retrieve<UserProfileProxy>(); profile && profile->UserSettings) {
        profile->UserSettings->FirstLogin = false;
        profile->SaveSettings();
    }
}

// Also serves replies that could not be parsed. The error goes to the log only, and the indicator
// is ended.
void ChangePasswordMediator::OnConfigurationsError(const std::string& aError)
{
    AppLogger::Log("Error getting bike configurations list \n{0}\n", aError);
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(GET_CONFIGURATIONS_TAG));
}

// Unwire and Destroy both need _View, so the reference is reset only after them.
void ChangePasswordMediator::HandleCloseView()
{
    Unwire();
    if (ChangePasswordBehavior* popup = _View.Get()) {
        Engine::Destroy(popup);
    }
    _View.Reset();
    BaseViewMediator::HandleCloseView();
}

} // namespace Bikeloft
