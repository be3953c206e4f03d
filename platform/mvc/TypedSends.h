#pragma once

#include "platform/mvc/Body.h"
#include "platform/mvc/Note.h"

#include <string>
#include <utility>

namespace Mvc {

// The typed sends of a sender that offers the plain
// SendNotification(name, body, type): the body must be of the note's body
// type, checked at compile time. A sender brings them in beside its own
// with `using TypedSends<Sender>::SendNotification;`.
template <class Sender>
class TypedSends {
public:
    template <class B>
    void SendNotification(const Note<B>& aNote)
    {
        static_assert(Detail::BodyOptional<B>, "this notification needs a body");
        Self().SendNotification(std::string(aNote.GetName()), Body(), "");
    }
    template <class B, class U>
    requires Detail::BodyFrom<B, U>
    void SendNotification(const Note<B>& aNote, U&& aBody, const std::string& aType = "")
    {
        Self().SendNotification(std::string(aNote.GetName()), Detail::MakeBody<B>(std::forward<U>(aBody)), aType);
    }
    template <class B, class U>
    requires(!Detail::BodyFrom<B, U>) void SendNotification(const Note<B>&, U&&, const std::string& = "")
    {
        static_assert(Detail::AlwaysFalse<U>, "the body is not of the notification's body type");
    }

protected:
    ~TypedSends() = default;

private:
    Sender& Self() { return static_cast<Sender&>(*this); }
};

} // namespace Mvc
