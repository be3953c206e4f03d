#pragma once

#include <string>

// What the application start commands hand to the caching loader.
class CachingLoaderSettings {
public:
    std::string ServerPath;
    bool HasInternet = true;
    bool NeedsUpdate = false;
    bool ForceNeedsUpdated = false;
    bool ForceFallback = false;
    bool ForceStaging = false;
};
