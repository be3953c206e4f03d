/*
 * Does nothing when run; it only fills a step of StartUpCommand.
 */
#include "src/renderserver/commands/PrepareModelCommand.h"

namespace Server {

void PrepareModelCommand::Execute()
{}

} // namespace Server
