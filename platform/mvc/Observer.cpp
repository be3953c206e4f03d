/*
 * Calls the stored callback only while the observer is active.
 */
#include "platform/mvc/Observer.h"

namespace Mvc {

Observer::Observer(std::function<void(const Notification&)> aCallback, const void* aContext,
                   std::shared_ptr<void> aKeepAlive)
    : _callback(std::move(aCallback)), _context(aContext), _keepAlive(std::move(aKeepAlive))
{}

void Observer::NotifyObserver(const Notification& aNotification) const
{
    // The callback is tested as well, because calling an empty std::function throws.
    if (_active && _callback) {
        _callback(aNotification);
    }
}

} // namespace Mvc
