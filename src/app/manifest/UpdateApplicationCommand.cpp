/*
 * Ignores the notification it is given and writes one log line.
 */
#include "src/app/manifest/UpdateApplicationCommand.h"

#include "src/utilities/logging/AppLogger.h"

namespace Bikeloft {

void UpdateApplicationCommand::Execute(const Mvc::Notification&)
{
    AppLogger::Log("UpdateApplicationCommand::Execute");
}

} // namespace Bikeloft
