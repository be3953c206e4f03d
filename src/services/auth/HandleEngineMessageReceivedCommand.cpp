/*
 * Forwards a native sign-in reply to the account session; when no WebApiProxy can be retrieved,
 * the reply is dropped.
 */
#include "src/services/auth/HandleEngineMessageReceivedCommand.h"

#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"

void HandleEngineMessageReceivedCommand::Execute(const std::string& aReply)
{
    if (auto* proxy = Retrieve<WebApiProxy>()) {
        proxy->GetAccount().SendFeedbackResponse(OAuth::KIND_REPLY, OAuth::AuthorizationReplyVO{aReply});
    }
}
