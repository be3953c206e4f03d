/*
 * Returns the engine's persistent data path as a plain string.
 */
#include "src/utilities/system/IOUtils.h"

#include "platform/engine/Application.h"

#include <filesystem>

std::string IOUtils::GetAppDataPath()
{
    return std::filesystem::path(Engine::Application::GetPersistentDataPath()).string();
}
