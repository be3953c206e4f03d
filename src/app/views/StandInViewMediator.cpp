/*
 * Shows a placeholder screen for application states that have no screen yet, and segment buttons
 * at Home. The latest state is kept in _state, and Refresh derives the whole view from it:
 * MissingFor decides whether there is a message, and the view is built when first needed or hidden
 * when there is nothing to show. State changes, newly loaded product data and bike filter notes
 * all end in Refresh. Segment buttons are laid out once per loaded catalogue, tracked by
 * _segmentsFilled, and a click sets the world map's segment before asking for the matching Home
 * sub-state.
 */
#include "src/app/views/StandInViewMediator.h"

#include "src/app/views/BackgroundViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/ApplicationSubState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/browsing/BikeSelectViewMediator.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/catalogue/Segments.h"
#include "src/worldmap/DataProxy.h"

#include <algorithm>
#include <initializer_list>

namespace Bikeloft {

namespace {

// A pointer to the static helper; the braced lists below convert to its parameter type at each
// call.
constexpr auto OneOf = &ApplicationState::IsOneOf;

constexpr float SEGMENT_BUTTON_WIDTH = 220.0f;
constexpr float SEGMENT_BUTTON_HEIGHT = 56.0f;
constexpr float SEGMENT_BUTTON_GAP = 12.0f;
// With the sizes above, neighbouring buttons lie 232 units apart across (220 + 12) and 68 down (56
// + 12).
constexpr int SEGMENT_COLUMNS = 4;

} // namespace

StandInViewMediator::StandInViewMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SetPrefabPath("Prefabs/Views/");
}

// The checks run from top to bottom and the first match decides, so exemptions have to stand
// before the broader lists that contain the same state. A state that matches nothing yields no
// message.
std::optional<StandInViewMediator::Missing> StandInViewMediator::MissingFor(const std::string& aState,
                                                                            const std::string& aSubState)
{
    using S = ApplicationState;
    // Bike select is built; its range overview, specifications and key features are not.
    if (aState == S::BIKE_SELECT &&
        !OneOf(aSubState, {ApplicationSubState::BIKE_FILTER, ApplicationSubState::BIKE_SPECS,
                           ApplicationSubState::BIKE_KEY_FEATURES})) {
        // BIKE_SELECT with an ordinary sub-state ends here. With BIKE_SPECS, for example, it
        // passes on to the next list and is reported as range browsing, subsystem 8.
        return std::nullopt;
    }
    if (OneOf(aState,
              {S::BIKE_SELECT, S::BIKE_OVERVIEW, S::COMPARE_BIKES, S::BIKE_SEARCH, S::BIKE_FILTER, S::BIKE_SPECS})) {
        return Missing{"range browsing", 8};
    }
    if (OneOf(aState, {S::BIKE_LOFT, S::PHOTO_STUDIO, S::PHOTO_FILTERS, S::SHARE})) {
        return Missing{"the garage", 7};
    }
    if (OneOf(aState, {S::CONFIGURATOR, S::BIKE_PART_CONFIGURATOR, S::COLOR_SELECT, S::AFTER_CONFIGURATOR})) {
        // Tested before the exemption below and for all four states of this group, so
        // SELECT_DEALER is reported as dealer contact whichever of them it comes with.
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
        // Reached by CONFIGURATOR with a sub-state not exempted above, and by the other three
        // states with any sub-state but SELECT_DEALER.
        return Missing{"the configurator", 4};
    }
    // The pages of the web app (WebViewMediator) are no stand-ins.
    if (OneOf(aState, {S::COMMUNITY_MAIN_PAGE, S::ROUTELOGGING, S::RIDE_OVERVIEW, S::LOGIN, S::PROFILE})) {
        return Missing{"accounts and web pages", 6};
    }
    if (aState == S::SETTINGS) {
        return Missing{"the main menu", 10};
    }
    return std::nullopt;
}

std::string StandInViewMediator::MessageFor(const std::string& aState, const std::string& aSubState,
                                            const Missing& aMissing)
{
    return aState + "/" + aSubState + ": " + aMissing.what + " (subsystem " + std::to_string(aMissing.subsystem) +
           ") is not built yet";
}

void StandInViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // Both notes carry a string that is ignored here: SelectedModelLine reads the selection from
    // the bike select mediator, so redrawing is enough.
    aHandlers
        // The main menu shows its own states (MainMenuMediator).
        // The bike selection's stand-in keeps the model; it is registered first.
        .On(BikeloftNotes::BIKE_FILTER_SELECT, [this](const std::string&) { Refresh(); })
        .On(BikeloftNotes::BIKE_FILTER_GOTO, [this](const std::string&) { Refresh(); });
}

void StandInViewMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    // Kept because the other triggers of Refresh bring no state with them.
    _state = std::move(aState);
    Refresh();
}

void StandInViewMediator::HandleProductDataLoaded()
{
    // Makes the next fill replace the buttons of the earlier catalogue. Away from Home that waits
    // until Home is shown again, since Refresh fills them only there.
    _segmentsFilled = false;
    Refresh();
}

void StandInViewMediator::HandleGoBack(std::shared_ptr<AppStateVO> aState)
{
    // A caller may pass no state, in which case the last one announced is left.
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
    // The request is a new record made from the two names alone; the history held by the previous
    // state is not handed on.
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(from->PreviousState->State, from->PreviousState->SubState));
}

std::string StandInViewMediator::GetMessage() const
{
    Engine::GameObject* object = GetViewObject();
    if (!object || !object->IsActiveInHierarchy()) {
        return "";
    }
    Engine::Transform* message = object->GetTransform()->Find(MESSAGE_PATH);
    auto* text = message ? message->GetGameObject()->GetComponent<UI::Text>() : nullptr;
    // Read from the label itself, so it is what the view holds. At Home the view is active but
    // Refresh has emptied the text, which gives "" as well.
    return text ? text->GetText() : "";
}

// Brings the view in line with _state. There are three outcomes: a message for a missing screen,
// segment buttons without a message at Home, or a hidden view for the rest, including when no
// state has arrived yet.
void StandInViewMediator::Refresh()
{
    std::string message;
    if (_state) {
        if (const std::optional<Missing> missing = MissingFor(_state->State, _state->SubState)) {
            message = MessageFor(_state->State, _state->SubState, *missing);
        }
        // The model line only extends an existing message; on its own it would make the view
        // appear over bike selection screens that are built.
        if (!message.empty() && _state->State == ApplicationState::BIKE_SELECT) {
            message += SelectedModelLine();
        }
    }
    // The city shows through: at "Home" only the segment buttons stand in.
    const bool home = _state && _state->State == ApplicationState::HOME;
    // Hiding never builds the view: before the first use there is no object, and only IsActive is
    // written.
    if (message.empty() && !home) {
        if (Engine::GameObject* object = GetViewObject()) {
            object->SetActive(false);
        }
        IsActive = false;
        return;
    }
    if (!IsInstantiated) {
        InstantiateComponent();
    }
    Engine::GameObject* object = GetViewObject();
    if (!object) {
        return;
    }
    object->SetActive(true);
    IsActive = true;
    // States with a scene of their own (the city, the showrooms) show it
    // behind the message.
    if (auto* background = object->GetComponent<UI::Image>()) {
        // The backdrop is on only when there is a message and the state has no scene of its own.
        // At Home the message is empty, so it is off and the city stays visible.
        background->SetEnabled(!message.empty() && !(_state && BackgroundViewMediator::HasOwnScene(_state->State)));
    }
    if (Engine::Transform* label = object->GetTransform()->Find(MESSAGE_PATH)) {
        label->GetGameObject()->SetActive(!message.empty());
        if (auto* text = label->GetGameObject()->GetComponent<UI::Text>()) {
            text->SetText(message);
        }
    }
    // Called away from Home too, because that call is what hides the buttons.
    FillSegmentButtons(home);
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
    // The facade needs no check here: a code that is not empty can only have come from a mediator
    // found through it.
    auto* catalogue = facade->Retrieve<ProductDataProxy>();
    const std::shared_ptr<ModelVO> model = catalogue ? catalogue->GetModelByCode(code, 0) : nullptr;
    // A missing model, missing details or an empty product name all fall back to the bare code.
    const bool named = model && model->ModelDetails && !model->ModelDetails->ProductName.empty();
    return "\nSelected model: " + (named ? model->ModelDetails->ProductName + " (" + code + ")" : code);
}

// Visibility is set on every call, while the buttons are created only when they are to be shown
// and have not been filled since the catalogue last loaded.
void StandInViewMediator::FillSegmentButtons(bool aShow)
{
    Engine::GameObject* object = GetViewObject();
    Engine::Transform* segments = object ? object->GetTransform()->Find(SEGMENTS_PATH) : nullptr;
    if (!segments) {
        return;
    }
    segments->GetGameObject()->SetActive(aShow);
    if (!aShow || _segmentsFilled) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    // Returning before the flag is set leaves the fill open, so a later Refresh tries again once
    // the catalogue has segments. The prototype is checked here because LayOutButtons uses it
    // without a test.
    if (!catalogue || catalogue->GetSegments().empty() || !object->GetTransform()->Find(SEGMENT_BUTTON_PATH)) {
        return;
    }
    _segmentsFilled = true;
    std::vector<ButtonEntry> entries;
    for (const std::shared_ptr<SegmentVO>& segment : catalogue->GetSegments()) {
        if (segment) {
            // The segment's name serves as both object name and label, and comes back to OnSegment
            // on a click.
            entries.push_back({segment->Name, segment->Name});
        }
    }
    LayOutButtons(segments, entries, [this](const std::string& aName) { OnSegment(aName); });
}

// Replaces the container's children with one button per entry, in centred rows of up to four. The
// caller must have made sure that the view and the button prototype exist.
void StandInViewMediator::LayOutButtons(Engine::Transform* aContainer, const std::vector<ButtonEntry>& aEntries,
                                        const std::function<void(const std::string& aName)>& aOnClick)
{
    Engine::Transform* prototype = GetViewObject()->GetTransform()->Find(SEGMENT_BUTTON_PATH);
    // Goes backwards because DestroyImmediate removes a child at once, which would shift the
    // indexes still to be visited in a forward loop.
    for (int i = aContainer->GetChildCount() - 1; i >= 0; --i) {
        Engine::DestroyImmediate(aContainer->GetChild(i)->GetGameObject());
    }
    const int count = static_cast<int>(aEntries.size());
    // Rounds up: 6 entries give (6 + 3) / 4 = 2 rows, and 0 entries give none.
    const int rows = (count + SEGMENT_COLUMNS - 1) / SEGMENT_COLUMNS;
    for (int index = 0; index < count; ++index) {
        const ButtonEntry& entry = aEntries[static_cast<std::size_t>(index)];
        Engine::GameObject* button = Engine::Instantiate(prototype->GetGameObject(), aContainer);
        button->SetName(entry.name);
        button->SetActive(true);
        const int column = index % SEGMENT_COLUMNS;
        const int row = index / SEGMENT_COLUMNS;
        // The last row may be short: with 6 entries, row 1 holds min(4, 6 - 4) = 2 buttons.
        const int inRow = std::min(SEGMENT_COLUMNS, count - row * SEGMENT_COLUMNS);
        if (auto* rect = dynamic_cast<UI::RectTransform*>(button->GetTransform())) {
            // Centres each row on its own count. Four buttons land at -348, -116, 116 and 348, and
            // a row of two at -116 and 116.
            const float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1.0f) * 0.5f) *
                            (SEGMENT_BUTTON_WIDTH + SEGMENT_BUTTON_GAP);
            // Rows are centred the same way with the first on top: two rows land at 34 and -34.
            const float y = ((static_cast<float>(rows) - 1.0f) * 0.5f - static_cast<float>(row)) *
                            (SEGMENT_BUTTON_HEIGHT + SEGMENT_BUTTON_GAP);
            rect->SetAnchoredPosition({x, y});
            rect->SetSizeDelta({SEGMENT_BUTTON_WIDTH, SEGMENT_BUTTON_HEIGHT});
        }
        if (Engine::Transform* label = button->GetTransform()->Find("Label")) {
            if (auto* text = label->GetGameObject()->GetComponent<UI::Text>()) {
                text->SetText(entry.label);
            }
        }
        if (auto* clickable = button->GetComponent<UI::Button>()) {
            // The listener outlives aEntries, so it takes its own copies of the name and the
            // callback.
            const std::string name = entry.name;
            clickable->GetOnClick().AddListener([aOnClick, name] { aOnClick(name); });
        }
    }
}

void StandInViewMediator::OnSegment(const std::string& aName)
{
    PlayGenericButtonSound(false);
    const Segments segment = SegmentTables::EnumByName(aName);
    auto* data = Retrieve<DataProxy>();
    // The click sound has already played by now; a name that maps to no segment, or a missing
    // DataProxy, ends the click without a state change.
    if (segment == Segments::NONE || !data) {
        return;
    }
    // As the city's segment buttons will: the world map's segment, then its
    // carousel (the side-by-side parent has its children's).
    data->SetCurrentSegment(DataProxy::GetNameFromSegment(segment));
    // Sent after the segment is set, so whoever handles the new state finds the chosen segment in
    // DataProxy. QUADRUN goes to CITY_PARENT, the others to CITY_CAROUSEL.
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::HOME, segment == Segments::QUADRUN
                                                                              ? ApplicationSubState::CITY_PARENT
                                                                              : ApplicationSubState::CITY_CAROUSEL));
}

} // namespace Bikeloft
