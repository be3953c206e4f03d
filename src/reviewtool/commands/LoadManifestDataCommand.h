#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace ReviewTool {

// Asks for the asset update in state loadManifest. A failed manifest load is
// asked for again after 1, 2, 4, 8 and 16 s (a content network that is down
// gets no request storm); after that a message box says so and the tool
// stays in loadManifest.
class LoadManifestDataCommand : public Mvc::SimpleCommand {
public:
    static constexpr int MAX_RETRIES = 5;
    static constexpr const char* FAILED_HEADER = "Content not available";
    static constexpr const char* FAILED_BODY =
        "The asset manifests could not be loaded. Check the connection to the content network and start the "
        "review tool again.";

    void Execute(const Mvc::Notification& aNotification) override;

    // The wait before retry aRetry (counted from 0).
    static double DelayOf(int aRetry);
    static int GetFailedAttempts() { return failedAttempts; }
    static void ResetProcessState() { failedAttempts = 0; }

private:
    static inline int failedAttempts = 0;
};

} // namespace ReviewTool
