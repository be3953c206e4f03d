#include "src/worldmap/views/PlayerMediator.h"

#include "src/worldmap/commands/LoadEnvironmentCommand.h"
#include "src/worldmap/components/PlayerComponent.h"
#include "src/shell/worldmap/notes/GestureNote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/toolkit/input/GoogleAuthComponent.h"
#include "src/toolkit/input/InputController.h"

#include "platform/engine/Object.h"
#include "platform/input/GestureRecognizer.h"

namespace WorldMapView {

namespace {

using Listener = Delegate<Input::GestureRecognizer*>;

} // namespace

PlayerMediator::PlayerMediator() : Mvc::Mediator(NAME)
{}

PlayerMediator::~PlayerMediator()
{
    UnregisterInputEvents();
}

void PlayerMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(Note::ENVIRONMENT_LOADED, &PlayerMediator::OnEnvironmentLoaded);
}

void PlayerMediator::OnRegister()
{
    Mvc::Mediator::OnRegister();
    const Engine::Scene main = LoadEnvironmentCommand::MainScene();
    Engine::GameObject* player = Engine::GameObject::Create(PLAYER_NAME, main);
    player->AddComponent<PlayerComponent>();
    gameObject = Engine::Ref<Engine::GameObject>(player);
    Engine::GameObject* receiver = Engine::GameObject::Create(GOOGLE_NAME, main);
    google = Engine::Ref<Engine::GameObject>(receiver);
    googleAuthComponent = Engine::Ref<GoogleAuthComponent>(receiver->AddComponent<GoogleAuthComponent>());
}

PlayerComponent* PlayerMediator::GetPlayer() const
{
    return gameObject ? gameObject->GetComponent<PlayerComponent>() : nullptr;
}

void PlayerMediator::OnEnvironmentLoaded(const std::optional<std::string>& aPath)
{
    if (aPath) {
        if (PlayerComponent* player = GetPlayer()) {
            player->Reset();
        }
        UnregisterInputEvents();
        return;
    }
    if (PlayerComponent* player = GetPlayer()) {
        player->Reset();
    }
    RegisterInputEvents();
    SendNotification(Note::HIDE_BLACKOUT);
}

void PlayerMediator::RegisterInputEvents()
{
    // Without a controller the city simply hears no gestures.
    InputController* controller = Engine::GameObject::FindObjectOfType<InputController>();
    if (!controller) {
        return;
    }
    _controller = Engine::Ref<InputController>(controller);
    // Not checked against an earlier subscription: a second city load
    // without a showroom between sends every gesture twice.
    controller->OnPan.Add(Listener::Bind(this, &PlayerMediator::OnPanHandler));
    controller->OnScale.Add(Listener::Bind(this, &PlayerMediator::OnScaleHandler));
    controller->OnSwipe.Add(Listener::Bind(this, &PlayerMediator::OnSwipeHandler));
    controller->OnTap.Add(Listener::Bind(this, &PlayerMediator::OnTapHandler));
}

void PlayerMediator::UnregisterInputEvents()
{
    InputController* controller = _controller.Get();
    if (!controller) {
        return;
    }
    controller->OnPan.Remove(Listener::Bind(this, &PlayerMediator::OnPanHandler));
    controller->OnScale.Remove(Listener::Bind(this, &PlayerMediator::OnScaleHandler));
    controller->OnSwipe.Remove(Listener::Bind(this, &PlayerMediator::OnSwipeHandler));
    controller->OnTap.Remove(Listener::Bind(this, &PlayerMediator::OnTapHandler));
}

void PlayerMediator::OnPanHandler(Input::GestureRecognizer* aGesture)
{
    SendNotification(GestureNote::ON_PAN, aGesture);
}

void PlayerMediator::OnScaleHandler(Input::GestureRecognizer* aGesture)
{
    SendNotification(GestureNote::ON_SCALE, aGesture);
}

void PlayerMediator::OnSwipeHandler(Input::GestureRecognizer* aGesture)
{
    SendNotification(GestureNote::ON_SWIPE, aGesture);
}

void PlayerMediator::OnTapHandler(Input::GestureRecognizer* aGesture)
{
    // The gesture table has no name for taps.
    SendNotification(GestureNote::ON_PINCH, aGesture);
}

} // namespace WorldMapView
