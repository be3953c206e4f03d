#include "src/worldmap/views/IconUIMediator.h"

#include "src/worldmap/components/CarouselUIComponent.h"
#include "src/worldmap/components/IconUIComponent.h"
#include "src/shell/worldmap/notes/CameraNote.h"
#include "src/shell/worldmap/notes/CarouselNote.h"
#include "src/shell/worldmap/notes/InfoNote.h"
#include "src/shell/worldmap/notes/SegmentButtonsUINote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace WorldMapView {

IconUIMediator::IconUIMediator() : Mvc::Mediator(NAME)
{}

IconUIComponent* IconUIMediator::GetViewComponent() const
{
    return _view.Get();
}

void IconUIMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(BikeloftNotes::APPLICATION_STATE_UPDATED, &IconUIMediator::OnApplicationStateUpdated)
        .On(Note::ENVIRONMENT_LOADED, [](const std::optional<std::string>&) {})
        .On(Note::UI_LOADED, [this](const std::string&) { OnUILoaded(); })
        .On(CameraNote::MOVE_TO, [](const Engine::Ref<Engine::GameObject>&) {})
        .On(SegmentButtonsUINote::SEGMENT_BUTTON_CLICKED, &IconUIMediator::OnSegmentButtonClicked)
        .On(CarouselNote::CAROUSEL_BUTTON_CLICKED, &IconUIMediator::OnCarouselButtonClicked)
        .On(InfoNote::ON_ENTER_CLICK, [] {});
}

void IconUIMediator::OnUILoaded()
{
    gameObject = {};
    _view = {};
    Engine::GameObject* root = Engine::GameObject::Find(OVERLAY_ROOT);
    Engine::Transform* found =
        root ? TransformFindRecursiveExtension::FindRecursive(root->GetTransform(), ICON) : nullptr;
    if (!found) {
        AppLogger::LogWarning("IconUIMediator: the overlay has no \"{0}\"", ICON);
        return;
    }
    gameObject = Engine::Ref<Engine::GameObject>(found->GetGameObject());
    auto* view = found->GetGameObject()->AddComponent<IconUIComponent>();
    _view = Engine::Ref<IconUIComponent>(view);
    view->Hide();
}

void IconUIMediator::OnApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState)
{
    if (!aState || aState->State != ApplicationState::HOME || aState->SubState == ApplicationSubState::CITY_INFO) {
        return;
    }
    if (IconUIComponent* view = _view.Get()) {
        view->Hide();
    }
}

void IconUIMediator::OnSegmentButtonClicked(const Engine::Ref<Engine::GameObject>& aButton)
{
    if (IconUIComponent* view = _view.Get()) {
        view->SetPosition(aButton.Get());
    }
}

void IconUIMediator::OnCarouselButtonClicked(const Engine::Ref<Engine::GameObject>& aCard)
{
    Engine::GameObject* icon = gameObject.Get();
    IconUIComponent* view = _view.Get();
    Engine::GameObject* card = aCard.Get();
    if (!icon || !view || !card) {
        return;
    }
    // The icon of an earlier tap goes.
    Engine::Transform* transform = icon->GetTransform();
    for (int i = transform->GetChildCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        child->SetActive(false);
        Engine::Destroy(child);
    }
    Engine::GameObject* copy = Engine::Instantiate(card, transform);
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    if (auto* copied = copy->GetComponent<CarouselUIComponent>()) {
        copied->SetAsIcon();
    }
    if (Engine::Transform* name = TransformFindRecursiveExtension::FindRecursive(copy->GetTransform(), "Text")) {
        name->GetGameObject()->SetActive(false);
    }
    view->Show(0);
    transform->SetPosition(card->GetTransform()->GetPosition());
    transform->SetLocalScale({1, 1, 1});
    view->MoveToInfoPosition();
}

} // namespace WorldMapView
