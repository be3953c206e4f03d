#pragma once

#include "platform/mvc/Proxy.h"
#include "src/reviewtool/state/AppStateVO.h"

#include <memory>

namespace ReviewTool {

// Holder of the review tool's state (one for the process). A change is
// announced at the end of the frame in which it was made, never inside SetState.
class ApplicationStateProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "ApplicationStateProxy";

    ApplicationStateProxy() : Mvc::Proxy(NAME) {}

    static const std::shared_ptr<AppStateVO>& State();
    // The state last announced: the one the views have answered (scripts
    // wait for this one, so the state's views exist when they go on).
    static const std::shared_ptr<AppStateVO>& Announced();
    std::shared_ptr<AppStateVO> GetApplicationState() const { return State(); }

    // The state or sub-state differs from the current one.
    bool isStateChanged(const AppStateVO& aState) const;
    void SetState(const std::shared_ptr<AppStateVO>& aState);

    // Back to ("default", "default"): a new process.
    static void ResetProcessState();

private:
    static std::shared_ptr<AppStateVO>& Current();
    static std::shared_ptr<AppStateVO>& LastAnnounced();
    friend struct StateAnnouncement;
};

} // namespace ReviewTool
