/*
 * Fills the sub-command list on the first Execute, then creates, keys and runs the sub-commands
 * one after another.
 */
#include "platform/mvc/MacroCommand.h"

namespace Mvc {

void MacroCommand::Execute(const Notification& aNotification)
{
    if (!_listed) {
        _listed = true;
        InitializeMacroCommand();
    }
    for (const auto& create : _subCommands) {
        std::unique_ptr<SimpleCommand> command = create();
        // Without the key the sub-command could not find its facade.
        command->InitializeNotifier(GetMultitonKey());
        command->Execute(aNotification);
    }
}

} // namespace Mvc
