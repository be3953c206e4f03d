#pragma once

#include "platform/mvc/Notification.h"

#include <functional>
#include <memory>

namespace Mvc {

// One listener of one notification name. A send works on a copy of the
// listener list, so an observer removed meanwhile is switched off rather than
// freed under the caller's feet, and its owner is kept alive until the send ends.
class Observer {
public:
    Observer(std::function<void(const Notification&)> aCallback, const void* aContext,
             std::shared_ptr<void> aKeepAlive = nullptr);

    void NotifyObserver(const Notification& aNotification) const;
    bool CompareNotifyContext(const void* aContext) const { return _context == aContext; }

    void Deactivate() { _active = false; }
    bool IsActive() const { return _active; }

private:
    std::function<void(const Notification&)> _callback;
    const void* _context;
    std::shared_ptr<void> _keepAlive;
    bool _active = true;
};

} // namespace Mvc
