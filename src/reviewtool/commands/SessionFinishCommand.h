#pragma once

#include "platform/mvc/Command.h"

#include <memory>

class Session;

namespace ReviewTool {

// Asks the service to finish the session; its success announces
// "BikeloftReviewToolNotes.SessionFinished".
class SessionFinishCommand : public Mvc::Command<std::shared_ptr<Session>> {
protected:
    void Execute(const std::shared_ptr<Session>& aSession) override;
};

} // namespace ReviewTool
