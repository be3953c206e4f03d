#pragma once

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace Engine::Testing {

// Collects what reaches the engine console while it lives (also silencing it).
class EngineLogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    EngineLogCapture()
    {
        for (LogType type : {LogType::Log, LogType::Warning, LogType::Error}) {
            Log::SetSink(type, [this, type](const std::string& aText) { _lines.push_back({type, aText}); });
        }
    }
    ~EngineLogCapture() { Log::ResetSinks(); }
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    const std::vector<Line>& GetLines() const { return _lines; }
    int Count(LogType aType) const
    {
        int count = 0;
        for (const Line& line : _lines) {
            count += line.type == aType ? 1 : 0;
        }
        return count;
    }
    bool Contains(LogType aType, const std::string& aPart) const
    {
        for (const Line& line : _lines) {
            if (line.type == aType && line.text.find(aPart) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
};

} // namespace Engine::Testing
