#pragma once

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"

#include <memory>
#include <utility>

namespace Testing {

// A scripted input source installed in place of the devices'; the input
// system owns it, the test drives it through the pointer.
inline Input::ScriptedInput* InstallScriptedInput()
{
    auto source = std::make_unique<Input::ScriptedInput>();
    Input::ScriptedInput* script = source.get();
    Input::InputSystem::Install(std::move(source));
    return script;
}

} // namespace Testing
