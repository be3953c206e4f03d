#include "src/renderserver/commands/RenderServerLogCommand.h"

void RenderServerLogCommand::Execute(const Mvc::Notification&) {}
