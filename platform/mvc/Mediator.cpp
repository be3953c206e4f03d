#include "platform/mvc/Mediator.h"

namespace Mvc {

Mediator::Mediator(std::string aName) : _mediatorName(std::move(aName)) {}

std::vector<std::string> Mediator::ListNotificationInterests() const { return {}; }
void Mediator::HandleNotification(const Notification&) {}
void Mediator::OnRegister() {}
void Mediator::OnRemove() {}

} // namespace Mvc
