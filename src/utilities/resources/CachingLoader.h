#pragma once

#include "src/utilities/resources/ResourceLoader.h"

#include <string>

// The second built-in text loader of the loader utilities; it reads the same
// resources as ResourceLoader and reports the same way.
class CachingLoader {
public:
    static void Load(const std::string& aId, const std::string& aPath, const ResourceLoader::SuccessCallback& aSuccess,
                     const ResourceLoader::FailureCallback& aFailure);
};
