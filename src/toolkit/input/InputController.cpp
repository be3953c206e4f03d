/*
 * Turns recogniser updates and per-frame polling into callbacks. Awake builds four recognisers and
 * registers them with the shared gesture system; their updates come back through Forward, which
 * filters them by state and by where the touch began. Update works separately, raising resize,
 * then typed characters, then key events. Other code gets the controller from Instance, which
 * depends on a static flag that Awake sets and OnDisable clears. The recognisers are registered as
 * raw pointers, so they must be removed before they are freed.
 */
#include "src/toolkit/input/InputController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/input/GestureSystem.h"
#include "platform/input/InputState.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/toolkit/input/InputBlocker.h"

#include <algorithm>

using Input::KeyCode;

Engine::Ref<InputController> InputController::_Instance;
bool InputController::_IsActive = true;

namespace {

std::vector<KeyCode> InitialKeys()
{
    return {KeyCode::LeftShift,    KeyCode::LeftAlt,    KeyCode::LeftControl,  KeyCode::RightShift,  KeyCode::RightAlt,
            KeyCode::RightControl, KeyCode::RightArrow, KeyCode::LeftArrow,    KeyCode::UpArrow,     KeyCode::DownArrow,
            KeyCode::PageUp,       KeyCode::PageDown,   KeyCode::RightCommand, KeyCode::LeftCommand, KeyCode::Delete};
}

glm::vec2 ScreenSize()
{
    return {static_cast<float>(Engine::Screen::GetWidth()), static_cast<float>(Engine::Screen::GetHeight())};
}

} // namespace

// _ActiveKeys takes its length from _ObservedKeys, so _ObservedKeys must stay declared first in
// the class. Recording the current screen size here keeps the first Update from raising a resize
// for an unchanged screen.
InputController::InputController()
    : _ObservedKeys(InitialKeys()), _ActiveKeys(_ObservedKeys.size(), false), _LastScreenSize(ScreenSize())
{}

// The body runs before the unique_ptr members are destroyed, so the recognisers still exist while
// they are being removed.
InputController::~InputController()
{
    RemoveGestures();
}

InputController* InputController::Instance()
{
    // Checked before the cache and the search, so a disabled controller yields null without an
    // error in the log.
    if (!_IsActive) {
        return nullptr;
    }
    if (InputController* cached = _Instance.Get()) {
        return cached;
    }
    Engine::GameObject* object = Engine::GameObject::Find(OBJECT_NAME);
    if (!object) {
        AppLogger::LogError("InputController is missing in the main scene");
        return nullptr;
    }
    InputController* controller = object->GetComponent<InputController>();
    if (!controller) {
        AppLogger::LogError("The InputController component is missing in the InputController object");
        return nullptr;
    }
    // Stored only after a successful lookup, so a failed one is tried again on the next call.
    _Instance = Engine::Ref<InputController>(controller);
    return controller;
}

bool InputController::IsAltActive() const
{
    return Input::InputState::GetKey(KeyCode::LeftAlt) || Input::InputState::GetKey(KeyCode::RightAlt);
}

bool InputController::IsControlActive() const
{
    return Input::InputState::GetKey(KeyCode::LeftControl) || Input::InputState::GetKey(KeyCode::RightControl);
}

bool InputController::IsShiftActive() const
{
    return Input::InputState::GetKey(KeyCode::LeftShift) || Input::InputState::GetKey(KeyCode::RightShift);
}

void InputController::AddKey(const std::vector<KeyCode>& aKeys)
{
    for (KeyCode key : aKeys) {
        // The search covers keys appended earlier in this same call, so duplicates within aKeys
        // are dropped too. Both vectors grow together because Update pairs them by index.
        if (std::find(_ObservedKeys.begin(), _ObservedKeys.end(), key) == _ObservedKeys.end()) {
            _ObservedKeys.push_back(key);
            _ActiveKeys.push_back(false);
        }
    }
}

bool InputController::IsValidGestureState(const Input::GestureRecognizer* aRecognizer)
{
    if (!aRecognizer) {
        return false;
    }
    const auto state = aRecognizer->GetState();
    return state == Input::GestureRecognizerState::Began || state == Input::GestureRecognizerState::Executing ||
           state == Input::GestureRecognizerState::Ended;
}

void InputController::Awake()
{
    Engine::DontDestroyOnLoad(GetGameObject());
    _IsActive = true;
    CreateGestures();
}

void InputController::CreateGestures()
{
    auto& system = Input::GestureSystem::Instance();
    system.AddComponentTypeToDenyPassThrough<InputBlocker>();

    TapGesture = std::make_unique<Input::TapGestureRecognizer>();
    TapGesture->SetMaximumNumberOfTouchesToTrack(1);
    TapGesture->SendBeginState = true;
    TapGesture->StateUpdated = [this](Input::GestureRecognizer& aGesture) { Forward(OnTap, OnSceneTap, aGesture); };
    system.AddGesture(TapGesture.get());

    SwipeGesture = std::make_unique<Input::SwipeGestureRecognizer>();
    SwipeGesture->SetMaximumNumberOfTouchesToTrack(1);
    SwipeGesture->Direction = Input::SwipeGestureRecognizerDirection::Any;
    SwipeGesture->MinimumDistanceUnits = 1.0f;
    SwipeGesture->StateUpdated = [this](Input::GestureRecognizer& aGesture) { Forward(OnSwipe, aGesture); };
    system.AddGesture(SwipeGesture.get());

    PanGesture = std::make_unique<Input::PanGestureRecognizer>();
    PanGesture->SetMaximumNumberOfTouchesToTrack(1);
    PanGesture->ThresholdUnits = 0.0f;
    PanGesture->StateUpdated = [this](Input::GestureRecognizer& aGesture) { Forward(OnPan, OnScenePan, aGesture); };
    system.AddGesture(PanGesture.get());

    ScaleGesture = std::make_unique<Input::ScaleGestureRecognizer>();
    ScaleGesture->SetMinimumNumberOfTouchesToTrack(2);
    ScaleGesture->ThresholdUnits = 0.0f;
    ScaleGesture->StateUpdated = [this](Input::GestureRecognizer& aGesture) {
        Forward(OnScale, OnSceneScale, aGesture);
    };
    system.AddGesture(ScaleGesture.get());

    // These rules take pointers to the other recognisers, so they come after all four have been
    // created. Pinch and pan exclude each other, while a tap may run alongside the other three and
    // a swipe alongside a pan.
    ScaleGesture->DisallowSimultaneousExecution(PanGesture.get());
    TapGesture->AllowSimultaneousExecution(SwipeGesture.get());
    TapGesture->AllowSimultaneousExecution(PanGesture.get());
    TapGesture->AllowSimultaneousExecution(ScaleGesture.get());
    SwipeGesture->AllowSimultaneousExecution(PanGesture.get());
}

void InputController::RemoveGestures()
{
    auto& system = Input::GestureSystem::Instance();
    for (Input::GestureRecognizer* gesture : {static_cast<Input::GestureRecognizer*>(TapGesture.get()),
                                              static_cast<Input::GestureRecognizer*>(SwipeGesture.get()),
                                              static_cast<Input::GestureRecognizer*>(PanGesture.get()),
                                              static_cast<Input::GestureRecognizer*>(ScaleGesture.get())}) {
        // The pointers are null when Awake never ran, for example on a controller that was built
        // and destroyed without being started.
        if (gesture) {
            system.RemoveGesture(gesture);
        }
    }
}

void InputController::Forward(GestureCallbacks& aCallbacks, Input::GestureRecognizer& aRecognizer)
{
    // Invoke copies its listener list, so the empty check also spares that copy when nobody has
    // subscribed.
    if (aCallbacks.IsEmpty() || !IsValidGestureState(&aRecognizer)) {
        return;
    }
    aCallbacks.Invoke(&aRecognizer);
}

void InputController::Forward(GestureCallbacks& aCallbacks, GestureCallbacks& aSceneCallbacks,
                              Input::GestureRecognizer& aRecognizer)
{
    // General subscribers hear the gesture wherever it began, and before the scene subscribers do.
    // The second call checks the state again, so it sees the recogniser as the first group left
    // it.
    Forward(aCallbacks, aRecognizer);
    if (!aRecognizer.StartedOverUI()) {
        Forward(aSceneCallbacks, aRecognizer);
    }
}

void InputController::OnDisable()
{
    _IsActive = false;
}

void InputController::OnDestroy()
{
    RemoveGestures();
    // Destroying some other instance, such as a copy, must not drop the cached reference to this
    // one's sibling.
    if (_Instance.Get() == this) {
        _Instance = Engine::Ref<InputController>();
    }
}

void InputController::Update()
{
    const glm::vec2 size = ScreenSize();
    const glm::vec2 change = size - _LastScreenSize;
    // Sizes are whole pixels, so the smallest real change gives a squared length of 1: going from
    // 1920 x 1080 to 1920 x 1079 raises Resize.
    if (change.x * change.x + change.y * change.y >= 1e-10f) {
        UIResizeEventArgs arguments(size);
        Resize.Invoke(this, arguments);
        _LastScreenSize = size;
    }

    for (char32_t character : Input::InputState::GetInputCharacters()) {
        // The character code itself is carried as the key value, so a typed "a" arrives as 97.
        UIKeyEventArgs arguments(static_cast<KeyCode>(character));
        GetChar.Invoke(this, arguments);
    }

    for (std::size_t i = 0; i < _ObservedKeys.size(); ++i) {
        // The key is copied and the loop goes by index because a handler may call AddKey, which
        // can reallocate both vectors. Keys added that way are still reached in this pass.
        const KeyCode key = _ObservedKeys[i];
        if (Input::InputState::GetKeyDown(key)) {
            // A key still marked as pressed had no release handled, as when press and release fall
            // in one frame and only this branch runs. Ending it first keeps BeginKey and EndKey
            // paired.
            if (_ActiveKeys[i]) {
                UIKeyEventArgs ended(key);
                EndKey.Invoke(this, ended);
            }
            UIKeyEventArgs began(key);
            BeginKey.Invoke(this, began);
            _ActiveKeys[i] = true;
        } else if (_ActiveKeys[i] && Input::InputState::GetKeyUp(key)) {
            UIKeyEventArgs ended(key);
            EndKey.Invoke(this, ended);
            _ActiveKeys[i] = false;
        }
    }
}

void InputController::ResetStatics()
{
    // Only the static state is reset; an existing controller keeps its recognisers and subscribers
    // and can be found again by Instance.
    _Instance = Engine::Ref<InputController>();
    _IsActive = true;
}
