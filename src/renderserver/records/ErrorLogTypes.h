/*
 * Severity levels for log entries, numbered upwards from 0.
 */
#pragma once

#include <cstdint>

enum class ErrorLogTypes : std::int32_t {
    DEBUG = 0,
    INFO = 1,
    WARNING = 2,
    ERROR = 3,
};
