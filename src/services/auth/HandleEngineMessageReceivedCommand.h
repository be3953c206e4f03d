#pragma once

#include "platform/mvc/Command.h"

#include <string>

// "CoreNotes.EngineMessageReceived": the native layer's sign-in reply,
// handed to the waiting sign-in of the account session.
class HandleEngineMessageReceivedCommand : public Mvc::Command<std::string> {
protected:
    void Execute(const std::string& aReply) override;
};
