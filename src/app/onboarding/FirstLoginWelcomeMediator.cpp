/*
 * Shows a welcome popup for one bike and turns its two buttons into follow-up notifications.
 * ShowPopup finds and wires the view through InstantiateComponent, splits the incoming text into a
 * bike id and a model name, and fills in the title and caption. The id stays in a member because
 * it is needed again only when the user asks to see the bike. Clicks arrive as string ids and are
 * matched against a route table, so the ids given to the view and those in the table have to
 * agree.
 */
#include "src/app/onboarding/FirstLoginWelcomeMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/components/FirstLoginWelcomeBehavior.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Replace.h"

#include <charconv>

namespace Bikeloft {

FirstLoginWelcomeMediator::FirstLoginWelcomeMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void FirstLoginWelcomeMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(ViewNotes::SHOW_FIRST_LOGIN_WELCOME_POPUP, [this](const std::string& aText) { ShowPopup(aText); });
}

void FirstLoginWelcomeMediator::InstantiateComponent()
{
    _View = FindView<FirstLoginWelcomeBehavior>();
    BringViewToFront();
    FirstLoginWelcomeBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    // InstantiateComponent runs again for every popup, so earlier listeners are dropped first;
    // otherwise one click could run the handler several times.
    view->OnClick.RemoveAllListeners();
    view->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

// Sets the button ids and labels only; the title and caption depend on the account and the bike
// and are built in ShowPopup. Without a view or the localisation proxy nothing is changed.
void FirstLoginWelcomeMediator::HandleLocaleUpdated()
{
    FirstLoginWelcomeBehavior* view = _View.Get();
    const auto* texts = GetFacade() ? GetFacade()->Retrieve<LocalizationProxy>() : nullptr;
    if (!view || !texts) {
        return;
    }
    view->SetUIData(
        {{"showBikeButton", {{"id", "show_bike"}, {"label", texts->GetText("FIRST_LOGIN_WELCOME_VIEW_SHOW_MY_BIKE")}}},
         {"goToHomeButton", {{"id", "go_to_home"}, {"label", texts->GetText("FIRST_LOGIN_WELCOME_VIEW_GO_TO_HOME")}}}});
}

void FirstLoginWelcomeMediator::ShowPopup(const std::string& aBikeAndModel)
{
    InstantiateComponent();
    Mvc::Facade* facade = GetFacade();
    const auto* texts = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    auto* web = facade ? facade->Retrieve<WebApiProxy>() : nullptr;
    FirstLoginWelcomeBehavior* view = _View.Get();
    if (!texts || !web || !view) {
        return;
    }
    // For "42;Trail;x" the separators are at 2 and 8, so the id is "42" and the name takes 8 - 2 -
    // 1 = 5 characters, "Trail". Without a second separator the count becomes very large and
    // substr stops at the end of the text. Without any separator the whole text is the id and the
    // name is empty.
    const std::size_t separator = aBikeAndModel.find(';');
    const std::string id = aBikeAndModel.substr(0, separator);
    int bikeId = -1;
    // from_chars skips no spaces and takes no plus sign, so " 42", "+42", "42a" and an empty field
    // all end as -1.
    const auto parsed = std::from_chars(id.data(), id.data() + id.size(), bikeId);
    // A first field that is no whole number leaves no bike to show.
    _bikeId = parsed.ec == std::errc() && parsed.ptr == id.data() + id.size() ? bikeId : -1;
    _bikeModelName = separator == std::string::npos
                         ? ""
                         : aBikeAndModel.substr(separator + 1, aBikeAndModel.find(';', separator + 1) - separator - 1);
    const std::string title =
        Text::ReplaceAll(texts->GetText("FIRST_LOGIN_WELCOME_VIEW_TITLE"), "{0}", web->GetAccount().getName());
    const std::string caption =
        Text::ReplaceAll(texts->GetText("FIRST_LOGIN_WELCOME_VIEW_CAPTION_0"), "{0}", _bikeModelName);
    view->Init(title, caption);
    if (Engine::GameObject* ui = GetUI()) {
        GetViewObject()->GetTransform()->SetParent(ui->GetTransform(), false);
    }
    GetViewObject()->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    ShowView(true);
}

void FirstLoginWelcomeMediator::OnClickHandler(const std::string& aId)
{
    static constexpr ButtonRoute<FirstLoginWelcomeMediator> kRoutes[] = {
        {"show_bike", &FirstLoginWelcomeMediator::OnShowBikeClick},
        {"go_to_home", &FirstLoginWelcomeMediator::OnGoToHomeClick}};
    RouteButton(*this, kRoutes, aId);
}

void FirstLoginWelcomeMediator::OnShowBikeClick()
{
    PlayGenericButtonSound(false);
    ShowView(false);
    // The bike id goes out before the garage sync is requested, so that the choice of bike is
    // announced first.
    SendNotification(BikeloftNotes::SET_FIRST_LOGIN_BIKE, _bikeId);
    SendNotification(BikeloftNotes::REQUEST_SYNCH_GARAGE, std::optional<std::string>(GARAGE_SYNC_ORIGIN));
}

void FirstLoginWelcomeMediator::OnGoToHomeClick()
{
    PlayGenericButtonSound(false);
    ShowView(false);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::DEFAULT));
}

void FirstLoginWelcomeMediator::HandleCloseView()
{
    if (FirstLoginWelcomeBehavior* view = _View.Get()) {
        Engine::Destroy(view);
        // Emptied so that GetView and later handlers find no view instead of the one just
        // destroyed.
        _View = nullptr;
    }
    BaseViewMediator::HandleCloseView();
}

} // namespace Bikeloft
