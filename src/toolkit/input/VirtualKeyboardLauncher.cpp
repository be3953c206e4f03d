/*
 * Polls the Return key and the UI selection once per frame. A press of Return sends a
 * notification; a change of selection starts the keyboard program if the new object has an input
 * field, and otherwise stops it. _launched records whether there is a child to stop, and OnDestroy
 * stops it along with the component.
 */
#include "src/toolkit/input/VirtualKeyboardLauncher.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/ApplicationNotes.h"
#include "src/utilities/logging/AppLogger.h"

VirtualKeyboardLauncher::VirtualKeyboardLauncher() : _keyboard(std::make_unique<ChildProcess>())
{}

VirtualKeyboardLauncher::~VirtualKeyboardLauncher() = default;

int VirtualKeyboardLauncher::GetKeyboardPid() const
{
    return _keyboard->GetPid();
}

void VirtualKeyboardLauncher::Start()
{
    _eventSystem = UI::EventSystem::GetCurrent();
}

void VirtualKeyboardLauncher::Update()
{
    // _keyDown latches the press, so no second notification goes out until the key has been
    // released.
    if (!_keyDown && Input::InputState::GetKeyDown(Input::KeyCode::Return)) {
        _keyDown = true;
        ApplicationFacade::GetInstance()->SendNotification(ApplicationNotes::INPUT_KEYBOARD_RETURN_PRESSED);
    }
    if (_keyDown && Input::InputState::GetKeyUp(Input::KeyCode::Return)) {
        _keyDown = false;
    }

    UI::EventSystem* current = UI::EventSystem::GetCurrent();
    if (current != _eventSystem.Get()) {
        _eventSystem = current;
    }
    Engine::GameObject* selected = current ? current->GetCurrentSelectedGameObject() : nullptr;
    // Acts on changes only, so a failed launch is not tried again while the same field stays
    // selected.
    if (selected == _lastComponent.Get()) {
        return;
    }
    _lastComponent = selected;
    if (selected && selected->GetComponent<UI::InputField>()) {
        Launch();
    } else {
        Kill();
    }
}

void VirtualKeyboardLauncher::OnDestroy()
{
    Kill();
}

void VirtualKeyboardLauncher::Launch()
{
    // A keyboard from an earlier field is stopped before a new one starts.
    Kill();
    std::string error;
    if (!_keyboard->Start(KeyboardProgram, KeyboardArguments, &error)) {
        AppLogger::LogWarning("Unable to start OSK: {0}", error);
        return;
    }
    _launched = true;
}

void VirtualKeyboardLauncher::Kill()
{
    if (!_launched) {
        return;
    }
    std::string error;
    if (!_keyboard->Stop(&error)) {
        AppLogger::LogWarning("Unable to kill OSK: {0}", error);
        // _launched stays true after a failed stop, so the next Kill tries again.
        return;
    }
    _launched = false;
}

void VirtualKeyboardLauncher::DescribeProperties(Engine::PropertyTable<VirtualKeyboardLauncher> aTable)
{
    aTable.Field("KeyboardProgram", &VirtualKeyboardLauncher::KeyboardProgram)
        .Field("KeyboardArguments", &VirtualKeyboardLauncher::KeyboardArguments);
}
