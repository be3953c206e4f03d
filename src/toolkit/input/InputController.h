#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/CopyMembers.h"
#include "platform/engine/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PanGestureRecognizer.h"
#include "platform/input/ScaleGestureRecognizer.h"
#include "platform/input/SwipeGestureRecognizer.h"
#include "platform/input/TapGestureRecognizer.h"
#include "src/toolkit/input/Delegate.h"
#include "src/toolkit/input/InputControllerTypes.h"
#include "src/toolkit/input/OrderedEventHandler.h"
#include "src/toolkit/input/UIKeyEventArgs.h"
#include "src/toolkit/input/UIResizeEventArgs.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

// The one way touch input reaches the views: it owns the tap, swipe, pan and
// pinch recognisers and forwards their Began, Executing and Ended updates to
// the subscribers in subscription order, and raises ordered events for
// screen resizes, typed characters and a set of observed keys. It lives on
// the main scene's object "Input Controller" and survives scene loads.
class InputController : public Engine::ComponentT<InputController> {
public:
    using SwipeDirection = InputControllerSwipeDirection;
    using GestureType = InputControllerGestureType;
    using Gesture = InputControllerGesture;
    using GestureRecognizerStateUpdatedDelegate = Delegate<Input::GestureRecognizer*>;
    using GestureCallbacks = MulticastDelegate<Input::GestureRecognizer*>;

    static constexpr const char* OBJECT_NAME = "Input Controller";

    InputController();
    // Copied by its property table (Instantiate): a copy starts with its own recognisers and no subscribers.
    InputController(const InputController&) = delete;
    ~InputController() override;

    // The controller of the main scene, or null (logged when it is missing).
    static InputController* Instance();

    bool TextfieldHasFocus = false;

    bool IsAltActive() const;
    bool IsControlActive() const;
    bool IsShiftActive() const;

    // Keys not yet observed are appended.
    void AddKey(const std::vector<Input::KeyCode>& aKeys);
    const std::vector<Input::KeyCode>& GetObservedKeys() const { return _ObservedKeys; }

    // Began, Executing or Ended.
    static bool IsValidGestureState(const Input::GestureRecognizer* aRecognizer);

    OrderedEventHandler<UIResizeEventArgs> Resize;
    OrderedEventHandler<UIKeyEventArgs> GetChar;
    OrderedEventHandler<UIKeyEventArgs> BeginKey;
    OrderedEventHandler<UIKeyEventArgs> EndKey;

    GestureCallbacks OnPan;
    GestureCallbacks OnScale;
    GestureCallbacks OnSwipe;
    GestureCallbacks OnTap;
    // The same gestures for the 3D scene (its cameras): only those that did
    // not start on a screen element, so a press on a panel, a list or a
    // button never turns, zooms or picks in the scene behind it.
    GestureCallbacks OnScenePan;
    GestureCallbacks OnSceneScale;
    GestureCallbacks OnSceneTap;

    Input::TapGestureRecognizer* GetTapGesture() const { return TapGesture.get(); }
    Input::SwipeGestureRecognizer* GetSwipeGesture() const { return SwipeGesture.get(); }
    Input::PanGestureRecognizer* GetPanGesture() const { return PanGesture.get(); }
    Input::ScaleGestureRecognizer* GetScaleGesture() const { return ScaleGesture.get(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Back to the state of a fresh process (tests).
    static void ResetStatics();

private:
    void CreateGestures();
    void RemoveGestures();
    void Forward(GestureCallbacks& aCallbacks, Input::GestureRecognizer& aRecognizer);
    void Forward(GestureCallbacks& aCallbacks, GestureCallbacks& aSceneCallbacks,
                 Input::GestureRecognizer& aRecognizer);

    static Engine::Ref<InputController> _Instance;
    static bool _IsActive;

    std::vector<Input::KeyCode> _ObservedKeys;
    std::vector<bool> _ActiveKeys;
    glm::vec2 _LastScreenSize{0.0f};

    std::unique_ptr<Input::PanGestureRecognizer> PanGesture;
    std::unique_ptr<Input::ScaleGestureRecognizer> ScaleGesture;
    std::unique_ptr<Input::SwipeGestureRecognizer> SwipeGesture;
    std::unique_ptr<Input::TapGestureRecognizer> TapGesture;

protected:
    // A copy keeps the focus flag and the keys it observes (none of them pressed).
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        Engine::CopyMembers(aOriginal, *this, &InputController::TextfieldHasFocus, &InputController::_ObservedKeys);
        _ActiveKeys.assign(_ObservedKeys.size(), false);
    }
};
