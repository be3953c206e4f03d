#pragma once

#include <chrono>
#include <optional>
#include <string>

// The date fields of the review records. The service writes them as ISO 8601
// in UTC ("2026-12-01T09:30:00.000Z").
using ReviewTime = std::chrono::system_clock::time_point;

std::string FormatReviewTime(ReviewTime aTime);
// None for a text that is no such date.
std::optional<ReviewTime> ParseReviewTime(const std::string& aText);
