#include "src/utilities/AppLogger.h"

#include <gtest/gtest.h>

namespace {

// Warnings and errors are logged, as in the applications, not thrown.
class LoggerEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetThrowErrors(false);
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new LoggerEnvironment);

} // namespace
