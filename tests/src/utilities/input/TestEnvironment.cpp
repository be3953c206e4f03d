#include "src/startup/CoreRuntime.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Warnings and errors are logged, as in the applications, not thrown: a layer
// above the logger's, so every reset of the test runtime sets it again.
class LoggerEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        Engine::Runtime& runtime = Engine::Testing::TestRuntime::Get();
        CoreRuntime::AddLayers(runtime);
        runtime.AddLayer({"logger settings",
                          [] {
                              AppLogger::SetThrowWarnings(false);
                              AppLogger::SetThrowErrors(false);
                              return true;
                          },
                          {},
                          {}});
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new LoggerEnvironment);

} // namespace
