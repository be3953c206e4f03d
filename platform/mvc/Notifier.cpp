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
    return _multitonKey.empty() ? nullptr : Facade::RetrieveCore(_multitonKey);
}

} // namespace Mvc
