#include "src/renderserver/commands/PrepareModelCommand.h"

namespace Server {

void PrepareModelCommand::Execute(const Mvc::Notification&) {}

} // namespace Server
