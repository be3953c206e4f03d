#pragma once

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Engine::Testing {

// The base of every fixture: the test program's runtime is reset when the
// fixture is made (before the derived fixture's members, so a member that
// captures a log keeps its capture) and again in TearDown, so every test
// starts from the same clean state whatever ran before it. A fixture for
// application code passes the function that adds its layers (added once,
// kept until the program ends).
class RuntimeTest : public ::testing::Test {
protected:
    using AddLayersFunction = void (*)(Runtime&);

    explicit RuntimeTest(AddLayersFunction aAddLayers = nullptr)
    {
        if (aAddLayers) {
            aAddLayers(GetRuntime());
        }
        GetRuntime().Reset();
    }

    // Derived fixtures call it last in their own TearDown.
    void TearDown() override { GetRuntime().Reset(); }

    static Runtime& GetRuntime() { return TestRuntime::Get(); }
};

} // namespace Engine::Testing
