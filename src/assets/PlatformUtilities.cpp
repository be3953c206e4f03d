/*
 * Turns the running platform into the name the asset manifest uses for it; GetPlatformName asks
 * the engine and passes the answer on, and a platform outside the five cases yields an empty
 * string.
 */
#include "src/assets/PlatformUtilities.h"

std::string PlatformUtilities::GetPlatformForAssetBundles(Engine::RuntimePlatform aPlatform)
{
    switch (aPlatform) {
    case Engine::RuntimePlatform::OSXPlayer:
        return "OSX";
    case Engine::RuntimePlatform::WindowsPlayer:
        return "Windows";
    case Engine::RuntimePlatform::LinuxPlayer:
        return "Linux";
    case Engine::RuntimePlatform::IPhonePlayer:
        return "iOS";
    case Engine::RuntimePlatform::Android:
        return "Android";
    }
    return "";
}

std::string PlatformUtilities::GetPlatformName()
{
    return GetPlatformForAssetBundles(Engine::Application::GetPlatform());
}
