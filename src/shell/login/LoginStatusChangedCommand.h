#pragma once

#include "platform/mvc/Command.h"

namespace Bikeloft {

// "Bikeloft.LoginStatus" to analytics: sign-in events by state, and the
// analytics user (a digest of the account id, never the id) with its type.
class LoginStatusChangedCommand : public Mvc::Command<int> {
protected:
    void Execute(const int& aStatus) override;

private:
    void UpdateUserState();
};

} // namespace Bikeloft
