/*
 * Sends and looks up proxies through the facade found by key at each call, and turns body
 * mismatches into one error message per notification.
 */
#include "platform/mvc/Notifier.h"

#include "platform/mvc/Facade.h"

namespace Mvc {

void Notifier::SendNotification(const std::string& aName, const Body& aBody, const std::string& aType)
{
    if (Facade* facade = GetFacade()) {
        facade->SendNotification(aName, aBody, aType);
    }
}

Facade* Notifier::GetFacade() const
{
    // An empty key means InitializeNotifier has not given this object a facade yet.
    return _multitonKey.empty() ? nullptr : Facade::RetrieveCore(_multitonKey);
}

Notifier* Notifier::FindProxy(const std::string& aName) const
{
    Facade* facade = GetFacade();
    // The raw pointer does not keep the proxy alive; ownership stays with the shared pointers.
    return facade ? facade->RetrieveProxy(aName).get() : nullptr;
}

namespace Detail {

void ReportBodyMismatch(const Notifier& aReceiver, const Notification& aNotification, const std::string& aExpected,
                        const std::string& aReceiverName)
{
    // The first receiver to get here sets the mark on the notification, so later ones return
    // without a message.
    if (!aNotification.MarkBodyMismatch()) {
        return;
    }
    const Body& body = aNotification.GetBody();
    const std::string actual = body.IsNone() ? std::string("none") : body.GetTypeName();
    const std::string message = "Notification \"" + aNotification.GetName() + "\" carries a body of type " + actual +
                                " where " + aExpected + " is expected; " + aReceiverName + " skipped it";
    if (Facade* facade = aReceiver.GetFacade()) {
        facade->ReportError(message);
    } else {
        // A receiver without a live facade still gets its complaint out.
        Facade::ReportErrorWithoutFacade(message);
    }
}

} // namespace Detail

} // namespace Mvc
