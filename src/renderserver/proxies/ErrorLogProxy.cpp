/*
 * Maps each message type to a log level, with DEBUG, INFO and unknown types going out as plain log
 * lines.
 */
#include "src/renderserver/proxies/ErrorLogProxy.h"

#include "src/utilities/logging/AppLogger.h"

ErrorLogProxy::ErrorLogProxy() : Mvc::Proxy(NAME)
{}

void ErrorLogProxy::LogError(const std::string& aMessage, ErrorLogTypes aType)
{
    switch (aType) {
    case ErrorLogTypes::WARNING:
        // The message is an argument, not the format, so braces in it are not taken for
        // placeholders.
        AppLogger::LogWarning("{0}", aMessage);
        break;
    case ErrorLogTypes::ERROR:
        AppLogger::LogError("{0}", aMessage);
        break;
    case ErrorLogTypes::DEBUG:
    case ErrorLogTypes::INFO:
    default:
        AppLogger::Log("{0}", aMessage);
        break;
    }
}
