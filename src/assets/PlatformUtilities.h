#pragma once

#include "platform/engine/Application.h"

#include <string>

// The asset file manifest names its platforms as the bundle builder does.
class PlatformUtilities {
public:
    // "OSX", "Windows", "Linux", "iOS", "Android"; empty for any other platform.
    static std::string GetPlatformForAssetBundles(Engine::RuntimePlatform aPlatform);
    static std::string GetPlatformName();
};
