#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Mvc {

// Runs its sub-commands in the order they were added, each as a new object,
// all with the same notification.
class MacroCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) final;

protected:
    // Lists the sub-commands with AddSubCommand<T>().
    virtual void InitializeMacroCommand() = 0;

    template <class T>
    void AddSubCommand()
    {
        static_assert(std::is_base_of_v<SimpleCommand, T>, "a sub-command must be a command");
        _subCommands.push_back([] { return std::make_unique<T>(); });
    }

private:
    std::vector<std::function<std::unique_ptr<SimpleCommand>()>> _subCommands;
    bool _listed = false;
};

} // namespace Mvc
