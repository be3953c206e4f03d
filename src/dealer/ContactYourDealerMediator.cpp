/*
 * Runs the form that mails the current configuration to one known dealer. Notes deliver the dealer
 * record and the back state, and their handlers just store them; InstantiateComponent hands the
 * stored record to the view, so the dealer note has to come before the view is set up. View clicks
 * come back as ids through OnClickHandler. Submit checks its preconditions, starts the loading
 * indicator and sends the mail; the reply arrives on a request thread and goes through the
 * ApplicationProxy's routine queue to OnSendResult, which ends the indicator and shows the
 * outcome.
 */
#include "src/dealer/ContactYourDealerMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/dealer/DealerContactActions.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Bikeloft {

namespace {

// The leading slash joins it to the segment folder: a segment named "Road" gives
// "Segments/Road/Resources/UI/Views/contactADealerBCKG".
constexpr const char* kBackground = "/Resources/UI/Views/contactADealerBCKG";

void Track(const std::string& aLabel)
{
    TrackerUtil::TrackEvent(TrackerUtil::CAT_CONFIG, TrackerUtil::ACTION_CONTACT_DEALER, aLabel);
}

} // namespace

ContactYourDealerMediator::ContactYourDealerMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

ContactYourDealerMediator::~ContactYourDealerMediator()
{
    // The view's callback holds a raw this, so it is cleared here in case the view outlives the
    // mediator.
    if (ContactYourDealerBehavior* view = _View.Get())
        view->OnClick = nullptr;
}

void ContactYourDealerMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // Storing is enough for both: the record is read in InstantiateComponent and Submit, the back
    // state in OnCloseClick.
    aHandlers
        .On(BikeloftNotes::CONTACT_YOUR_DEALER_SET_DATA,
            [this](const std::shared_ptr<ContactADealerData>& aDealer) { _dealerData = aDealer; })
        .On(BikeloftNotes::CONTACT_A_DEALER_BACK_STATE_SET,
            [this](const std::shared_ptr<AppStateVO>& aState) { _backState = aState; });
}

void ContactYourDealerMediator::InstantiateComponent()
{
    ContactYourDealerBehavior* view = FindView<ContactYourDealerBehavior>();
    // A second call while a view is held changes nothing, which keeps the data already handed to
    // it.
    if (_View || !view)
        return;
    _View = view;
    view->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    view->SetDealerData(_dealerData.get());
    if (auto* web = Retrieve<WebApiProxy>())
        view->SetUserEMailAddress(web->GetAccount().getEmail());
    // Both read _View, so they have to follow its assignment above.
    SetSegmentSpecificUI();
    HandleLocaleUpdated();
}

void ContactYourDealerMediator::SetSegmentSpecificUI()
{
    BaseViewMediator::SetSegmentSpecificUI();
    ContactYourDealerBehavior* view = _View.Get();
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const auto segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    // Without a current segment or a background image on the form the picture stays as it is; the
    // same holds when the sprite does not load.
    if (!view || !view->BackgroundImage || !segment)
        return;
    if (auto sprite = Engine::Resources::Load<Render::Sprite>("Segments/" + segment->Name + kBackground))
        view->BackgroundImage->SetSprite(sprite);
}

void ContactYourDealerMediator::HandleLocaleUpdated()
{
    ContactYourDealerBehavior* view = _View.Get();
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!view || !texts)
        return;
    // The table is built anew on each call, so a locale change replaces the texts together. The
    // ids "close" and "submit" must match the routes in OnClickHandler, or the buttons would lead
    // nowhere.
    nlohmann::json table = nlohmann::json::object();
    // The forms' close icon of the small button icons.
    table["closeButton"] = {{"id", "close"}, {"buttonIcon", "close"}};
    table["submitButton"] = {{"id", "submit"}, {"label", TextFor("BTN_SUBMIT")}};
    table["title"] = {{"label", TextFor("VIEW_CONTACT_YOUR_DEALER_HEADER")}};
    table["dealerLabel"] = {{"label", TextFor("VIEW_CONTACT_DEALER_DEALER_LABEL")}};
    table["addressLabel"] = {{"label", TextFor("VIEW_CONTACT_YOUR_DEALER_ADDRESS_LABEL")}};
    table["phoneLabel"] = {{"label", TextFor("VIEW_CONTACT_DEALER_DEFAULT_PHONE")}};
    table["messageLabel"] = {{"label", TextFor("VIEW_CONTACT_YOUR_DEALER_MESSAGE_LABEL")}};
    table["dateLabel"] = {{"label", TextFor("VIEW_CONTACT_DEALER_ACTION_2_CUSTOM_INFO")}};
    table["testRideMsg"] = {{"label", TextFor("VIEW_CONTACT_DEALER_ACTION_2_DEALER_MESSAGE")}};
    table["datePlaceholders"] = {{"day", TextFor("VIEW_CONTACT_DEALER_DATE_INPUT_DAY")},
                                 {"month", TextFor("VIEW_CONTACT_DEALER_DATE_INPUT_MONTH")},
                                 {"year", TextFor("VIEW_CONTACT_DEALER_DATE_INPUT_YEAR")}};
    table["requestTestDriveLabel"] = {{"label", TextFor("VIEW_CONTACT_YOUR_DEALER_REQUEST_TEST_DRIVE")}};
    view->SetUIData(table);
}

void ContactYourDealerMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    ShowView(aState && aState->State == ApplicationState::CONFIGURATOR &&
             aState->SubState == ApplicationSubState::CONTACT_YOUR_DEALER);
    if (!IsActive)
        return;
    Render::Camera* main = Render::Camera::GetMain();
    if (auto* orbit = main ? main->GetGameObject()->GetComponent<CameraMotionBehavior>() : nullptr)
        orbit->SetEnabled(false);
}

void ContactYourDealerMediator::HandleGoBack(std::shared_ptr<AppStateVO> aState)
{
    BaseViewMediator::HandleGoBack(aState);
    // Takes the same route as the close button, so the stored back state is used and cleared here
    // too.
    OnClickHandler("close");
}

void ContactYourDealerMediator::HandleCloseView()
{
    if (ContactYourDealerBehavior* view = _View.Get())
        Engine::Destroy(view);
    // An emptied reference lets InstantiateComponent accept the next view; with the old one still
    // held it would return early.
    _View.Reset();
    BaseViewMediator::HandleCloseView();
}

void ContactYourDealerMediator::OnClickHandler(const std::string& aId)
{
    // A new button needs an entry here and the same id in the table of HandleLocaleUpdated.
    static constexpr ButtonRoute<ContactYourDealerMediator> kRoutes[] = {
        {"close", &ContactYourDealerMediator::OnCloseClick}, {"submit", &ContactYourDealerMediator::OnSubmitClick}};
    RouteButton(*this, kRoutes, aId);
}

void ContactYourDealerMediator::OnCloseClick()
{
    PlayGenericButtonSound(false);
    // The back state serves one closing: the local copy keeps the object alive while the member is
    // cleared, so the next closing without a new back-state note goes to the bike overview.
    std::shared_ptr<AppStateVO> state =
        _backState ? _backState
                   : std::make_shared<AppStateVO>(ApplicationState::BIKE_OVERVIEW, ApplicationSubState::DEFAULT);
    _backState.reset();
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, state);
}

void ContactYourDealerMediator::OnSubmitClick()
{
    Submit();
}

std::string ContactYourDealerMediator::MessageFor(const ContactYourDealerBehavior::FormData& aForm)
{
    return aForm.RequestTestRide ? aForm.Message + "\n" + aForm.TestRideMessage : aForm.Message;
}

// The order matters: what can stop the sending is checked before LOADING_START, because the
// indicator is ended by OnSendResult, and an early return after the start would leave it running.
void ContactYourDealerMediator::Submit()
{
    PlayGenericButtonSound(false);
    ContactYourDealerBehavior* view = _View.Get();
    if (!view)
        return;
    const ContactYourDealerBehavior::FormData form = view->GetData();
    const std::string message = MessageFor(form);
    auto* configurator = Retrieve<ConfiguratorProxy>();
    const auto config = configurator ? configurator->GetCurrentConfig() : nullptr;
    auto* web = Retrieve<WebApiProxy>();
    if (!Retrieve<UserProfileProxy>() || !config || !_dealerData || !web)
        return;
    const std::string id = std::to_string(config->Id);
    const std::string vicinity = _dealerData->VicinityId;
    if (id.empty() || vicinity.empty())
        return;
    // Signed out, the mail would never be answered and the indicator would stay.
    Mvc::Facade* account = GetFacade();
    // RequireSignIn shows its own sign-in box, so a plain return is enough here.
    if (!account || !DealerContactActions::RequireSignIn(*account))
        return;
    Track("sendToDealer");
    // OnSendResult finishes with the same tag; the two must stay equal.
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(LOADING_TAG_SEND));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, "contactADealer", 0, false));
    // What the user typed stays out of the log.
    AppLogger::Log("Send message to dealer " + _dealerData->Name + "(" + vicinity + ") for bike " + id);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_CONFIG,
                            TrackerUtil::Params{
                                {TrackerUtil::ACTION_CONTACT_DEALER, "submit_contact_your_dealer"},
                                {TrackerUtil::ACTION_BIKE_ID, id},
                                {TrackerUtil::ACTION_VICINITY_ID, vicinity},
                                {TrackerUtil::ACTION_SKU, config->GetModelSKU()},
                            });
    // The queue is fetched before the request and held as a shared pointer, so the callbacks need
    // neither the facade nor the mediator on their own thread.
    Mvc::Facade* facade = GetFacade();
    const std::shared_ptr<Mvc::Proxy> queue = facade ? facade->RetrieveProxy(ApplicationProxy::NAME) : nullptr;
    std::weak_ptr<ContactYourDealerMediator> self = weak_from_this();
    // Request threads: log, then hand the outcome to the main thread.
    auto handOver = [queue, self](bool aSent) {
        // The cast gives null for a missing proxy as well, and then the outcome is dropped.
        auto* application = dynamic_cast<ApplicationProxy*>(queue.get());
        if (!application)
            return;
        application->StartCoroutine(Engine::RoutineFactory([self, aSent]() -> Engine::Routine {
            // The lock is taken inside the routine, so the mediator is touched on the main thread
            // and stays alive for the length of the call. If it is gone by then, nothing happens.
            if (auto mediator = self.lock())
                mediator->OnSendResult(aSent);
            co_await Engine::WaitForNextFrame{};
        }));
    };
    web->bikeConfigurationsEmailDealer(
        id, vicinity, message,
        [handOver] {
            AppLogger::Log("Contact a dealer SUCCESS");
            handOver(true);
        },
        [handOver] {
            AppLogger::Log("Contact a dealer ERROR");
            handOver(false);
        });
}

void ContactYourDealerMediator::OnSendResult(bool aSent)
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOADING_TAG_SEND));
    auto box = std::make_shared<MessageBoxParams>();
    box->ResizeByTextSize = true;
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    if (aSent) {
        box->Header = TextFor("VIEW_CONTACT_DEALER_THANKS_MESSAGE");
        box->Body = TextFor("VIEW_CONTACT_DEALER_THANKS_MESSAGE_BODY");
        // The box may outlive the mediator, so its callback holds it weakly.
        std::weak_ptr<ContactYourDealerMediator> self = weak_from_this();
        box->Callback = [self](const std::string&, std::uint32_t aResult) {
            auto mediator = self.lock();
            // After a sent mail, OK goes to the bike overview and not to the stored back state;
            // another result requests no state change.
            if (mediator && aResult == MessageBoxBehavior::RESULT_OK)
                mediator->SendNotification(
                    BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                    std::make_shared<AppStateVO>(ApplicationState::BIKE_OVERVIEW, ApplicationSubState::DEFAULT));
        };
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
        Track("success");
        return;
    }
    // No callback is set here: no state change is requested, so the user can submit again from the
    // same form.
    box->Header = TextFor("VIEW_CONTACT_DEALER_NOTSENT_MESSAGE");
    box->Body = TextFor("VIEW_CONTACT_DEALER_NOTSENT_MESSAGE_BODY");
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    Track("error");
}

} // namespace Bikeloft
