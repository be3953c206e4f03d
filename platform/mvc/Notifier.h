#pragma once

#include "platform/mvc/Body.h"
#include "platform/mvc/Note.h"
#include "platform/mvc/TypedSends.h"

#include <string>

namespace Mvc {

class Facade;

// Base of commands, mediators and proxies: knows the key of the facade it
// belongs to and looks the facade up on use, so a disposed facade is never
// reached through a stale pointer.
class Notifier : public TypedSends<Notifier> {
public:
    virtual ~Notifier() = default;

    // Does nothing while the notifier belongs to no live facade.
    void SendNotification(const std::string& aName, const Body& aBody = {}, const std::string& aType = "");

    using TypedSends<Notifier>::SendNotification;

    // The facade of this notifier's key, or null.
    Facade* GetFacade() const;

    // The proxy registered under T::NAME on this notifier's facade, or null.
    template <class T>
    T* Retrieve() const
    {
        return dynamic_cast<T*>(FindProxy(T::NAME));
    }

    void InitializeNotifier(const std::string& aKey) { _multitonKey = aKey; }
    const std::string& GetMultitonKey() const { return _multitonKey; }

private:
    Notifier* FindProxy(const std::string& aName) const;

    std::string _multitonKey;
};

} // namespace Mvc
