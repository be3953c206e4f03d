#pragma once

#include "platform/mvc/Command.h"

namespace Bikeloft {

// "Bikeloft.LoginStatusComplete": a dealer who signed in gets the country
// and language of the account's culture, then the assets are brought up to
// date. Nothing for other users.
class LoginStatusCompleteCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};

} // namespace Bikeloft
