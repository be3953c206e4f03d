/*
 * Execute is empty, so running this command changes nothing.
 */
#include "src/renderserver/commands/RenderServerLogCommand.h"

void RenderServerLogCommand::Execute()
{}
