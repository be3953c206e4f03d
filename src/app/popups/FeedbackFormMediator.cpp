/*
 * Shows the help popup with a mail address and a manual link for the current country, and opens
 * them on a click. Each show request looks the popup up in the view, wires its click callback,
 * fills in its texts and links, and only then makes it visible. The locale step stores the two
 * links as members, and the click handlers read them later, so a click uses the country of the
 * last refresh. Closing by the button only hides the view, while HandleCloseView also destroys the
 * popup and drops the reference.
 */
#include "src/app/popups/FeedbackFormMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/popups/FeedbackFormBehavior.h"
#include "src/utilities/system/UrlOpener.h"

namespace Bikeloft {

FeedbackFormMediator::FeedbackFormMediator() : BaseViewMediator(NAME, VIEW_NAME)
{
    SharedComponentTypes::Register();
}

FeedbackFormMediator::~FeedbackFormMediator()
{
    Unwire();
}

void FeedbackFormMediator::OnRemove()
{
    Unwire();
    BaseViewMediator::OnRemove();
}

// The click callback captures this, so it must be cleared before the mediator goes. A second call
// does no harm, which lets OnRemove, HandleCloseView and the destructor all use it.
void FeedbackFormMediator::Unwire()
{
    if (FeedbackFormBehavior* view = _View.Get()) {
        view->OnClick = nullptr;
    }
}

void FeedbackFormMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(ViewNotes::SHOW_FEEDBACK_FORM_POPUP, &FeedbackFormMediator::ShowFeedbackFormPopup);
}

void FeedbackFormMediator::InstantiateComponent()
{
    if (IsInstantiated) {
        return;
    }
    BaseViewMediator::InstantiateComponent();
}

// Runs in full on each request, even with the popup already open: the callback is replaced, not
// added to, and the texts are read again.
void FeedbackFormMediator::ShowFeedbackFormPopup()
{
    InstantiateComponent();
    Engine::GameObject* view = GetViewObject();
    if (!view) {
        return;
    }
    view->GetTransform()->SetAsLastSibling();
    // The flag true includes inactive children, so a popup that is still hidden is found too.
    // _View must be set before the locale step below, which returns early without it.
    _View = Engine::Ref<FeedbackFormBehavior>(view->GetComponentInChildren<FeedbackFormBehavior>(true));
    FeedbackFormBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    popup->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    HandleLocaleUpdated();
    HandleThemesUpdated();
    if (Engine::GameObject* ui = GetUI()) {
        // The false keeps the local placement instead of the world one; the scale is then set to 1
        // whatever it was before.
        popup->GetTransform()->SetParent(ui->GetTransform(), false);
    }
    popup->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    ShowView(true);
}

void FeedbackFormMediator::HandleLocaleUpdated()
{
    auto* texts = Retrieve<LocalizationProxy>();
    auto* settings = Retrieve<SettingsProxy>();
    FeedbackFormBehavior* popup = _View.Get();
    if (!texts || !settings || !popup) {
        return;
    }
    // An unknown country empties both links, so those of an earlier country do not stay behind.
    const auto country = settings->GetCountryDataByID(texts->GetCurrentCountryID());
    emailURL = country ? country->FeedbackEmailUrl : std::string();
    manualURL = country ? country->ManualURL : std::string();
    const bool desktop = ProfileUtility::IsWindowsApp();
    auto flag = [](bool aValue) { return std::string(aValue ? "true" : "false"); };
    // This popup keeps English fallbacks of its own where others show "NA".
    popup->SetUIData({
        {"title", {{"label", texts->GetText("FEEDBACK_FORM_VIEW_TITLE", "Need help?")}}},
        {"emailTitle",
         {{"label", texts->GetText("FEEDBACK_FORM_VIEW_EMAIL_TITLE",
                                   "If you need help, you think there is content missing or someting went wrong in "
                                   "the app, please use the e-mail address below to send your feedback")}}},
        {"manualTitle",
         {{"label", texts->GetText("FEEDBACK_FORM_VIEW_MANUAL_TITLE",
                                   "To get a quick answer for your question you can check the manual link below")}}},
        {"closeButton", {{"id", "close"}}},
        {"sendEmail", {{"id", "sendEmail"}, {"label", emailURL}, {"active", flag(!emailURL.empty() && !desktop)}}},
        {"openManual",
         {{"id", "openManual"},
          {"label", texts->GetText("FEEDBACK_FORM_VIEW_MANUAL_LABEL", "Open Manual")},
          {"active", flag(!manualURL.empty() && !desktop)}}},
    });
}

// The ids here must match those given to the buttons in HandleLocaleUpdated.
void FeedbackFormMediator::OnClickHandler(const std::string& aId)
{
    static constexpr ButtonRoute<FeedbackFormMediator> kRoutes[] = {
        {"close", &FeedbackFormMediator::OnCloseClick},
        {"sendEmail", &FeedbackFormMediator::OnSendEmailClick},
        {"openManual", &FeedbackFormMediator::OnOpenManualClick}};
    RouteButton(*this, kRoutes, aId);
}

void FeedbackFormMediator::OnCloseClick()
{
    PlayGenericButtonSound(true);
    ShowView(false);
}

void FeedbackFormMediator::OnSendEmailClick()
{
    if (!emailURL.empty()) {
        UrlOpener::OpenMail(emailURL);
    }
}

void FeedbackFormMediator::OnOpenManualClick()
{
    if (!manualURL.empty()) {
        UrlOpener::OpenPage(manualURL);
    }
}

void FeedbackFormMediator::HandleCloseView()
{
    // Must come before the reset, since Unwire reaches the popup through _View.
    Unwire();
    if (FeedbackFormBehavior* popup = _View.Get()) {
        Engine::Destroy(popup);
    }
    _View.Reset();
    BaseViewMediator::HandleCloseView();
}

} // namespace Bikeloft
