#include "platform/ui/UISystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/input/GestureSystem.h"
#include "platform/input/InputState.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/UIRenderer.h"

#include <memory>
#include <vector>

namespace UI {

namespace {

// A hook holds its token; once the player or the renderer dropped the hook
// (a reset), the token is gone and the stale id is never removed, since
// ids start again after a reset and may name someone else's hook by then.
struct Token {};

struct Registration {
    int id = 0;
    std::weak_ptr<Token> token;
    bool IsLive() const { return id != 0 && !token.expired(); }
};

struct Hooks {
    Registration input;
    Registration layout;
    Registration overlay;
    bool inputEnabled = true;
};

Hooks& State()
{
    static Hooks hooks;
    return hooks;
}

// After the input layer's own hook, which builds the frame's state.
constexpr int kInputOrder = 100;

void InjectKeys(EventSystem& aSystem)
{
    static const std::pair<Input::KeyCode, KeyCode> keys[] = {
        {Input::KeyCode::Backspace, KeyCode::Backspace}, {Input::KeyCode::Delete, KeyCode::Delete},
        {Input::KeyCode::Return, KeyCode::Return},       {Input::KeyCode::KeypadEnter, KeyCode::KeypadEnter},
        {Input::KeyCode::Escape, KeyCode::Escape},       {Input::KeyCode::Tab, KeyCode::Tab},
        {Input::KeyCode::LeftArrow, KeyCode::LeftArrow}, {Input::KeyCode::RightArrow, KeyCode::RightArrow},
        {Input::KeyCode::Home, KeyCode::Home},           {Input::KeyCode::End, KeyCode::End}};
    const std::string& typed = Input::InputState::GetInputString();
    std::string text;
    for (char c : typed) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
            text.push_back(c);
        }
    }
    if (!text.empty()) {
        aSystem.InjectText(text);
    }
    for (const auto& [from, to] : keys) {
        if (Input::InputState::GetKeyDown(from)) {
            aSystem.InjectKey(to);
        }
    }
}

// What the gesture system asks before a touch may reach a recogniser.
// The screen elements under a point that take a gesture, front to back. A
// control that is not interactable (and what it holds) takes none: a drag
// that starts on it reaches what lies behind, as a view's disabled
// full-screen button lets the scene's camera be turned.
std::vector<Engine::GameObject*> HitsAt(glm::vec2 aPoint)
{
    std::vector<Engine::GameObject*> hits;
    for (const auto& result : Raycaster::RaycastAll(aPoint)) {
        Engine::GameObject* object = result.gameObject.Get();
        if (!object) {
            continue;
        }
        if (const Selectable* control = object->GetComponentInParent<Selectable>();
            control && !control->IsInteractable()) {
            continue;
        }
        hits.push_back(object);
    }
    return hits;
}

} // namespace

void UISystem::ProcessInput()
{
    EventSystem* system = EventSystem::GetCurrent();
    if (!system || !State().inputEnabled) {
        return;
    }
    for (const Input::Touch& touch : Input::InputState::GetTouches()) {
        // The wheel reaches the UI as a scroll (below), not as its pinch.
        if (touch.fromWheel) {
            continue;
        }
        switch (touch.phase) {
        case Input::TouchPhase::Began:
            system->InjectPointer(touch.fingerId, EventSystem::PointerPhase::Down, touch.position);
            break;
        case Input::TouchPhase::Moved:
            system->InjectPointer(touch.fingerId, EventSystem::PointerPhase::Move, touch.position);
            break;
        case Input::TouchPhase::Stationary:
            break;
        case Input::TouchPhase::Ended:
            system->InjectPointer(touch.fingerId, EventSystem::PointerPhase::Up, touch.position);
            break;
        case Input::TouchPhase::Canceled:
            system->InjectPointer(touch.fingerId, EventSystem::PointerPhase::Cancel, touch.position);
            break;
        }
    }
    const glm::vec2 mouse = Input::InputState::GetMousePosition();
    if (!Input::InputState::GetMouseEmulatesTouch()) {
        // The mouse as a pointer of its own: hover, press and release.
        if (Input::InputState::GetMouseButtonDown(0)) {
            system->InjectPointer(-1, EventSystem::PointerPhase::Down, mouse);
        } else if (Input::InputState::GetMouseButtonUp(0)) {
            system->InjectPointer(-1, EventSystem::PointerPhase::Up, mouse);
        } else {
            const PointerEventData* data = system->GetPointerData(-1);
            if (!data || data->position != mouse) {
                system->InjectPointer(-1, EventSystem::PointerPhase::Move, mouse);
            }
        }
    }
    if (const float wheel = Input::InputState::GetMouseScrollDelta(); wheel != 0.0f) {
        system->InjectScroll(mouse, glm::vec2(0.0f, wheel));
    }
    InjectKeys(*system);
}

void UISystem::Install()
{
    RegisterComponents();
    Uninstall();
    Hooks& hooks = State();
    auto token = std::make_shared<Token>();
    hooks.input = {Engine::Player::AddHook(
                       Engine::Player::Phase::Input, [token] { ProcessInput(); }, kInputOrder),
                   token};
    token = std::make_shared<Token>();
    hooks.layout = {
        Engine::Player::AddHook(Engine::Player::Phase::PreRender, [token] { Canvas::ForceUpdateCanvases(); }), token};
    token = std::make_shared<Token>();
    hooks.overlay = {Render::Renderer::AddOverlay([token] { UIRenderer::DrawCanvases(); }), token};
    Input::GestureSystem::Instance().SetHitTest(HitsAt);
}

void UISystem::Uninstall()
{
    Hooks& hooks = State();
    if (hooks.input.IsLive()) {
        Engine::Player::RemoveHook(hooks.input.id);
    }
    if (hooks.layout.IsLive()) {
        Engine::Player::RemoveHook(hooks.layout.id);
    }
    if (hooks.overlay.IsLive()) {
        Render::Renderer::RemoveOverlay(hooks.overlay.id);
    }
    hooks.input = hooks.layout = hooks.overlay = Registration{};
    Input::GestureSystem::Instance().SetHitTest(nullptr);
}

bool UISystem::IsInstalled()
{
    const Hooks& hooks = State();
    return hooks.input.IsLive() && hooks.layout.IsLive() && hooks.overlay.IsLive();
}

void UISystem::SetInputEnabled(bool aEnabled)
{
    State().inputEnabled = aEnabled;
}

bool UISystem::IsInputEnabled()
{
    return State().inputEnabled;
}

} // namespace UI
