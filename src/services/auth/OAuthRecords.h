#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The sign-in library's records and enumerations.
namespace OAuth {

enum class Flow : std::int32_t { NONE = 0, WEB = 1, DEVICE = 2, TOKEN = 3 };
enum class AuthorizationResult : std::int32_t { LOGGED_IN = 0, LOGGED_OUT = 1, FAIL = 2 };

// Kinds of feedback (the record's name) and of the answers to it.
inline constexpr const char* KIND_RESULT = "AuthorizationResultVO";
inline constexpr const char* KIND_EXCEPTION = "Exception";
inline constexpr const char* KIND_REPLY = "AuthorizationReplyVO";
inline constexpr const char* KIND_DEVICE_REQUEST = "DeviceAuthorizationFeedbackRequestVO";

struct AccessTokenResponseVO {
    std::string id_token;
    std::string access_token;
    std::string refresh_token;
    std::int64_t issued_at = 0;
};

struct AuthorizationReplyVO {
    std::string response;
};

struct AuthorizationResultVO {
    AuthorizationResult result = AuthorizationResult::FAIL;
    std::optional<AccessTokenResponseVO> accessTokenResponse;
    // The claims JSON on LOGGED_IN.
    std::string response;
    // A renewal that failed for want of an answer (no network, a server
    // fault, no reply in time) rather than a refusal; set with FAIL only.
    bool transportFailure = false;
    // A sign-in whose page no browser could show; set with FAIL only.
    bool noBrowser = false;
};

struct DeviceAuthorizationFeedbackRequestVO {
    std::string user_code;
    std::string verification_url;
};

// Kind and payload (one of the records above, or the error text for KIND_EXCEPTION).
using FeedbackCallback = std::function<void(const std::string& aKind, const std::any& aPayload)>;

} // namespace OAuth
