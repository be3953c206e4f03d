#pragma once

#include <glm/vec4.hpp>

#include <string>

// The statuses of sessions and items as the service spells them.
struct SessionStatus {
    static constexpr const char* NEW = "new";
    static constexpr const char* DEV_IN_PROGRESS = "dev in progress";
    static constexpr const char* INTERNAL_READY_FOR_REVIEW = "internal ready for review";
    static constexpr const char* INTERNAL_REVIEW_IN_PROGRESS = "internal review in progress";
    static constexpr const char* INTERNAL_VIEWED = "internal viewed";
    static constexpr const char* INTERNAL_APPROVED = "internal approved";
    static constexpr const char* INTERNAL_APPROVED_W_CHANGES = "internal approved w changes";
    static constexpr const char* INTERNAL_REJECTED = "internal rejected";
    static constexpr const char* EXTERNAL_READY_FOR_REVIEW = "external ready for review";
    static constexpr const char* EXTERNAL_REVIEW_IN_PROGRESS = "external review in progress";
    static constexpr const char* EXTERNAL_VIEWED = "external viewed";
    static constexpr const char* EXTERNAL_APPROVED = "external approved";
    static constexpr const char* EXTERNAL_APPROVED_W_CHANGES = "external approved w changes";
    static constexpr const char* EXTERNAL_REJECTED = "external rejected";
    static constexpr const char* CLOSED = "closed";

    // Red, green, blue, alpha; white for a text that is no status (exact spelling).
    static glm::vec4 getStatusColor(const std::string& aStatus);
    // Approved, approved with changes or rejected, internal or external.
    static bool IsFinal(const std::string& aStatus);
};
