/*
 * Logs the name of the triggering notification as a warning, then the message it carries at info
 * level.
 */
#include "src/reviewtool/api/ReviewManagerAPIError.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Log.h"

void ReviewManagerAPIError::Execute(const std::string& aMessage)
{
    AppLogger::LogWarning("ReviewManagerAPIStatus -> " + GetNotification().GetName());
    Engine::Log::Info(aMessage);
}
