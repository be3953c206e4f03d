#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Mediator.h"

#include <optional>
#include <string>

class GoogleAuthComponent;
class InputController;
namespace Input {
class GestureRecognizer;
}

namespace WorldMapView {

class PlayerComponent;

// Makes the world map's "Player" and the social-login receiver "Google",
// and while the city is the loaded environment forwards the input
// controller's gestures as "onPan", "onScale", "onSwipe" and (for taps)
// "onPinch".
class PlayerMediator : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "PlayerMediator";
    static constexpr const char* PLAYER_NAME = "Player";
    static constexpr const char* GOOGLE_NAME = "Google";

    PlayerMediator();
    ~PlayerMediator() override;

    void OnRegister() override;

    PlayerComponent* GetPlayer() const;

    void OnPanHandler(Input::GestureRecognizer* aGesture);
    void OnScaleHandler(Input::GestureRecognizer* aGesture);
    void OnSwipeHandler(Input::GestureRecognizer* aGesture);
    void OnTapHandler(Input::GestureRecognizer* aGesture);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnEnvironmentLoaded(const std::optional<std::string>& aPath);
    void RegisterInputEvents();
    void UnregisterInputEvents();

    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Ref<Engine::GameObject> google;
    Engine::Ref<GoogleAuthComponent> googleAuthComponent;
    // The controller subscribed to, for taking the handlers off again.
    Engine::Ref<InputController> _controller;
};

} // namespace WorldMapView
