#pragma once

#include "platform/mvc/Note.h"

// The notifications the account session sends (the consumer app's note
// table names the same; bodies are the boxed enumerations as int).
struct AccountNotes {
    // Bikeloft::LoginState
    static constexpr Mvc::Note<int> LOGIN_STATUS{"Bikeloft.LoginStatus"};
    // WebApiProxy::USER_TYPE
    static constexpr Mvc::Note<int> LOGIN_USER_TYPE_CHANGED{"Bikeloft.LoginUserTypeChanged"};
    static constexpr Mvc::Note<> LOGIN_CANCEL{"Bikeloft.LoginCancel"};
};
