#include "src/worldmap/views/MenuButtonsUIMediator.h"

#include "src/worldmap/components/MenuButtonUIComponent.h"
#include "src/shell/worldmap/notes/CameraNote.h"
#include "src/shell/worldmap/notes/MenuButtonsUINote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"

#include "platform/engine/GameObject.h"

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace WorldMapView {

MenuButtonsUIMediator::MenuButtonsUIMediator() : Mvc::Mediator(NAME)
{}

MenuButtonsUIMediator::~MenuButtonsUIMediator()
{
    if (MenuButtonUIComponent* button = backButton.Get()) {
        button->OnMenuButtonClick.RemoveListener(_clickListener);
    }
}

MenuButtonUIComponent* MenuButtonsUIMediator::GetBackButton() const
{
    return backButton.Get();
}

void MenuButtonsUIMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(BikeloftNotes::APPLICATION_STATE_UPDATED, &MenuButtonsUIMediator::OnApplicationStateUpdated)
        .On(Note::UI_LOADED, [this](const std::string&) { OnUILoaded(); })
        .On(CameraNote::MOVE_TO, [](const Engine::Ref<Engine::GameObject>&) {})
        .On(CameraNote::MOVE_TO_COMPLETE, [] {});
}

void MenuButtonsUIMediator::OnUILoaded()
{
    Engine::GameObject* object = Engine::GameObject::Find(BACK_BUTTON);
    if (!object) {
        return;
    }
    auto* button = object->AddComponent<MenuButtonUIComponent>();
    backButton = Engine::Ref<MenuButtonUIComponent>(button);
    _clickListener = button->OnMenuButtonClick.AddListener([this] { OnBackButtonClick(); });
    object->SetActive(false);
}

void MenuButtonsUIMediator::OnApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState)
{
    if (!aState) {
        return;
    }
    if (aState->SubState == ApplicationSubState::CITY_CAROUSEL || aState->SubState == ApplicationSubState::CITY_INFO) {
        active = true;
        return;
    }
    if (active) {
        active = false;
        if (MenuButtonUIComponent* button = backButton.Get()) {
            button->Close();
        }
    }
}

void MenuButtonsUIMediator::OnBackButtonClick()
{
    if (MenuButtonUIComponent* button = backButton.Get()) {
        button->Close();
    }
    SendNotification(MenuButtonsUINote::BACK_BUTTON_CLICKED);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::CITY_OVERVIEW));
}

} // namespace WorldMapView
