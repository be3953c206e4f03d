#pragma once

#include "platform/mvc/Note.h"
#include "src/core/notes/ApplicationNotes.h"

// The notifications the account session sends, declared here once (bodies
// are the boxed enumerations as int); the consumer app uses them from here.
struct AccountNotes {
    // Bikeloft::LoginState
    static constexpr Mvc::Note<int> LOGIN_STATUS{"Bikeloft.LoginStatus"};
    // WebApiProxy::USER_TYPE
    static constexpr Mvc::Note<int> LOGIN_USER_TYPE_CHANGED{"Bikeloft.LoginUserTypeChanged"};
    // Declared with the core's notes: the native layer's receiver sends it.
    static constexpr const auto& LOGIN_CANCEL = ApplicationNotes::LOGIN_CANCEL;
};
