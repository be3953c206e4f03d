#pragma once

#include <string>

namespace Render {

// Errors and warnings of the renderer go through the engine's log hook, so the
// application's logger sees them like any other platform message.
void LogError(const std::string& aMessage);
void LogWarning(const std::string& aMessage);
void LogInfo(const std::string& aMessage);

} // namespace Render
