/*
 * Forwards messages unchanged to the engine's log at the matching severity; callers add any prefix
 * such as "Render: " themselves.
 */
#include "platform/render/RenderLog.h"

#include "platform/engine/Log.h"

namespace Render {

void LogError(const std::string& aMessage)
{
    Engine::Log::Error(aMessage);
}

void LogWarning(const std::string& aMessage)
{
    Engine::Log::Warning(aMessage);
}

void LogInfo(const std::string& aMessage)
{
    Engine::Log::Info(aMessage);
}

} // namespace Render
