#include "platform/input/UIInputBridge.h"

#include "platform/engine/Player.h"
#include "platform/input/GestureSystem.h"
#include "platform/input/InputState.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Raycaster.h"

#include <utility>

namespace Input {

namespace {

struct BridgeState {
    int hook = -1;
    glm::vec2 lastMouse{-1.0f, -1.0f};
};

BridgeState& B()
{
    static BridgeState state;
    return state;
}

constexpr std::pair<KeyCode, UI::KeyCode> EditingKeys[] = {
    {KeyCode::Backspace, UI::KeyCode::Backspace}, {KeyCode::Delete, UI::KeyCode::Delete},
    {KeyCode::Return, UI::KeyCode::Return},       {KeyCode::KeypadEnter, UI::KeyCode::KeypadEnter},
    {KeyCode::Escape, UI::KeyCode::Escape},       {KeyCode::Tab, UI::KeyCode::Tab},
    {KeyCode::LeftArrow, UI::KeyCode::LeftArrow}, {KeyCode::RightArrow, UI::KeyCode::RightArrow},
    {KeyCode::Home, UI::KeyCode::Home},           {KeyCode::End, UI::KeyCode::End},
};

std::vector<Engine::GameObject*> HitsAt(glm::vec2 aPoint)
{
    std::vector<Engine::GameObject*> hits;
    for (const auto& result : UI::Raycaster::RaycastAll(aPoint)) {
        if (Engine::GameObject* object = result.gameObject.Get()) {
            hits.push_back(object);
        }
    }
    return hits;
}

} // namespace

void UIInputBridge::Install()
{
    Uninstall();
    // After the input system's own hook (order 0).
    B().hook = Engine::Player::AddHook(Engine::Player::Phase::Input, [] { RunFrame(); }, 10);
    GestureSystem::Instance().SetHitTest(HitsAt);
}

void UIInputBridge::Uninstall()
{
    if (B().hook >= 0) {
        Engine::Player::RemoveHook(B().hook);
        B().hook = -1;
    }
    GestureSystem::Instance().SetHitTest(nullptr);
}

void UIInputBridge::RunFrame()
{
    UI::EventSystem* events = UI::EventSystem::GetCurrent();
    if (!events) {
        return;
    }
    const glm::vec2 mouse = InputState::GetMousePosition();
    if (mouse != B().lastMouse) {
        B().lastMouse = mouse;
        events->InjectPointer(-1, UI::EventSystem::PointerPhase::Move, mouse);
    }
    if (InputState::GetMouseButtonDown(0)) {
        events->InjectPointer(-1, UI::EventSystem::PointerPhase::Down, mouse);
    }
    if (InputState::GetMouseButtonUp(0)) {
        events->InjectPointer(-1, UI::EventSystem::PointerPhase::Up, mouse);
    }
    if (InputState::GetMouseScrollDelta() != 0.0f) {
        events->InjectScroll(mouse, {0.0f, InputState::GetMouseScrollDelta()});
    }
    for (const Touch& touch : InputState::GetTouches()) {
        if (touch.fromMouse) {
            continue;
        }
        switch (touch.phase) {
        case TouchPhase::Began:
            events->InjectPointer(touch.fingerId, UI::EventSystem::PointerPhase::Down, touch.position);
            break;
        case TouchPhase::Moved:
            events->InjectPointer(touch.fingerId, UI::EventSystem::PointerPhase::Move, touch.position);
            break;
        case TouchPhase::Ended:
            events->InjectPointer(touch.fingerId, UI::EventSystem::PointerPhase::Up, touch.position);
            break;
        case TouchPhase::Canceled:
            events->InjectPointer(touch.fingerId, UI::EventSystem::PointerPhase::Cancel, touch.position);
            break;
        case TouchPhase::Stationary:
            break;
        }
    }
    if (!InputState::GetInputString().empty()) {
        events->InjectText(InputState::GetInputString());
    }
    for (const auto& [ours, theirs] : EditingKeys) {
        if (InputState::GetKeyDown(ours)) {
            events->InjectKey(theirs);
        }
    }
}

} // namespace Input
