/*
 * Writes the command's fixed message to the log once per execution.
 */
#include "apps/bikeloft-headless/HeadlessPreparedCommand.h"

#include "src/utilities/logging/AppLogger.h"

void HeadlessPreparedCommand::Execute()
{
    AppLogger::Log(MESSAGE);
}
