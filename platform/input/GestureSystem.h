#pragma once

#include "platform/input/GestureRecognizer.h"
#include "platform/input/Touch.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

namespace Input {

// The recognisers of the application, fed with the touches of every frame in
// the order they were added. A touch that begins on a screen element whose
// object (or a parent) carries a component of a denying type never reaches
// them. A touch that begins on any screen element is marked as over the UI
// for as long as it is down (`BeganOverUI`); a recogniser reports whether
// its gesture started so (`GestureRecognizer::StartedOverUI`), so input
// meant for the 3D scene can leave out what began on a panel.
class GestureSystem {
public:
    // Scene objects under a screen point, front to back (the UI's hit test).
    using HitTest = std::function<std::vector<Engine::GameObject*>(glm::vec2)>;
    using ComponentPredicate = std::function<bool(const Engine::Component*)>;

    // The system the input phase of the player loop drives.
    static GestureSystem& Instance();

    void AddGesture(GestureRecognizer* aGesture);
    void RemoveGesture(GestureRecognizer* aGesture);
    const std::vector<GestureRecognizer*>& GetGestures() const { return _gestures; }

    // Each type once, however often it is added.
    template <class T>
    void AddComponentTypeToDenyPassThrough()
    {
        _denying.try_emplace(std::type_index(typeid(T)), [](const Engine::Component* aComponent) {
            return dynamic_cast<const T*>(aComponent) != nullptr;
        });
    }
    void ClearComponentTypesToDenyPassThrough() { _denying.clear(); }

    void SetHitTest(HitTest aHitTest) { _hitTest = std::move(aHitTest); }
    // True when the front-most element at the point denies pass-through.
    bool IsPassThroughDenied(glm::vec2 aPoint) const;
    // True while finger aFinger is down after a touch that began on a
    // screen element (any the hit test finds).
    bool BeganOverUI(int aFinger) const { return _overUiFingers.count(aFinger) != 0; }

    // Pixels per unit (inch); 0, the default, follows the screen density.
    void SetPixelsPerUnit(float aPixels) { _pixelsPerUnit = aPixels; }
    float GetPixelsPerUnit() const;

    // One frame of touches at time aTime (seconds).
    void Process(const std::vector<Touch>& aTouches, float aTime);

    // Every recogniser back to its start, without reporting; all stay
    // registered (state changes of the application use it).
    void ResetGestures();

    // No recognisers, no denying types, no hit test, no held touches.
    void Reset();

private:
    bool Denies(const std::vector<Engine::GameObject*>& aHits) const;

    std::vector<GestureRecognizer*> _gestures;
    std::map<std::type_index, ComponentPredicate> _denying;
    HitTest _hitTest;
    std::unordered_set<int> _blockedFingers;
    std::unordered_set<int> _overUiFingers;
    float _pixelsPerUnit = 0.0f;
};

} // namespace Input
