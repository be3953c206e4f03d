/*
 * Gives the web tests one base fixture: a runtime built with the core's layers, whose log lines,
 * warnings and errors all land in one list in the order they are reported.
 */
#pragma once

#include "src/startup/ComponentTypes.h"
#include "src/startup/CoreRuntime.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/RuntimeTest.h"

#include <algorithm>
#include <string>
#include <vector>

// The core's runtime with its components, and the application log kept.
class WebFixture : public Engine::Testing::RuntimeTest {
protected:
    WebFixture() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        // With throwing off, a reported error or warning reaches the callbacks below and the test
        // goes on, so it can check the text.
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetLogCallback([this](const std::string& aText) { _log.push_back(aText); });
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { _log.push_back(aText); });
        AppLogger::SetLogErrorCallback([this](const std::string& aText) { _log.push_back(aText); });
        ComponentTypes::RegisterAll();
    }

    bool Logged(const std::string& aPart) const
    {
        return std::any_of(_log.begin(), _log.end(),
                           [&](const std::string& aLine) { return aLine.find(aPart) != std::string::npos; });
    }

    std::vector<std::string> _log;
};
