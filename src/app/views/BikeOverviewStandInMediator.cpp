/*
 * Shows one garage slot of the current segment as a plain overview with dealer, transfer and share
 * buttons. The garage selection only stores the slot number; entering the overview state then
 * loads that slot's configuration, makes it current and requests its model. The selection
 * therefore has to arrive before the state change. Leaving the state hides the view and drops the
 * configuration, while the slot number stays for the next visit.
 */
#include "src/app/views/BikeOverviewStandInMediator.h"

#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/ApplicationSubState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/app/model/ViewNotes.h"
#include "src/app/utils/MessageUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/dealer/DealerContactActions.h"
#include "src/garage/photo/PhotoStudioMediator.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Bikeloft {

namespace {

// Each entry is both the name of a child object in the view and the id that OnClickHandler
// compares, so a rename has to reach all three places.
constexpr const char* kButtons[] = {"find_dealer", "contact_your_dealer", "generate_transfer_code", "share"};

std::shared_ptr<AppStateVO> Overview()
{
    return std::make_shared<AppStateVO>(ApplicationState::BIKE_OVERVIEW, ApplicationSubState::DEFAULT);
}

} // namespace

BikeOverviewStandInMediator::BikeOverviewStandInMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SetPrefabPath("Prefabs/Views/");
}

void BikeOverviewStandInMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // Stores the number without refreshing the view: a selection made while the overview is shown
    // appears with the next state update.
    aHandlers.On(BikeloftNotes::BIKE_GARAGE_SELECT, [this](int aSlot) { _slot = aSlot; });
}

void BikeOverviewStandInMediator::InstantiateComponent()
{
    // Read before the base call, which may change IsInstantiated. The listeners below are added on
    // the first creation only; a second round would make one click act twice.
    const bool created = !IsInstantiated;
    BaseViewMediator::InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    if (!created || !object) {
        return;
    }
    for (const char* id : kButtons) {
        // A child that is absent or has no button component is skipped, and the other buttons
        // still work.
        Engine::Transform* button = object->GetTransform()->Find(id);
        auto* clickable = button ? button->GetGameObject()->GetComponent<UI::Button>() : nullptr;
        if (clickable) {
            const std::string name = id;
            clickable->GetOnClick().AddListener([this, name] { OnClickHandler(name); });
        }
    }
}

// Keeps every state it is given, also those of other views, as the fallback for HandleGoBack.
void BikeOverviewStandInMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    _state = aState;
    const bool show = aState && aState->State == ApplicationState::BIKE_OVERVIEW;
    // True only when the view is hidden and stays hidden. A repeated overview state passes on and
    // reads the slot again, which picks up a newly selected slot.
    if (show == IsActive && !show) {
        return;
    }
    ShowView(show);
    if (!show) {
        _config.reset();
        return;
    }
    ShowSlot();
}

void BikeOverviewStandInMediator::ShowSlot()
{
    auto* profile = Retrieve<UserProfileProxy>();
    auto* configurator = Retrieve<ConfiguratorProxy>();
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const auto segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    // Becomes null without a profile, without a current segment, or when the load yields nothing;
    // all three are shown as an empty slot.
    _config = profile && segment ? profile->LoadConfigurationFromFile(_slot, segment->SegmentID) : nullptr;
    if (_config) {
        _config->index = _slot;
        if (configurator) {
            // Made current before the load is requested, so that receivers of the request already
            // find it in the configurator.
            configurator->SetCurrentConfig(_config);
        }
        // The model load's end closes the indicator the garage left open.
        SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD, _config);
    } else {
        // No model load follows for an empty slot, so the loading indicator has to be closed here
        // or it would stay on screen.
        SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
    }
    std::string message = "BikeOverview: slot " + std::to_string(_slot);
    if (segment) {
        message += " of " + segment->Name;
    }
    // The model id steps in for an empty name. Slot 2 of a segment named Sport reads
    // "BikeOverview: slot 2 of Sport: empty" when nothing is stored there.
    message += _config ? ": " + (_config->ModelName.empty() ? _config->ModelId : _config->ModelName) : ": empty";
    message += "\nrange browsing (subsystem 8) stands in";
    Engine::GameObject* object = GetViewObject();
    Engine::Transform* label = object ? object->GetTransform()->Find(MESSAGE_PATH) : nullptr;
    if (auto* text = label ? label->GetGameObject()->GetComponent<UI::Text>() : nullptr) {
        text->SetText(message);
    }
}

// Goes to the state before the given one, or before the last stored one when none is given. Only
// State and SubState are copied, so the new object does not carry the older history along. Without
// a previous state the way back leads to the loft.
void BikeOverviewStandInMediator::HandleGoBack(std::shared_ptr<AppStateVO> aState)
{
    const std::shared_ptr<AppStateVO>& from = aState ? aState : _state;
    std::shared_ptr<AppStateVO> to =
        from && from->PreviousState
            ? std::make_shared<AppStateVO>(from->PreviousState->State, from->PreviousState->SubState)
            : std::make_shared<AppStateVO>(ApplicationState::BIKE_LOFT, ApplicationSubState::DEFAULT);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, to);
}

// An id that matches no branch does nothing and plays no sound.
void BikeOverviewStandInMediator::OnClickHandler(const std::string& aId)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    if (aId == "find_dealer") {
        PlayGenericButtonSound(false);
        DealerContactActions::FindDealer(*facade, Overview());
    } else if (aId == "contact_your_dealer") {
        PlayGenericButtonSound(false);
        DealerContactActions::ContactYourDealer(*facade, Overview());
    } else if (aId == "share") {
        PlayGenericButtonSound(false);
        // Hands over the slot number, not the loaded configuration, so sharing can be entered from
        // an empty slot as well.
        PhotoStudioMediator::EnterFromBikeOverview(*facade, _slot);
    } else if (aId == "generate_transfer_code") {
        PlayGenericButtonSound(false);
        // The proxy is tested first, so the login is not asked for when the web service is not
        // registered. If either test fails, the message box below explains that a login is needed.
        if (facade->HasProxy(WebApiProxy::NAME) && MessageUtility::IsLoggedIn()) {
            SendNotification(ViewNotes::SHOW_GENERATE_TRANSFER_CODE_POPUP);
            return;
        }
        const auto* texts = Retrieve<LocalizationProxy>();
        auto box = std::make_shared<MessageBoxParams>();
        box->Body = texts ? texts->GetText("BIKE_OVERVIEW_TRANSFER_CODE_NOT_LOGGED_IN", "NA") : "NA";
        box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
        box->ResizeByTextSize = true;
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    }
}

} // namespace Bikeloft
