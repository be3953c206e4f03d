#include "apps/bikeloft-headless/HeadlessPreparedCommand.h"

#include "src/utilities/AppLogger.h"

void HeadlessPreparedCommand::Execute(const Mvc::Notification&) { AppLogger::Log(MESSAGE); }
