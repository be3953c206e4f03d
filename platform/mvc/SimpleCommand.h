#pragma once

#include "platform/mvc/Notification.h"
#include "platform/mvc/Notifier.h"

namespace Mvc {

// A command object lives for one notification only.
class SimpleCommand : public Notifier {
public:
    virtual void Execute(const Notification& aNotification);
};

} // namespace Mvc
