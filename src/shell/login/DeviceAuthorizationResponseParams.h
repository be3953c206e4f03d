#pragma once

#include <string>

// Body of "Bikeloft.DeviceAuthorizationReceived": what a device sign-in
// would show. No flow sends it on this platform (scripts can, under --dev).
class DeviceAuthorizationResponseParams {
public:
    std::string userCode;
    std::string verificationUrl;

    // For recorded notifications: the code stays on the screen only.
    std::string ToString() const { return "DeviceAuthorizationResponseParams(" + verificationUrl + ")"; }
};
