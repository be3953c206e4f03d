/*
 * Keeps the city title in step with the application state and the camera flights. Once the UI is
 * loaded, the mediator finds the title object, attaches its component and keeps refs to both.
 * State updates then choose the texts, colours and width from the current segment. A camera
 * departure switches the object off, and the arrival calls Show, provided a city sub-state has
 * been seen by then. Until the UI is loaded there is neither component nor data proxy, so updates
 * can only set the active flag.
 */
#include "src/worldmap/views/TitleUIMediator.h"

#include "src/worldmap/DataProxy.h"
#include "src/worldmap/components/TitleUIComponent.h"
#include "src/shell/worldmap/notes/CameraNote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/catalogue/LocalizationProxy.h"

#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/UnicodeText.h"
#include "platform/ui/RectTransform.h"

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace WorldMapView {

namespace {

constexpr int kStrapLineSize = 30;
constexpr int kNameSize = 48;
// Negative because it is an offset from the right anchor: the title ends 400 units short of it.
constexpr float kTitledRightEdge = -400.0f;

} // namespace

TitleUIMediator::TitleUIMediator() : Bikeloft::BaseViewMediator(NAME)
{}

TitleUIComponent* TitleUIMediator::GetViewComponent() const
{
    return viewComponent.Get();
}

void TitleUIMediator::RegisterHandlers(Handlers& aHandlers)
{
    Bikeloft::BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(Note::UI_LOADED, [this](const std::string&) { OnUILoaded(); })
        .On(CameraNote::MOVE_TO, [this](const Engine::Ref<Engine::GameObject>&) { OnCameraMoveTo(); })
        .On(CameraNote::MOVE_TO_COMPLETE, &TitleUIMediator::OnCameraMoveToComplete);
}

void TitleUIMediator::OnUILoaded()
{
    // Fetched here and not in the constructor, so a null proxy also means that the UI is not
    // loaded yet.
    dataProxy = Retrieve<DataProxy>();
    Engine::GameObject* title = Engine::GameObject::Find(TITLE_PATH);
    if (!title) {
        AppLogger::LogWarning("TitleUIMediator: the overlay has no \"{0}\"", TITLE_PATH);
        // Both refs are dropped together, so the other handlers skip their work instead of using a
        // title from an earlier load.
        gameObject = {};
        viewComponent = {};
        return;
    }
    gameObject = Engine::Ref<Engine::GameObject>(title);
    viewComponent = Engine::Ref<TitleUIComponent>(title->AddComponent<TitleUIComponent>());
}

void TitleUIMediator::OnCameraMoveTo()
{
    if (gameObject) {
        gameObject->SetActive(false);
    }
}

void TitleUIMediator::OnCameraMoveToComplete()
{
    // The active flag is never cleared here, so after the first city sub-state each arrival shows
    // the title.
    if (active && viewComponent) {
        viewComponent->Show();
    }
}

void TitleUIMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    Bikeloft::BaseViewMediator::HandleApplicationStateUpdated(aState);
    if (!aState) {
        return;
    }
    TitleUIComponent* title = viewComponent.Get();
    if (aState->State == ApplicationState::HOME && title && gameObject->IsActiveInHierarchy()) {
        title->Hide();
    }
    const std::string& subState = aState->SubState;
    const bool overview = subState == ApplicationSubState::CITY_OVERVIEW;
    const bool carousel =
        subState == ApplicationSubState::CITY_PARENT || subState == ApplicationSubState::CITY_CAROUSEL;
    const bool info = subState == ApplicationSubState::CITY_INFO;
    if (aState->State != ApplicationState::HOME || (!overview && !carousel && !info)) {
        return;
    }
    // Set before the null checks, so a state that comes before the UI still lets a later arrival
    // show the title.
    active = true;
    if (!title || !dataProxy) {
        return;
    }
    // Only the right edge moves, to -400 for the parent and carousel sub-states and back to 0 for
    // overview and info; the top offset is read back and kept.
    if (auto* rect = dynamic_cast<UI::RectTransform*>(gameObject->GetTransform())) {
        rect->SetOffsetMax({carousel ? kTitledRightEdge : 0.0f, rect->GetOffsetMax().y});
    }
    const std::shared_ptr<UI::Font> ubuntu = dataProxy->GetFont("Ubuntu");
    const std::shared_ptr<UI::Font> play = dataProxy->GetFont("Play");
    const Render::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    // The overview belongs to no segment, so both lines are blanked before any segment lookup.
    if (overview) {
        title->SetText("", white, 0, ubuntu, kStrapLineSize, "", Render::Color(0.0f, 0.0f, 0.0f, 0.0f), 0, nullptr, 0);
        return;
    }
    const Segments segment = dataProxy->GetCurrentSegment();
    // An enumeration name of VINTARO gives the key STRAPLINE_VINTARO.
    const std::string key = std::string(STRAPLINE_KEY) + SegmentTables::EnumName(segment);
    const std::string strapLine = TextFor(key);
    title->SetText(UnicodeText::ToUpper(strapLine), dataProxy->GetCurrentSegmentColour(0), 0, play, kStrapLineSize,
                   UnicodeText::ToUpper(dataProxy->GetSegmentName(segment)), white, 0, play, kNameSize);
}

} // namespace WorldMapView
