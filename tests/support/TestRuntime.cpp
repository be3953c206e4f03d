#include "tests/support/TestRuntime.h"

// A test program of an application's code names that application's runtime
// (bikeloft_test(... RUNTIME src/app/ConsumerRuntime)): its layers are added
// before any fixture's, so every fixture runs on them.
#ifdef BIKELOFT_TEST_RUNTIME_HEADER
#include BIKELOFT_TEST_RUNTIME_HEADER
#endif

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
    static Runtime& runtime = []() -> Runtime& {
        Runtime* made = new Runtime();
#ifdef BIKELOFT_TEST_RUNTIME
        BIKELOFT_TEST_RUNTIME::AddLayers(*made);
#endif
        return *made;
    }();
    return runtime;
}

} // namespace Engine::Testing
