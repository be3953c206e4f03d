#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Engine::Testing {

namespace {

class RuntimeEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(TestRuntime::Get().Start()); }
    void TearDown() override { TestRuntime::Get().Stop(); }
};

// GoogleTest owns and deletes the environment.
[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new RuntimeEnvironment());

} // namespace

// Never destroyed: stopping it during static destruction would reach state
// that is gone by then. The environment stops it before.
Runtime& TestRuntime::Get()
{
    static Runtime& runtime = *new Runtime();
    return runtime;
}

} // namespace Engine::Testing
