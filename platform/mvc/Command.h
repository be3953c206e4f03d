#pragma once

#include "platform/mvc/Note.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/SimpleCommand.h"

namespace Mvc {

// A command that reads the body of its notification as B: Execute(const B&)
// runs with the body, or not at all when the body is of another type (which
// is logged once, naming the notification). Register it for notes of body
// type B with RegisterCommand<T>(note).
template <class B = void>
class Command : public SimpleCommand {
public:
    using BodyType = B;

    void Execute(const Notification& aNotification) final
    {
        _notification = &aNotification;
        Command* self = this;
        const Notification* notification = &aNotification;
        Detail::Deliver<B>(
            aNotification.GetBody(), [self](const B& aBody) { self->Execute(aBody); },
            [self, notification](const std::string& aExpected) {
                Detail::ReportBodyMismatch(*self, *notification, aExpected, Detail::DemangledName(typeid(*self)));
            });
    }

protected:
    virtual void Execute(const B& aBody) = 0;
    // The notification being executed, for a command mapped to several names.
    const Notification& GetNotification() const { return *_notification; }

private:
    const Notification* _notification = nullptr;
};

// A command that needs no body.
template <>
class Command<void> : public SimpleCommand {
public:
    using BodyType = void;

    void Execute(const Notification& aNotification) final
    {
        _notification = &aNotification;
        Execute();
    }

protected:
    virtual void Execute() = 0;
    const Notification& GetNotification() const { return *_notification; }

private:
    const Notification* _notification = nullptr;
};

namespace Detail {

template <class H>
struct MemberOf {};
template <class R, class C, class... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};

// One object of C per notification, whose member aHandler gets the typed body.
template <class C, class B, class H>
class BoundCommand final : public SimpleCommand {
public:
    explicit BoundCommand(H aHandler) : _handler(aHandler) {}

    void Execute(const Notification& aNotification) override
    {
        C command;
        command.InitializeNotifier(GetMultitonKey());
        const H handler = _handler;
        C* target = &command;
        const Notification* notification = &aNotification;
        auto report = [target, notification](const std::string& aExpected) {
            ReportBodyMismatch(*target, *notification, aExpected, DemangledName(typeid(C)));
        };
        if constexpr (std::is_invocable_v<H, C&>) {
            Deliver<B>(
                aNotification.GetBody(), [target, handler] { (target->*handler)(); }, report);
        } else {
            Deliver<B>(
                aNotification.GetBody(), [target, handler](const B& aBody) { (target->*handler)(aBody); }, report);
        }
    }

private:
    H _handler;
};

} // namespace Detail

} // namespace Mvc
