#pragma once

#include "src/renderserver/records/ErrorLogTypes.h"

#include "platform/mvc/Proxy.h"

#include <string>

// Writes the server's own messages to the log by their level.
class ErrorLogProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "ErrorLogProxy";

    ErrorLogProxy();

    // ERROR goes out as an error, which throws in debug builds (the logger's rule).
    void LogError(const std::string& aMessage, ErrorLogTypes aType);
};
