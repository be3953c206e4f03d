/*
 * Decides from the state and sub-state whether a placeholder screen is due, and shows or hides it.
 * An announced state is stored first, and Refresh then works from the stored copy alone, so later
 * notes that carry no state can run it again. Refresh asks MissingFor what is lacking, turns the
 * answer into text with MessageFor and puts it on the label; an empty text means the view stays
 * hidden. GetMessage reads the label back.
 */
#include "src/app/StandInViewMediator.h"

#include "src/shell/views/BackgroundViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/browsing/BikeSelectViewMediator.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"

#include <initializer_list>

namespace Bikeloft {

namespace {

// A pointer to the static function, so braced lists still convert to its parameter type. It
// compares plain strings, which is why it serves for sub-states as well.
constexpr auto OneOf = &ApplicationState::IsOneOf;

} // namespace

StandInViewMediator::StandInViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

// The first match wins, so the order of the checks counts: combinations that are built return
// nullopt before the wider list that would claim their state. COMPARE_BIKES with DEFAULT gives
// nullopt, while COMPARE_BIKES with a sub-state not named below falls through to "range browsing",
// 8. When a screen gets built, its state or sub-state has to be let through here, or the
// placeholder shows along with it.
std::optional<StandInViewMediator::Missing> StandInViewMediator::MissingFor(const std::string& aState,
                                                                            const std::string& aSubState)
{
    using S = ApplicationState;
    // Bike select is built with its range overview, key features and specifications.
    if (aState == S::BIKE_SELECT) {
        return std::nullopt;
    }
    // The bike overview is built (BikeOverviewMediator, src/browsing).
    // The comparison and its bike picker are built (BikesCompareMediator, SelectBikeCompareMediator, src/browsing).
    if (aState == S::COMPARE_BIKES &&
        OneOf(aSubState, {ApplicationSubState::DEFAULT, ApplicationSubState::BIKE_SELECTION_COMPARE})) {
        return std::nullopt;
    }
    // COMPARE_BIKES is listed again for the sub-states that the check above did not let through.
    if (OneOf(aState, {S::BIKE_SELECT, S::COMPARE_BIKES, S::BIKE_SEARCH, S::BIKE_FILTER, S::BIKE_SPECS})) {
        return Missing{"range browsing", 8};
    }
    // "Bikeloft" is the garage screen (GarageViewMediator).
    // The photo mode's two states are built (src/garage/photo).
    if (aState == S::SHARE) {
        return Missing{"the garage", 7};
    }
    if (OneOf(aState, {S::CONFIGURATOR, S::BIKE_PART_CONFIGURATOR, S::COLOR_SELECT, S::AFTER_CONFIGURATOR})) {
        // Asked before the list of built sub-states and for all four states:
        // BIKE_PART_CONFIGURATOR with SELECT_DEALER gives subsystem 11, not 4.
        if (aSubState == ApplicationSubState::SELECT_DEALER) {
            return Missing{"dealer contact", 11};
        }
        // The main screen, the part configurator, the bundle screen and the two dealer forms are built.
        if (aState == S::CONFIGURATOR &&
            OneOf(aSubState, {ApplicationSubState::DEFAULT, ApplicationSubState::PART_CONFIGURATOR,
                              ApplicationSubState::ACCESSORYBUNDLE_CONFIGURATOR, ApplicationSubState::CONTACT_A_DEALER,
                              ApplicationSubState::CONTACT_YOUR_DEALER})) {
            return std::nullopt;
        }
        // Reached by the other three states with any sub-state but SELECT_DEALER, and by
        // CONFIGURATOR with a sub-state that is not built.
        return Missing{"the configurator", 4};
    }
    // The pages of the web app (WebViewMediator) are no stand-ins.
    if (OneOf(aState, {S::COMMUNITY_MAIN_PAGE, S::ROUTELOGGING, S::RIDE_OVERVIEW, S::LOGIN, S::PROFILE})) {
        return Missing{"accounts and web pages", 6};
    }
    if (aState == S::SETTINGS) {
        return Missing{"the main menu", 10};
    }
    // A state named in no list above, such as HOME, gets no placeholder. A new state without a
    // screen must be added to a list, otherwise nothing tells that it is missing.
    return std::nullopt;
}

std::string StandInViewMediator::MessageFor(const std::string& aState, const std::string& aSubState,
                                            const Missing& aMissing)
{
    // For SHARE the text ends in ": the garage (subsystem 7) is not built yet".
    return aState + "/" + aSubState + ": " + aMissing.what + " (subsystem " + std::to_string(aMissing.subsystem) +
           ") is not built yet";
}

void StandInViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // The string these notes carry is ignored: the state is the same as before, so Refresh takes
    // it from _state.
    aHandlers
        // The main menu shows its own states (MainMenuMediator).
        // The bike selection's stand-in keeps the model; it is registered first.
        .On(BikeloftNotes::BIKE_FILTER_SELECT, [this](const std::string&) { Refresh(); })
        .On(BikeloftNotes::BIKE_FILTER_GOTO, [this](const std::string&) { Refresh(); });
}

void StandInViewMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    // A null state is allowed; Refresh treats it as nothing missing and hides the view.
    _state = std::move(aState);
    Refresh();
}

void StandInViewMediator::HandleProductDataLoaded()
{
    Refresh();
}

void StandInViewMediator::HandleGoBack(std::shared_ptr<AppStateVO> aState)
{
    // The state passed in comes first; the stored one is used only when the caller gives none.
    const std::shared_ptr<AppStateVO>& from = aState ? aState : _state;
    if (from && from->State == ApplicationState::BIKE_SELECT) {
        // As bike selection's own back without a stored back state: the city.
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::DEFAULT));
        return;
    }
    if (!from || !from->PreviousState) {
        return;
    }
    // The request gets a new object with just the state and sub-state, so the previous state's own
    // PreviousState is not handed on.
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(from->PreviousState->State, from->PreviousState->SubState));
}

std::string StandInViewMediator::GetMessage() const
{
    // Read from the live label and not worked out again, so the answer is what is on screen. The
    // check through the hierarchy also gives "" when a parent of the view is switched off.
    Engine::GameObject* object = GetViewObject();
    if (!object || !object->IsActiveInHierarchy()) {
        return "";
    }
    Engine::Transform* message = object->GetTransform()->Find(MESSAGE_PATH);
    auto* text = message ? message->GetGameObject()->GetComponent<UI::Text>() : nullptr;
    return text ? text->GetText() : "";
}

void StandInViewMediator::Refresh()
{
    std::string message;
    if (_state) {
        if (const std::optional<Missing> missing = MissingFor(_state->State, _state->SubState)) {
            message = MessageFor(_state->State, _state->SubState, *missing);
        }
        if (!message.empty() && _state->State == ApplicationState::BIKE_SELECT) {
            message += SelectedModelLine();
        }
    }
    if (message.empty()) {
        // Hiding never creates the view: if it was not needed so far, there is no object and only
        // IsActive is cleared.
        if (Engine::GameObject* object = GetViewObject()) {
            object->SetActive(false);
        }
        IsActive = false;
        return;
    }
    // The view is built on the first state that needs it and reused from then on.
    if (!IsInstantiated) {
        InstantiateComponent();
    }
    Engine::GameObject* object = GetViewObject();
    // Without a view object IsActive is left as it was, since nothing can be shown.
    if (!object) {
        return;
    }
    object->SetActive(true);
    IsActive = true;
    // States with a scene of their own (the city, the showrooms) show it
    // behind the message.
    if (auto* background = object->GetComponent<UI::Image>()) {
        // HOME-like states with their own scene lose only the background image; the object and its
        // label stay active. The image is switched on again for the next state without a scene.
        background->SetEnabled(!message.empty() && !(_state && BackgroundViewMediator::HasOwnScene(_state->State)));
    }
    if (Engine::Transform* label = object->GetTransform()->Find(MESSAGE_PATH)) {
        label->GetGameObject()->SetActive(!message.empty());
        if (auto* text = label->GetGameObject()->GetComponent<UI::Text>()) {
            text->SetText(message);
        }
    }
}

std::string StandInViewMediator::SelectedModelLine() const
{
    Mvc::Facade* facade = GetFacade();
    const auto* selection =
        facade ? facade->RetrieveMediator<BikeSelectViewMediator>(BikeSelectViewMediator::NAME) : nullptr;
    const std::string code = selection ? selection->GetModelToSelect() : "";
    if (code.empty()) {
        return "";
    }
    // The facade needs no check here: without one the code is empty and the method has already
    // returned.
    auto* catalogue = facade->Retrieve<ProductDataProxy>();
    const std::shared_ptr<ModelVO> model = catalogue ? catalogue->GetModelByCode(code, 0) : nullptr;
    const bool named = model && model->ModelDetails && !model->ModelDetails->ProductName.empty();
    return "\nSelected model: " + (named ? model->ModelDetails->ProductName + " (" + code + ")" : code);
}

} // namespace Bikeloft
