#pragma once

#include <string>

// Body of "Bikeloft.DeviceAuthorizationReceived": what a device sign-in
// would show. No flow sends it on this platform.
class DeviceAuthorizationResponseParams {
public:
    std::string userCode;
    std::string verificationUrl;
};
