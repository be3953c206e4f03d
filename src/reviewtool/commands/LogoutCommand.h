#pragma once

#include "platform/mvc/Command.h"

namespace ReviewTool {

// Signs the user out ("BikeloftReviewToolNotes.LogOutUser"). The stored
// login loses its token first: the log-out state checks the stored login
// again and would otherwise sign the same user straight back in.
class LogoutCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};

} // namespace ReviewTool
