#pragma once

#include <stdexcept>
#include <string>

// Thrown by AppLogger when warnings or errors are configured to abort the
// operation that reported them.
class AppLoggerException : public std::runtime_error {
public:
    explicit AppLoggerException(const std::string& aMessage) : std::runtime_error(aMessage) {}
};
