#pragma once

#include "platform/mvc/Body.h"
#include "platform/mvc/Note.h"

#include <string>

namespace Mvc {

class Facade;

// Base of commands, mediators and proxies: knows the key of the facade it
// belongs to and looks the facade up on use, so a disposed facade is never
// reached through a stale pointer.
class Notifier {
public:
    virtual ~Notifier() = default;

    // Does nothing while the notifier belongs to no live facade.
    void SendNotification(const std::string& aName, const Body& aBody = {}, const std::string& aType = "");

    // Typed sends: the body must be of the note's body type.
    template <class B>
    void SendNotification(const Note<B>& aNote)
    {
        static_assert(Detail::BodyOptional<B>, "this notification needs a body");
        SendNotification(std::string(aNote.GetName()), Body(), "");
    }
    template <class B, class U>
    requires Detail::BodyFrom<B, U>
    void SendNotification(const Note<B>& aNote, U&& aBody, const std::string& aType = "")
    {
        SendNotification(std::string(aNote.GetName()), Detail::MakeBody<B>(std::forward<U>(aBody)), aType);
    }
    template <class B, class U>
    requires(!Detail::BodyFrom<B, U>) void SendNotification(const Note<B>&, U&&, const std::string& = "")
    {
        static_assert(Detail::AlwaysFalse<U>, "the body is not of the notification's body type");
    }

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
