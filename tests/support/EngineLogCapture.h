/*
 * Points the engine log's sinks for three levels at one mutex-guarded list, which the query
 * methods read back under the same mutex.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace Engine::Testing {

// Collects what reaches the engine console while it lives (also silencing it).
// Lines may come from other threads (HTTP replies, servers under test).
class EngineLogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    EngineLogCapture()
    {
        for (LogType type : {LogType::Log, LogType::Warning, LogType::Error}) {
            // The sink holds this, so the object must stay at its address while installed; type is
            // copied because the loop variable is gone when a line arrives.
            Log::SetSink(type, [this, type](const std::string& aText) {
                std::lock_guard<std::mutex> guard(_lock);
                _lines.push_back({type, aText});
            });
        }
    }
    // Runs before the members are destroyed, so the sinks are reset while _lock and _lines still
    // exist.
    ~EngineLogCapture() { Log::ResetSinks(); }
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    // Returns a copy, so a caller can walk it while other threads keep appending.
    std::vector<Line> GetLines() const
    {
        std::lock_guard<std::mutex> guard(_lock);
        return _lines;
    }
    // The texts of one level, in the order they came.
    std::vector<std::string> GetTexts(LogType aType) const
    {
        std::lock_guard<std::mutex> guard(_lock);
        std::vector<std::string> texts;
        for (const Line& line : _lines) {
            if (line.type == aType) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }
    int Count(LogType aType) const
    {
        std::lock_guard<std::mutex> guard(_lock);
        int count = 0;
        for (const Line& line : _lines) {
            count += line.type == aType ? 1 : 0;
        }
        return count;
    }
    // Case-sensitive substring search; an empty aPart matches any line of that level.
    bool Contains(LogType aType, const std::string& aPart) const
    {
        std::lock_guard<std::mutex> guard(_lock);
        for (const Line& line : _lines) {
            if (line.type == aType && line.text.find(aPart) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(_lock);
        _lines.clear();
    }

private:
    // Not recursive: a method holding it must not call another that locks, or log at a captured
    // level.
    mutable std::mutex _lock;
    std::vector<Line> _lines;
};

} // namespace Engine::Testing
