/*
 * Redirects two loggers into one list of lines for as long as the object lives. The installed
 * callbacks hold this object's address, so the destructor has to reset both loggers before Lines
 * goes away.
 */
#include "src/core/ToolLogCapture.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Log.h"

ToolLogCapture::ToolLogCapture(bool aKeepPlainLines)
{
    // Comes first, because a reset after the calls below could undo the settings they make.
    AppLogger::Reset();
    AppLogger::SetThrowWarnings(false);
    AppLogger::SetThrowErrors(false);
    if (aKeepPlainLines) {
        AppLogger::SetLogCallback([this](const std::string& aText) { Lines.push_back(aText); });
    } else {
        AppLogger::SetLogCallback(nullptr);
    }
    AppLogger::SetLogWarningCallback([this](const std::string& aText) { Lines.push_back("warning: " + aText); });
    AppLogger::SetLogErrorCallback([this](const std::string& aText) { Lines.push_back("error: " + aText); });
    // The engine console would mix its lines into the tool's output.
    Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
    Engine::Log::SetSink(Engine::LogType::Warning,
                         [this](const std::string& aText) { Lines.push_back("warning: " + aText); });
    Engine::Log::SetSink(Engine::LogType::Error,
                         [this](const std::string& aText) { Lines.push_back("error: " + aText); });
}

ToolLogCapture::~ToolLogCapture()
{
    // The destructor body runs before the members are destroyed, so Lines still exists while the
    // callbacks are being dropped.
    AppLogger::Reset();
    Engine::Log::ResetSinks();
}
