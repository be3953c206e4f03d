/*
 * Keeps a mediator's handlers in a list searched by notification name. Whichever of
 * ListNotificationInterests and HandleNotification runs first fills the list through
 * RegisterHandlers, and later calls reuse it. The view subscribes the mediator to the listed
 * names, and Dispatch finds the handler when one of them arrives.
 */
#include "platform/mvc/Mediator.h"

#include <algorithm>

namespace Mvc {

std::vector<std::string> Mediator::Handlers::Names() const
{
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries) {
        names.push_back(entry.first);
    }
    return names;
}

bool Mediator::Handlers::Dispatch(const Notification& aNotification) const
{
    for (const auto& entry : _entries) {
        if (entry.first == aNotification.GetName()) {
            entry.second(aNotification);
            return true;
        }
    }
    return false;
}

void Mediator::Handlers::Add(std::string aName, std::function<void(const Notification&)> aHandler)
{
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [&aName](const auto& aEntry) { return aEntry.first == aName; });
    if (found != _entries.end()) {
        // Replacing in place keeps each name listed once, so Dispatch can stop at its first match.
        found->second = std::move(aHandler);
    } else {
        _entries.emplace_back(std::move(aName), std::move(aHandler));
    }
}

Mediator::Mediator(std::string aName) : _mediatorName(std::move(aName))
{}

Mediator::~Mediator() = default;

const Mediator::Handlers& Mediator::GetHandlers() const
{
    if (!_handlers) {
        // The table is built on first use, once the object is complete.
        auto* self = const_cast<Mediator*>(this);
        _handlers = std::make_unique<Handlers>(*self);
        // This call is virtual: made from the base constructor, it would not reach the derived
        // override.
        self->RegisterHandlers(*_handlers);
    }
    return *_handlers;
}

std::vector<std::string> Mediator::ListNotificationInterests() const
{
    return GetHandlers().Names();
}
void Mediator::HandleNotification(const Notification& aNotification)
{
    // The result is dropped, so a name without a handler is ignored silently.
    GetHandlers().Dispatch(aNotification);
}
void Mediator::RegisterHandlers(Handlers&)
{}
void Mediator::OnRegister()
{}
void Mediator::OnRemove()
{}

} // namespace Mvc
