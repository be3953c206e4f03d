/*
 * Hands each message to the sink set for its level, or prints it to stderr with a level prefix
 * when there is none. Info, Warning and Error all go through Write, which shares one mutex-guarded
 * sink table with SetSink and ResetSinks.
 */
#include "platform/engine/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace Engine {

namespace {

std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Indexed by the LogType value, so the array size must grow with that enum.
std::array<Log::Sink, 3>& Sinks()
{
    static std::array<Log::Sink, 3> sinks;
    return sinks;
}

const char* Prefix(LogType aType)
{
    switch (aType) {
    case LogType::Warning:
        return "Warning: ";
    case LogType::Error:
        return "Error: ";
    case LogType::Log:
        break;
    }
    return "";
}

} // namespace

void Log::Info(const std::string& aMessage)
{
    Write(LogType::Log, aMessage);
}

void Log::Warning(const std::string& aMessage)
{
    Write(LogType::Warning, aMessage);
}

void Log::Error(const std::string& aMessage)
{
    Write(LogType::Error, aMessage);
}

void Log::Write(LogType aType, const std::string& aMessage)
{
    Sink sink;
    {
        // The sink is copied under the lock and called outside it: a sink that itself logs or sets
        // sinks would otherwise lock the non-recursive mutex again.
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = Sinks()[static_cast<std::size_t>(aType)];
    }
    if (!sink) {
        std::fprintf(stderr, "%s%s\n", Prefix(aType), aMessage.c_str());
        return;
    }
    // A sink that throws (a logger in debug mode) must not take the caller down.
    try {
        sink(aMessage);
    } catch (...) {
        std::fprintf(stderr, "%s%s\n", Prefix(aType), aMessage.c_str());
    }
}

void Log::SetSink(LogType aType, Sink aSink)
{
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sinks()[static_cast<std::size_t>(aType)] = std::move(aSink);
}

void Log::ResetSinks()
{
    std::lock_guard<std::mutex> lock(SinkMutex());
    for (Sink& sink : Sinks()) {
        sink = nullptr;
    }
}

} // namespace Engine
