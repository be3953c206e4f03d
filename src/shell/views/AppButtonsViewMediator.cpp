/*
 * Decides which app buttons are visible for the current application state and turns their clicks
 * into notifications. Incoming notes update the remembered state or mode, SetButtonState gathers
 * the facts, VisibilityFor applies the rules and the result goes to the view. No state is applied
 * on arrival until HandleProductDataLoaded has found the view and set _DataLoaded; one that comes
 * earlier is kept and replayed there. A sign-in refresh runs as a coroutine outside this object,
 * guarded by the shared _alive flag.
 */
#include "src/shell/views/AppButtonsViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/login/LoginEvent.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/frame/AppButtonsViewBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

#include <initializer_list>

namespace Bikeloft {

namespace {

constexpr auto OneOf = &ApplicationState::IsOneOf;

// Id serves as icon name, as widget id and as stem of the table key, so "back" is stored under
// "backButton". The route table in OnClickHandler uses the same ids.
struct ButtonRow {
    const char* Id;
    const char* LabelKey; // the locale text under its icon
};

// The label key cannot be derived from the id: "overview" is labelled by BUTTON_RANGE.
constexpr ButtonRow kButtons[] = {
    {"back", "BUTTON_BACK"},         {"menu", "BUTTON_MENU"},       {"login", "BUTTON_SIGN_IN"},
    {"overview", "BUTTON_RANGE"},    {"compare", "BUTTON_COMPARE"}, {"logout", "BUTTON_SIGN_OUT"},
    {"language", "BUTTON_LANGUAGE"},
};

} // namespace

// Each button's icon has its id's name (drawn by tools/democontent); its label
// is the current language's text.
std::unordered_map<std::string, WidgetData> AppButtonsViewMediator::ButtonData() const
{
    std::unordered_map<std::string, WidgetData> table;
    for (const ButtonRow& row : kButtons) {
        table[std::string(row.Id) + "Button"] = {
            {"id", row.Id}, {"buttonIcon", row.Id}, {"label", TextFor(row.LabelKey)}};
    }
    return table;
}

// Sets up the two questions SetButtonState depends on. The settings are looked up when asked, not
// now, and a missing proxy or unknown country counts 0 languages, which leaves the language button
// hidden.
AppButtonsViewMediator::AppButtonsViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{
    IsSignedIn = [] { return WebApiProxy::isLoggedIn(true); };
    CountryLanguageCount = [this](const std::string& aCountryID) {
        Mvc::Facade* facade = GetFacade();
        auto* settings = facade ? facade->Retrieve<SettingsProxy>() : nullptr;
        const std::shared_ptr<const CountryData> country =
            settings ? settings->GetCountryDataByID(aCountryID) : nullptr;
        return country ? static_cast<int>(country->AvailableLocales.size()) : 0;
    };
}

// A queued UpdateUI owns a share of this flag, so it can still read it after the mediator is gone
// and then leaves the raw pointer alone.
AppButtonsViewMediator::~AppButtonsViewMediator()
{
    *_alive = false;
}

void AppButtonsViewMediator::OnRemove()
{
    *_alive = false;
    if (AppButtonsViewBehavior* view = _View.Get()) {
        // The listener captures this mediator, so it must not stay on a view that may outlive it.
        view->OnClick.RemoveListener(_clickListener);
    }
    BaseViewMediator::OnRemove();
}

void AppButtonsViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(BikeloftNotes::MENU_STATE_UPDATED, &AppButtonsViewMediator::HandleMenuStateUpdated)
        .On(BikeloftNotes::SHOW_BACK_BUTTON,
            [this](const bool& aShow) {
                // Changes the view only. showBackButton keeps the value from the state rules, and
                // the next SetButtonState decides afresh.
                if (AppButtonsViewBehavior* view = _View.Get()) {
                    view->ShowBackButton(aShow);
                }
            })
        .On(BikeloftNotes::SHOW_MENU_BUTTON,
            [this](const bool& aShow) {
                if (AppButtonsViewBehavior* view = _View.Get()) {
                    view->ShowMenuButton(aShow);
                }
            })
        .On(ViewNotes::PRICE_LIST_STATE_CHANGE, &AppButtonsViewMediator::HandlePriceListStateChange)
        .On(ViewNotes::LOGIN_EVENT,
            [this](const int& aEvent) {
                // A sign-in itself changes nothing here: the profile fetched after it does.
                if (aEvent == static_cast<int>(LoginEvent::EVENT_LOGGED_OUT) ||
                    aEvent == static_cast<int>(LoginEvent::EVENT_PROFILE_FETCHED)) {
                    StartSignInRefresh();
                }
            })
        .On(BikeloftNotes::SET_ONE_MODEL_MODE, [this](const bool& aOn) {
            // The mode overrides the back and overview rules, so the current state is evaluated
            // again at once instead of at the next state change.
            _oneModelMode = aOn;
            if (_CurrentState) {
                SetButtonState(_CurrentState.get());
            }
        });
}

// Depends on its arguments alone. Example: HOME with CITY_INFO, signed out, several languages
// gives back, menu, login and language; with oneModelMode set, back drops out and the other three
// stay.
AppButtonsViewMediator::Visibility AppButtonsViewMediator::VisibilityFor(const AppStateVO& aState, const Facts& aFacts)
{
    const std::string& s = aState.State;
    const std::string& t = aState.SubState;
    Visibility shown;
    shown.back =
        (s == ApplicationState::HOME && OneOf(t, {ApplicationSubState::CITY_PARENT, ApplicationSubState::CITY_CAROUSEL,
                                                  ApplicationSubState::CITY_INFO})) ||
        (s == ApplicationState::BIKE_SELECT &&
         OneOf(t, {ApplicationSubState::DEFAULT, ApplicationSubState::BIKE_KEY_FEATURES})) ||
        OneOf(s, {ApplicationState::BIKE_LOFT, ApplicationState::BIKE_PART_CONFIGURATOR,
                  ApplicationState::COMPARE_BIKES, ApplicationState::CONFIGURATOR, ApplicationState::BIKE_OVERVIEW,
                  ApplicationState::PHOTO_STUDIO, ApplicationState::PHOTO_FILTERS});
    shown.menu = true;
    shown.login = s == ApplicationState::HOME && !aFacts.signedIn;
    // Within BIKE_SELECT, DEFAULT shows both back and overview, while BIKE_KEY_FEATURES shows back
    // alone.
    shown.overview = s == ApplicationState::BIKE_SELECT &&
                     !OneOf(t, {ApplicationSubState::BIKE_FILTER, ApplicationSubState::BIKE_KEY_FEATURES,
                                ApplicationSubState::BIKE_SPECS});
    shown.compare = s == ApplicationState::BIKE_LOFT;
    shown.logout = false;
    // HOME qualifies in every sub-state, the other three only in DEFAULT, except that CONFIGURATOR
    // also qualifies in CONTACT_A_DEALER.
    const bool languageState =
        s == ApplicationState::HOME ||
        (OneOf(s, {ApplicationState::BIKE_SELECT, ApplicationState::CONFIGURATOR, ApplicationState::FIND_DEALERS}) &&
         t == ApplicationSubState::DEFAULT) ||
        (s == ApplicationState::CONFIGURATOR && t == ApplicationSubState::CONTACT_A_DEALER);
    shown.language = languageState && aFacts.severalLanguages;
    // Must come after the rules above because it overrides them. Back survives this mode only in
    // CONFIGURATOR.
    if (aFacts.oneModelMode) {
        shown.overview = false;
        if (s != ApplicationState::CONFIGURATOR) {
            shown.back = false;
        }
    }
    return shown;
}

bool AppButtonsViewMediator::SeveralLanguages() const
{
    Mvc::Facade* facade = GetFacade();
    auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    if (!localization || !CountryLanguageCount) {
        return false;
    }
    // A single language leaves nothing to choose: 1 gives false, 2 gives true.
    return CountryLanguageCount(localization->GetCurrentCountryID()) > 1;
}

// A null state is how attract mode calls this: back keeps its last remembered value and the other
// flags stay at the defaults of Visibility.
void AppButtonsViewMediator::SetButtonState(const AppStateVO* aState)
{
    AppButtonsViewBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    Visibility shown;
    if (aState) {
        Facts facts;
        // Asked only where the answer matters: a renewal may block.
        facts.signedIn = aState->State == ApplicationState::HOME && IsSignedIn && IsSignedIn();
        facts.severalLanguages = SeveralLanguages();
        facts.oneModelMode = _oneModelMode;
        shown = VisibilityFor(*aState, facts);
        // Remembered for the null-state path and for HandlePriceListStateChange, which restores
        // the button from it.
        showBackButton = shown.back;
    } else {
        shown.back = showBackButton;
    }
    // The loop below matches flags to buttons by position, so this order must be that of
    // GetButtons, which may return no more than these seven entries.
    const std::pair<const Engine::Ref<SmallIconButtonBehavior>*, bool> buttons[] = {
        {&view->BackButton, shown.back},        {&view->MenuButton, shown.menu},
        {&view->LoginButton, shown.login},      {&view->OverviewButton, shown.overview},
        {&view->CompareButton, shown.compare},  {&view->LogoutButton, shown.logout},
        {&view->LanguageButton, shown.language}};
    std::size_t index = 0;
    for (Engine::GameObject* button : view->GetButtons()) {
        if (button) {
            button->SetActive(buttons[index].second);
        }
        // Advances past a null button too, so the buttons after it keep their own flags.
        ++index;
    }
    // Comes after the loop so that the layout works with the new active flags.
    view->UpdateButtonPositions();
}

void AppButtonsViewMediator::HandleProductDataLoaded()
{
    BaseViewMediator::HandleProductDataLoaded();
    InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    if (!object) {
        return;
    }
    object->GetTransform()->SetAsLastSibling();
    // On a repeated call the view is already held; attaching a second listener would handle each
    // click twice.
    if (!_View) {
        _View = object->GetComponentInChildren<AppButtonsViewBehavior>(true);
        if (AppButtonsViewBehavior* view = _View.Get()) {
            _clickListener = view->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
        }
    }
    AppButtonsViewBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    view->HideButtons();
    view->SetUIData(ButtonData());
    // Must be set before the replay below, since HandleApplicationStateUpdated returns early
    // without it.
    _DataLoaded = true;
    if (_CurrentState) {
        HandleApplicationStateUpdated(_CurrentState);
    }
    view->ApplyTheme();
}

void AppButtonsViewMediator::HandleLocaleUpdated()
{
    BaseViewMediator::HandleLocaleUpdated();
    // Labels are resolved when the table is built, so a new language needs a new table. Before
    // _DataLoaded there is nothing to replace.
    if (AppButtonsViewBehavior* view = _View.Get(); view && _DataLoaded) {
        view->SetUIData(ButtonData());
    }
}

void AppButtonsViewMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    // Stored before the check, so a state that arrives too early is not lost.
    _CurrentState = aState;
    if (!_DataLoaded || !_View) {
        return;
    }
    ShowView(true);
    // During attract mode the new state is only remembered; HandleInStoreTimeOutTriggered applies
    // it when the mode ends.
    if (!isInstoreAttractorActive) {
        SetButtonState(_CurrentState.get());
    }
}

void AppButtonsViewMediator::HandleMenuStateUpdated(MenuState aState)
{
    AppButtonsViewBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    // A close before any state is known falls to the other branch and hides the buttons, as there
    // is nothing to restore.
    if (aState == MenuState::Close && _CurrentState) {
        SetButtonState(_CurrentState.get());
    } else {
        view->HideButtons();
    }
}

void AppButtonsViewMediator::HandlePriceListStateChange(bool aOpen)
{
    if (AppButtonsViewBehavior* view = _View.Get()) {
        // With showBackButton true, opening the list hides the button and closing it brings it
        // back; with false it stays hidden both times.
        view->ShowBackButton(showBackButton && !aOpen);
    }
}

void AppButtonsViewMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment)
{
    BaseViewMediator::HandleSegmentChanged(aSegment);
    if (AppButtonsViewBehavior* view = _View.Get()) {
        view->ApplyTheme();
    }
}

void AppButtonsViewMediator::HandleThemesUpdated()
{
    if (AppButtonsViewBehavior* view = _View.Get()) {
        view->ApplyTheme();
    }
}

void AppButtonsViewMediator::HandleInStoreTimeOutTriggered(bool aAttractMode)
{
    isInstoreAttractorActive = aAttractMode;
    if (aAttractMode) {
        SetButtonState(nullptr);
    } else if (_CurrentState) {
        SetButtonState(_CurrentState.get());
    }
}

void AppButtonsViewMediator::OnClickHandler(const std::string& aId)
{
    PlayGenericButtonSound(false);
    // The buttons the current screen's mediator handles go on as its custom buttons.
    static constexpr ButtonRoute<AppButtonsViewMediator, const std::string&> kRoutes[] = {
        {"back", &AppButtonsViewMediator::OnBackClick},      {"menu", &AppButtonsViewMediator::OnMenuClick},
        {"login", &AppButtonsViewMediator::OnCustomClick},   {"overview", &AppButtonsViewMediator::OnCustomClick},
        {"compare", &AppButtonsViewMediator::OnCustomClick}, {"logout", &AppButtonsViewMediator::OnCustomClick},
        {"language", &AppButtonsViewMediator::OnCustomClick}};
    // The id is passed twice: first to pick the route, then as the argument of the chosen handler.
    RouteButton(*this, kRoutes, aId, aId);
}

void AppButtonsViewMediator::OnBackClick(const std::string&)
{
    SendNotification(BikeloftNotes::VIEW_GO_BACK, _CurrentState);
}

void AppButtonsViewMediator::OnMenuClick(const std::string&)
{
    Mvc::Facade* facade = GetFacade();
    auto* states = facade ? facade->Retrieve<ApplicationStateProxy>() : nullptr;
    // In one-model mode the menu button does not open the menu. Without the state proxy the mode
    // counts as off.
    if (states && states->GetOneModelMode()) {
        // A dealer's credentials are asked before the mode is left.
        SendNotification(ViewNotes::SHOW_CREDENTIALS_POPUP,
                         static_cast<std::int32_t>(CredentialsViewBehavior::CloseOneUnitMode));
    } else {
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Open);
    }
}

void AppButtonsViewMediator::OnCustomClick(const std::string& aId)
{
    SendNotification(ViewNotes::CUSTOM_BUTTON, aId);
}

// The routine runs on the application proxy, not on this mediator, so it can outlast it; hence the
// copied flag beside the raw pointer.
void AppButtonsViewMediator::StartSignInRefresh()
{
    Mvc::Facade* facade = GetFacade();
    auto* application = facade ? facade->Retrieve<ApplicationProxy>() : nullptr;
    if (!application) {
        return;
    }
    AppButtonsViewMediator* self = this;
    std::shared_ptr<bool> alive = _alive;
    application->StartCoroutine(Engine::RoutineFactory([self, alive] { return UpdateUI(self, alive); }));
}

// Takes its data as parameters, which the coroutine frame copies, so nothing depends on the
// factory lambda staying alive.
Engine::Routine AppButtonsViewMediator::UpdateUI(AppButtonsViewMediator* aSelf, std::shared_ptr<bool> aAlive)
{
    if (*aAlive) {
        const bool signedIn = aSelf->IsSignedIn && aSelf->IsSignedIn();
        Mvc::Facade* facade = aSelf->GetFacade();
        auto* states = facade ? facade->Retrieve<ApplicationStateProxy>() : nullptr;
        AppButtonsViewBehavior* view = aSelf->_View.Get();
        SmallIconButtonBehavior* login = view ? view->LoginButton.Get() : nullptr;
        // Only HOME may show the login button, by the rule in VisibilityFor; in other states a
        // sign-out must not bring it up.
        if (login && states && states->GetState() && states->GetState()->State == ApplicationState::HOME) {
            login->GetGameObject()->SetActive(!signedIn);
        }
    }
    // The only suspension follows the work, so aSelf is not touched after a wait during which the
    // mediator could have gone.
    co_await Engine::WaitForNextFrame{};
}

} // namespace Bikeloft
