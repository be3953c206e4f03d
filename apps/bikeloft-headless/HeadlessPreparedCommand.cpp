#include "apps/bikeloft-headless/HeadlessPreparedCommand.h"

#include "src/utilities/AppLogger.h"

void HeadlessPreparedCommand::Execute() { AppLogger::Log(MESSAGE); }
