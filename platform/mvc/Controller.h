#pragma once

#include "platform/mvc/Notification.h"
#include "platform/mvc/SimpleCommand.h"
#include "platform/mvc/View.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Mvc {

// Maps notification names to command types; a name has one observer however
// often it is mapped, and the latest mapping decides what runs.
class Controller : public std::enable_shared_from_this<Controller> {
public:
    using CommandFactory = std::function<std::unique_ptr<SimpleCommand>()>;

    Controller(std::string aKey, View& aView);

    void RegisterCommand(const std::string& aName, CommandFactory aFactory);
    bool HasCommand(const std::string& aName) const;
    void RemoveCommand(const std::string& aName);
    // Each mapped name once, in the order it was first mapped.
    const std::vector<std::string>& GetCommandNames() const { return _order; }
    void ExecuteCommand(const Notification& aNotification);

private:
    std::string _key;
    View& _view;
    std::map<std::string, CommandFactory> _commands;
    std::vector<std::string> _order;
};

} // namespace Mvc
