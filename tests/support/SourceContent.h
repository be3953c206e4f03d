#pragma once

#include "platform/content/Resources.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {

// The built-in resources of the source tree, whatever folder the test runs
// from: the resources' root at <BIKELOFT_SOURCE_DIR>/content (ctest sets the
// variable; without it the root stays as it is).
inline void UseSourceContent()
{
    if (const char* source = std::getenv("BIKELOFT_SOURCE_DIR")) {
        Engine::Resources::SetRoot(std::filesystem::path(source) / "content");
    }
}

} // namespace Testing
