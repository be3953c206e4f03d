#pragma once

#include "platform/mvc/Command.h"

#include <string>

namespace Server {

// A failed asset manifest load is tried again, after 1 s, then 2, 4, ... up
// to 30 s between attempts, until the manifests are in: a content network
// that is down when the server starts does not keep it from ever becoming ready.
class RetryManifestsCommand : public Mvc::Command<> {
public:
    static constexpr double FIRST_DELAY_SECONDS = 1.0;
    static constexpr double LONGEST_DELAY_SECONDS = 30.0;

    void Execute() override;

    // The wait before attempt aAttempt (counted from 0).
    static double DelayOf(int aAttempt);
    static int GetFailedAttempts() { return failedAttempts; }
    static void ResetProcessState() { failedAttempts = 0; }

private:
    static inline int failedAttempts = 0;
};

} // namespace Server
