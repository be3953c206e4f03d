#pragma once

#include "platform/net/HttpSettings.h"
#include "platform/net/Transfer.h"

#include <memory>
#include <vector>

namespace Net {

// The one HTTP worker of the process and the main-thread end of its hand-back
// queue. The worker starts with the first asynchronous request; replies are
// handed to their requests only inside DispatchReplies, which the engine
// player calls once a frame at its input step.
class WebClient {
public:
    // Early in the input step, so that routines see replies in the same frame.
    static constexpr int HOOK_ORDER = -1000;

    static void SetSettings(const HttpSettings& aSettings);
    static HttpSettings GetSettings();

    // Main thread: marks finished requests done and runs their callbacks.
    static void DispatchReplies();
    // Main thread: aborts every running request, hands them back as aborted
    // and joins the worker. A later request starts a new worker.
    static void Shutdown();
    // Asynchronous requests sent and not yet handed back.
    static int GetRunningCount();

private:
    friend class WebRequest;
    static void Submit(std::shared_ptr<Transfer> aTransfer);
    // A request settled by Abort() on the main thread.
    static void OnAborted();
    static void AddPlayerHook();
    static void HandBack(const std::vector<std::shared_ptr<Transfer>>& aFinished);
};

} // namespace Net
