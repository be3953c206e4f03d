#include "src/renderserver/RenderServerSettings.h"

#include <cstdlib>

std::string RenderServerSettings::TokenFromEnvironment()
{
    const char* value = std::getenv(TOKEN_SETTING);
    return value ? std::string(value) : std::string();
}
