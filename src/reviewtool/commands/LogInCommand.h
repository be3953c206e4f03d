#pragma once

#include "src/reviewtool/records/UserVO.h"
#include "src/reviewtool/state/LoginState.h"

#include "platform/mvc/Command.h"

#include <memory>
#include <optional>
#include <string>

namespace ReviewTool {

// Checks the login view's e-mail and password and signs in with them
// ("BikeloftReviewToolNotes.LogInUser"); a form fault is announced as its
// login value instead.
class LogInCommand : public Mvc::Command<std::shared_ptr<UserVO>> {
public:
    // The fault of the form, none when it may be sent. Only presence is
    // checked of the password: the service judges it.
    static std::optional<LoginState> Validate(const std::string& aEmail, const std::string& aPassword);

protected:
    void Execute(const std::shared_ptr<UserVO>& aUser) override;
};

} // namespace ReviewTool
