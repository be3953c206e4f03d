#pragma once

#include "platform/runtime/Runtime.h"

namespace Engine::Testing {

// The one runtime of a test program: started before the first test, stopped
// after the last one, so graphics contexts and worker threads are gone before
// the process exits. Every test binary links it.
class TestRuntime {
public:
    static Runtime& Get();
};

} // namespace Engine::Testing
