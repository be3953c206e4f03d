#include "src/worldmap/views/SegmentButtonsUIMediator.h"

#include "src/worldmap/DataProxy.h"
#include "src/worldmap/components/SegmentButtonComponent.h"
#include "src/worldmap/components/SegmentButtonsUIComponent.h"
#include "src/shell/worldmap/notes/CameraNote.h"
#include "src/shell/worldmap/notes/SegmentButtonsUINote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"

#include <algorithm>

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace WorldMapView {

namespace {

constexpr float kShowStep = 0.1f;
constexpr float kHideStep = 0.05f;
constexpr float kEnterWait = 0.08f;
constexpr const char* kNotShown = "Segment: {0} not available so not showing segment button";

bool WhiteCounter(Segments aSegment)
{
    return aSegment == Segments::STREETAX || aSegment == Segments::CIRCUITA || aSegment == Segments::RALLYRIG;
}

} // namespace

SegmentButtonsUIMediator::SegmentButtonsUIMediator() : Mvc::Mediator(NAME)
{}

SegmentButtonsUIMediator::~SegmentButtonsUIMediator()
{
    Unsubscribe();
    // Routines on the container would outlive the mediator they call back.
    if (SegmentButtonsUIComponent* view = _view.Get()) {
        view->StopAllCoroutines();
    }
}

void SegmentButtonsUIMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(BikeloftNotes::APPLICATION_STATE_UPDATED, &SegmentButtonsUIMediator::OnApplicationStateUpdated)
        .On(BikeloftNotes::MENU_STATE_UPDATED, &SegmentButtonsUIMediator::HandleMenuStateChanged)
        .On(BikeloftNotes::API_CONFIGS_UPDATED, [this] { UpdateConfigurationCounters(); })
        .On(BikeloftNotes::AVAILABLE_SEGMENTS_CHANGED, &SegmentButtonsUIMediator::OnAvailableSegmentsChanged)
        .On(BikeloftNotes::INSTORE_TIMEOUT_TRIGGERED, [] {})
        .On(Note::UI_LOADED, [this] { OnUILoaded(); })
        .On(CameraNote::MOVE_TO, [] {});
}

std::vector<SegmentButtonComponent*> SegmentButtonsUIMediator::GetButtons() const
{
    std::vector<SegmentButtonComponent*> live;
    for (const Engine::Ref<SegmentButtonComponent>& button : buttons) {
        if (button) {
            live.push_back(button.Get());
        }
    }
    return live;
}

void SegmentButtonsUIMediator::Unsubscribe()
{
    for (std::size_t i = 0; i < buttons.size() && i < _clickListeners.size(); ++i) {
        if (SegmentButtonComponent* button = buttons[i].Get()) {
            button->OnButtonClick.RemoveListener(_clickListeners[i]);
        }
    }
    _clickListeners.clear();
}

void SegmentButtonsUIMediator::OnUILoaded()
{
    Unsubscribe();
    CancelPendingShow();
    buttons.clear();
    showing = false;
    showingChildren = false;
    Engine::GameObject* container = Engine::GameObject::Find(CONTAINER);
    gameObject = Engine::Ref<Engine::GameObject>(container);
    if (!container) {
        AppLogger::LogWarning("SegmentButtonsUIMediator: the overlay has no \"{0}\"", CONTAINER);
        _view = {};
        return;
    }
    auto* view = container->GetComponent<SegmentButtonsUIComponent>();
    _view = Engine::Ref<SegmentButtonsUIComponent>(view ? view : container->AddComponent<SegmentButtonsUIComponent>());
    Engine::Transform* transform = container->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        auto* button = transform->GetChild(i)->GetGameObject()->GetComponent<SegmentButtonComponent>();
        if (!button) {
            AppLogger::LogWarning("SegmentButtonsUIMediator: \"{0}\" is no segment button",
                                  transform->GetChild(i)->GetGameObject()->GetName());
            continue;
        }
        _clickListeners.push_back(button->OnButtonClick.AddListener(
            [this](SegmentButtonComponent* aButton) { OnSegmentButtonClick(aButton); }));
        buttons.emplace_back(button);
    }
    container->SetActive(false);
}

void SegmentButtonsUIMediator::CancelPendingShow()
{
    if (SegmentButtonsUIComponent* view = _view.Get(); view && _pendingShow.IsRunning()) {
        view->StopCoroutine(_pendingShow);
    }
    _pendingShow = {};
}

Segments SegmentButtonsUIMediator::CurrentSegment() const
{
    const auto* data = Retrieve<DataProxy>();
    return data ? data->GetCurrentSegment() : Segments::NONE;
}

void SegmentButtonsUIMediator::OnApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState)
{
    if (!aState) {
        return;
    }
    // Whatever comes next, a show still waiting belongs to the sub-state left.
    CancelPendingShow();
    const bool home = aState->State == ApplicationState::HOME;
    const std::string& subState = aState->SubState;
    if (home && subState == ApplicationSubState::CITY_PARENT) {
        if (gameObject) {
            gameObject->SetActive(true);
            active = true;
            ShowChildSegmentButtons(CurrentSegment());
        }
        return;
    }
    if (home && (subState == ApplicationSubState::CITY_OVERVIEW || subState == ApplicationSubState::CITY_READY)) {
        if (showingChildren) {
            HideSegmentButtons();
        }
        if (gameObject && _view) {
            gameObject->SetActive(true);
            active = true;
            _pendingShow = _view->StartCoroutine(ShowAfterWait());
        }
        return;
    }
    if (active) {
        active = false;
        HideSegmentButtons();
    }
}

Engine::Routine SegmentButtonsUIMediator::ShowAfterWait()
{
    co_await Engine::WaitForSeconds{SHOW_WAIT};
    ShowSegmentButtons();
}

void SegmentButtonsUIMediator::HandleMenuStateChanged(MenuState aState)
{
    if (!active) {
        return;
    }
    if (aState != MenuState::Close) {
        HideSegmentButtons();
        return;
    }
    const auto* states = Retrieve<Bikeloft::ApplicationStateProxy>();
    const std::shared_ptr<AppStateVO> current = states ? states->GetState() : nullptr;
    if (current && current->SubState == ApplicationSubState::CITY_PARENT) {
        ShowChildSegmentButtons(CurrentSegment());
    } else {
        ShowSegmentButtons();
    }
}

std::string SegmentButtonsUIMediator::TitleOf(Segments aSegment) const
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetSegmentByEnum(aSegment) : nullptr;
    const std::string key = segment ? segment->CityMapTitle : std::string();
    const auto* localization = Retrieve<LocalizationProxy>();
    return localization ? localization->GetText(key, key) : key;
}

void SegmentButtonsUIMediator::ShowSegmentButtons()
{
    if (showing) {
        return;
    }
    showing = true;
    showingChildren = false;
    UpdateConfigurationCounters();
    const auto* data = Retrieve<DataProxy>();
    const auto* catalogue = Retrieve<ProductDataProxy>();
    float delay = kShowStep;
    for (SegmentButtonComponent* button : GetButtons()) {
        const Segments segment = DataProxy::GetSegmentFromName(button->GetGameObject()->GetName());
        if (!data || !data->IsSegmentAvailable(segment) || (catalogue && catalogue->IsSegmentChild(segment))) {
            AppLogger::Log(kNotShown, SegmentTables::EnumName(segment));
            continue;
        }
        button->SetLabel(TitleOf(segment));
        button->Show(delay);
        delay += kShowStep;
    }
}

void SegmentButtonsUIMediator::ShowChildSegmentButtons(Segments aParent)
{
    if (showingChildren) {
        return;
    }
    showing = false;
    showingChildren = true;
    const auto* data = Retrieve<DataProxy>();
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const ProductDataProxy::SegmentList children =
        catalogue ? catalogue->GetSegmentChildren(aParent) : ProductDataProxy::SegmentList{};
    float delay = kShowStep;
    for (SegmentButtonComponent* button : GetButtons()) {
        const Segments segment = DataProxy::GetSegmentFromName(button->GetGameObject()->GetName());
        const bool child = std::any_of(children.begin(), children.end(), [segment](const auto& aChild) {
            return aChild && aChild->SegmentID == segment;
        });
        if (!child || !data || !data->IsSegmentAvailable(segment)) {
            AppLogger::Log(kNotShown, SegmentTables::EnumName(segment));
            continue;
        }
        button->SetLabel(TitleOf(segment));
        button->Show(delay);
        delay += kShowStep;
    }
}

void SegmentButtonsUIMediator::HideSegmentButtons()
{
    CancelPendingShow();
    float delay = 0.0f;
    for (SegmentButtonComponent* button : GetButtons()) {
        button->Hide(delay);
        delay += kHideStep;
    }
    showing = false;
    showingChildren = false;
}

void SegmentButtonsUIMediator::UpdateConfigurationCounters()
{
    if (!showing || buttons.empty()) {
        return;
    }
    auto* profile = Retrieve<UserProfileProxy>();
    const auto count = [profile](Segments aSegment) {
        return profile ? profile->GetStoredConfigurationCount(aSegment) : 0;
    };
    for (SegmentButtonComponent* button : GetButtons()) {
        const Segments segment = DataProxy::GetSegmentFromName(button->GetGameObject()->GetName());
        // The side-by-side parent holds no bikes of its own: it counts its children's.
        const int amount = segment == Segments::QUADRUN
                               ? count(Segments::DUNERIG) + count(Segments::WORKRIG) + count(Segments::RALLYRIG)
                               : count(segment);
        button->UpdateConfigurationCount(amount, WhiteCounter(segment));
    }
}

void SegmentButtonsUIMediator::OnAvailableSegmentsChanged()
{
    if (!active) {
        return;
    }
    const auto* data = Retrieve<DataProxy>();
    float delay = 0.0f;
    for (SegmentButtonComponent* button : GetButtons()) {
        const Segments segment = DataProxy::GetSegmentFromName(button->GetGameObject()->GetName());
        const bool available = data && data->IsSegmentAvailable(segment);
        if (button->open && !available) {
            button->Hide(delay);
            delay += kShowStep;
        }
        if (available && !button->open) {
            button->SetLabel(TitleOf(segment));
            button->Show(delay);
            delay += kShowStep;
        }
    }
}

void SegmentButtonsUIMediator::OnSegmentButtonClick(SegmentButtonComponent* aButton)
{
    if (!aButton) {
        return;
    }
    auto* data = Retrieve<DataProxy>();
    if (data) {
        data->SetCurrentBikeCarouselID(0);
        data->SetCurrentSegmentBikeCode("");
    }
    HideSegmentButtons();
    const std::string name = aButton->GetGameObject()->GetName();
    const Segments segment = DataProxy::GetSegmentFromName(name);
    const auto* catalogue = Retrieve<ProductDataProxy>();
    if (catalogue && catalogue->IsSegmentParent(segment)) {
        if (data) {
            data->SetCurrentSegment(name);
        }
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::CITY_PARENT));
        SendNotification(SegmentButtonsUINote::SEGMENT_BUTTON_CLICKED,
                         Engine::Ref<Engine::GameObject>(aButton->GetGameObject()));
    } else if (SegmentButtonsUIComponent* view = _view.Get()) {
        view->StartCoroutine(EnterAfterWait(name));
    }
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>("CONFIGURATOR_GENERIC", false, "", "Music", -1.0f));
    TrackerUtil::TrackEvent(TrackerUtil::CAT_CITY, TrackerUtil::ACTION_BUTTON, name);
}

Engine::Routine SegmentButtonsUIMediator::EnterAfterWait(std::string aName)
{
    co_await Engine::WaitForSeconds{kEnterWait};
    if (auto* data = Retrieve<DataProxy>()) {
        data->SetCurrentSegment(aName);
    }
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::CITY_CAROUSEL));
    Engine::GameObject* button = nullptr;
    if (Engine::GameObject* container = gameObject.Get()) {
        if (Engine::Transform* found = container->GetTransform()->Find(aName)) {
            button = found->GetGameObject();
        }
    }
    SendNotification(SegmentButtonsUINote::SEGMENT_BUTTON_CLICKED, Engine::Ref<Engine::GameObject>(button));
}

} // namespace WorldMapView
