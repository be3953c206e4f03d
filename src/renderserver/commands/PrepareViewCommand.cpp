/*
 * Does nothing when run; it only fills a step of StartUpCommand.
 */
#include "src/renderserver/commands/PrepareViewCommand.h"

namespace Server {

void PrepareViewCommand::Execute()
{}

} // namespace Server
