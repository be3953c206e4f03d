#pragma once

#include "platform/mvc/Command.h"

#include <memory>

class SessionItemStatusVO;

namespace ReviewTool {

// Posts a verdict with its comment as the feedback view gave it.
class UpdateSessionItemStatusCommand : public Mvc::Command<std::shared_ptr<SessionItemStatusVO>> {
protected:
    void Execute(const std::shared_ptr<SessionItemStatusVO>& aStatus) override;
};

} // namespace ReviewTool
