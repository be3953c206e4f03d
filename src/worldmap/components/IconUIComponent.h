#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Routine.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Engine {
class GameObject;
}

namespace WorldMapView {

// The copy of a tapped carousel card that flies to the info panel's icon
// place, shrinking to half its size.
class IconUIComponent : public Engine::ComponentT<IconUIComponent> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* PLACEHOLDER_PATH = "Info/Icon Position Placeholder";
    static constexpr float FLIGHT_TIME = 1.0f;
    static constexpr float ICON_SCALE = 0.5f;
    // Waited after a move before its callback.
    static constexpr float CALLBACK_WAIT = 0.25f;

    IconUIComponent() = default;
    // Copied by its property table (Instantiate).
    IconUIComponent(const IconUIComponent&) = delete;

    // The canvas's own scale, read when the icon starts.
    float scale = 0.0f;

    void Start() override;

    void Show(int aType);
    void Hide();
    void SetPosition(Engine::GameObject* aSegmentButton);
    void MoveToCarouselPosition() {}
    void MoveToInfoPosition();
    // Both step by the fixed step once per physics step: the flight lasts its
    // time in game time, whatever the frame rate.
    Engine::Routine DoMoveTo(glm::vec3 aTarget, float aTime, Callback aCallback);
    Engine::Routine DoScale(float aScale, float aTime, float aDelay);

    // Penner's quartic ease in and out, as a factor of 0 to 1.
    static double EaseInOut(double aTime, double aStart, double aChange, double aDuration);
    static float Factor(float aElapsed, float aTime);

private:
    void ReadScale();
};

} // namespace WorldMapView
