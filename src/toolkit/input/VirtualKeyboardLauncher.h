#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "src/utilities/system/ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace UI {
class EventSystem;
}

// Announces every press of Return on the bus, and keeps the on-screen
// keyboard program open while a text field is selected. The program is the
// configured executable (a path and its arguments, never a shell command);
// only the child this component started is ever stopped.
class VirtualKeyboardLauncher : public Engine::ComponentT<VirtualKeyboardLauncher> {
public:
    static void DescribeProperties(Engine::PropertyTable<VirtualKeyboardLauncher> aTable);

    VirtualKeyboardLauncher();
    // Copied by its property table (Instantiate): a copy has its own (not yet started) keyboard.
    VirtualKeyboardLauncher(const VirtualKeyboardLauncher&) = delete;
    ~VirtualKeyboardLauncher() override;

    // Scene settings: the keyboard program and its arguments.
    std::string KeyboardProgram;
    std::vector<std::string> KeyboardArguments;

    void Launch();
    void Kill();

    bool IsLaunched() const { return _launched; }
    // The process id of the running keyboard, or -1.
    int GetKeyboardPid() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::GameObject> _lastComponent;
    Engine::Ref<UI::EventSystem> _eventSystem;
    bool _launched = false;
    bool _keyDown = false;
    std::unique_ptr<ChildProcess> _keyboard;
};
