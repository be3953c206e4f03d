/*
 * Reads the operator's token and instance name from the environment and checks an instance name's
 * length and characters.
 */
#include "src/renderserver/RenderServerSettings.h"

#include <cstdlib>

std::string RenderServerSettings::TokenFromEnvironment()
{
    const char* value = std::getenv(TOKEN_SETTING);
    // An unset variable gives the same empty string as one set to nothing.
    return value ? std::string(value) : std::string();
}

std::string RenderServerSettings::InstanceNameFromEnvironment()
{
    const char* value = std::getenv(INSTANCE_SETTING);
    return value ? std::string(value) : std::string();
}

bool RenderServerSettings::IsValidInstanceName(const std::string& aName)
{
    if (aName.empty() || aName.size() > 32) {
        return false;
    }
    for (const char c : aName) {
        // Explicit ASCII ranges keep the answer independent of the locale.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return true;
}
