#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class LogType { Log, Warning, Error };

// The engine console. Every level goes to stderr until a sink is set; the
// application's logger installs its own sinks and the tests capture here.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    static void Info(const std::string& aMessage);
    static void Warning(const std::string& aMessage);
    static void Error(const std::string& aMessage);
    static void Write(LogType aType, const std::string& aMessage);

    // An empty sink restores the default output of that level.
    static void SetSink(LogType aType, Sink aSink);
    static void ResetSinks();
};

} // namespace Engine
