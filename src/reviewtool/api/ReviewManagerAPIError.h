#pragma once

#include "platform/mvc/Command.h"

#include <string>

// Writes a failure of the review service to the log; nothing is shown or retried.
class ReviewManagerAPIError : public Mvc::Command<std::string> {
protected:
    void Execute(const std::string& aMessage) override;
};
