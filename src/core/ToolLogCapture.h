#pragma once

#include <string>
#include <vector>

// The log of a tool's run, kept instead of printed: the system's logger and
// the engine console go into Lines ("warning: ...", "error: ...", and plain
// lines when asked), nothing throws, and both loggers are fresh again once
// the capture ends.
class ToolLogCapture {
public:
    explicit ToolLogCapture(bool aKeepPlainLines);
    ~ToolLogCapture();
    ToolLogCapture(const ToolLogCapture&) = delete;
    ToolLogCapture& operator=(const ToolLogCapture&) = delete;

    std::vector<std::string> Lines;
};
