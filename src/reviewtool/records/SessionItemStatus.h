#pragma once

#include <string>

// The verdicts offered to a reviewer, and the status each is stored as.
struct SessionItemStatus {
    static constexpr const char* APPROVED = "Item Approved";
    static constexpr const char* APPROVED_W_CHANGES = "Item Approved With Changes";
    static constexpr const char* REJECTED = "Item Rejected";

    // The external status for an external user, else the internal one; any
    // other text (an already translated status too) passes unchanged.
    static std::string ToSessionStatus(const std::string& aVerdict, bool aExternalUser);
};
