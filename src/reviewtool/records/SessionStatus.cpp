/*
 * Classifies status texts for display and for the review flow. Both functions compare the exact
 * spelling, so a different case or an extra space makes a text unknown: it gets white and is not
 * final.
 */
#include "src/reviewtool/records/SessionStatus.h"

#include <array>
#include <string_view>

glm::vec4 SessionStatus::getStatusColor(const std::string& aStatus)
{
    if (aStatus == INTERNAL_APPROVED || aStatus == EXTERNAL_APPROVED)
        return {0.3f, 0.64f, 0.3f, 1.0f};
    if (aStatus == INTERNAL_APPROVED_W_CHANGES || aStatus == EXTERNAL_APPROVED_W_CHANGES)
        return {1.0f, 0.59f, 0.0f, 1.0f};
    if (aStatus == INTERNAL_REJECTED || aStatus == EXTERNAL_REJECTED)
        return {1.0f, 0.0f, 0.0f, 1.0f};
    // Known statuses without a verdict share one grey, which keeps them apart from the white of an
    // unknown text. A status added to the header shows white until it is listed here or given a
    // colour above.
    static constexpr std::array<std::string_view, 9> grey{NEW,
                                                          DEV_IN_PROGRESS,
                                                          INTERNAL_READY_FOR_REVIEW,
                                                          EXTERNAL_READY_FOR_REVIEW,
                                                          INTERNAL_REVIEW_IN_PROGRESS,
                                                          EXTERNAL_REVIEW_IN_PROGRESS,
                                                          INTERNAL_VIEWED,
                                                          EXTERNAL_VIEWED,
                                                          CLOSED};
    for (std::string_view name : grey) {
        if (aStatus == name)
            return {0.5f, 0.5f, 0.5f, 1.0f};
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

bool SessionStatus::IsFinal(const std::string& aStatus)
{
    // "closed" is not among these, so a closed session or item does not count as final here.
    return aStatus == EXTERNAL_APPROVED || aStatus == INTERNAL_APPROVED || aStatus == EXTERNAL_APPROVED_W_CHANGES ||
           aStatus == INTERNAL_APPROVED_W_CHANGES || aStatus == EXTERNAL_REJECTED || aStatus == INTERNAL_REJECTED;
}
