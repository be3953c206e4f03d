#pragma once

// The roles of the review service's users. A reviewer is external; an admin
// or manager sees every session.
struct UserRole {
    static constexpr const char* ADMIN = "admin";
    static constexpr const char* LEAD_ARTIST = "lead artist";
    static constexpr const char* ARTIST = "artist";
    static constexpr const char* MANAGER = "manager";
    static constexpr const char* REVIEWER = "reviewer";
};
