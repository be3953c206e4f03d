/*
 * Gives commands an Execute that does nothing until a derived class overrides it.
 */
#include "platform/mvc/SimpleCommand.h"

namespace Mvc {

void SimpleCommand::Execute(const Notification&)
{}

} // namespace Mvc
