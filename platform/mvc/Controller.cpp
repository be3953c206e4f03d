#include "platform/mvc/Controller.h"

namespace Mvc {

Controller::Controller(std::string aKey, View& aView) : _key(std::move(aKey)), _view(aView)
{}

void Controller::RegisterCommand(const std::string& aName, CommandFactory aFactory)
{
    if (!aFactory) {
        return;
    }
    if (!_commands.count(aName)) {
        _order.push_back(aName);
        Controller* self = this;
        _view.RegisterObserver(
            aName, std::make_shared<Observer>([self](const Notification& aNote) { self->ExecuteCommand(aNote); }, self,
                                              shared_from_this()));
    }
    _commands[aName] = std::move(aFactory);
}

bool Controller::HasCommand(const std::string& aName) const
{
    return _commands.count(aName) > 0;
}

void Controller::RemoveCommand(const std::string& aName)
{
    if (_commands.erase(aName)) {
        std::erase(_order, aName);
        _view.RemoveObserver(aName, this);
    }
}

void Controller::ExecuteCommand(const Notification& aNotification)
{
    auto found = _commands.find(aNotification.GetName());
    if (found == _commands.end()) {
        return;
    }
    std::unique_ptr<SimpleCommand> command = found->second();
    if (!command) {
        return;
    }
    command->InitializeNotifier(_key);
    command->Execute(aNotification);
}

} // namespace Mvc
