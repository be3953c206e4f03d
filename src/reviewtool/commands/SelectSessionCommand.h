#pragma once

#include "platform/mvc/Command.h"

#include <memory>

class Session;

namespace ReviewTool {

// Makes the picked session current with its first item and announces it; the
// state machine answers with the "review" view.
class SelectSessionCommand : public Mvc::Command<std::shared_ptr<Session>> {
protected:
    void Execute(const std::shared_ptr<Session>& aSession) override;
};

} // namespace ReviewTool
