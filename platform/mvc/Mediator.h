#pragma once

#include "platform/mvc/Notification.h"
#include "platform/mvc/Notifier.h"

#include <string>
#include <vector>

namespace Mvc {

class Mediator : public Notifier {
public:
    explicit Mediator(std::string aName);

    const std::string& GetMediatorName() const { return _mediatorName; }

    // Read once, when the mediator is registered.
    virtual std::vector<std::string> ListNotificationInterests() const;
    virtual void HandleNotification(const Notification& aNotification);
    virtual void OnRegister();
    virtual void OnRemove();

private:
    std::string _mediatorName;
};

} // namespace Mvc
