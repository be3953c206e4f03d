#include "src/renderserver/commands/PrepareViewCommand.h"

namespace Server {

void PrepareViewCommand::Execute(const Mvc::Notification&) {}

} // namespace Server
