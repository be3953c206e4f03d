#pragma once

#include "platform/mvc/Note.h"

#include <memory>

class MessageBoxParams;

namespace Mvc {
class Facade;
}

class MessageBoxNotes {
public:
    static constexpr const char* NAME = "MessageBoxNotes.";

    // Body MessageBoxParams: show the box, or queue it behind the open one.
    static constexpr Mvc::Note<std::shared_ptr<MessageBoxParams>> SHOW_MESSAGE_BOX{"MessageBoxNotes.ShowMessageBox"};
    // No body: a box has just been answered.
    static constexpr Mvc::Note<> CLOSE_MESSAGE_BOX{"MessageBoxNotes.CloseMessageBox"};

    // The message box mediator observes these itself; no command is mapped.
    static void Register(Mvc::Facade& aFacade);
};
