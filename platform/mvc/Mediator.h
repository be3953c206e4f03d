#pragma once

#include "platform/mvc/Note.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Notifier.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Mvc {

class Mediator : public Notifier {
public:
    // A mediator's notifications and their handlers, one line each:
    //   aHandlers.On(CoreNotes::LOADING_START, &LoaderIndicatorMediator::Show);
    // A handler takes nothing or the note's body (const B&); a body of another
    // type is logged once, naming the notification, and the handler skipped.
    class Handlers {
    public:
        explicit Handlers(Mediator& aOwner) : _owner(aOwner) {}

        template <class B, class M, class R, class... A>
        requires std::is_base_of_v<Mediator, M> Handlers& On(const Note<B>& aNote, R (M::*aMethod)(A...))
        {
            M* self = dynamic_cast<M*>(&_owner);
            if (!self) {
                return *this;
            }
            if constexpr (sizeof...(A) == 0) {
                return On(aNote, [self, aMethod] { (self->*aMethod)(); });
            } else {
                static_assert(Detail::MemberHandlerOf<decltype(aMethod), M, B>,
                              "the handler does not take the notification's body type");
                return On(aNote, [self, aMethod](const B& aBody) { (self->*aMethod)(aBody); });
            }
        }

        template <class B, class F>
        requires(!std::is_member_function_pointer_v<F>) Handlers& On(const Note<B>& aNote, F aHandler)
        {
            static_assert(Detail::HandlerOf<B, F>, "the handler does not take the notification's body type");
            Mediator* owner = &_owner;
            Add(aNote.GetName(), [owner, aHandler](const Notification& aNotification) mutable {
                const Notification* notification = &aNotification;
                Detail::Deliver<B>(
                    aNotification.GetBody(), aHandler, [owner, notification](const std::string& aExpected) {
                        Detail::ReportBodyMismatch(*owner, *notification, aExpected, owner->GetMediatorName());
                    });
            });
            return *this;
        }

        std::vector<std::string> Names() const;
        // False when no handler has the notification's name.
        bool Dispatch(const Notification& aNotification) const;

    private:
        // A later handler of a name replaces the earlier one.
        void Add(std::string aName, std::function<void(const Notification&)> aHandler);

        Mediator& _owner;
        std::vector<std::pair<std::string, std::function<void(const Notification&)>>> _entries;
    };

    explicit Mediator(std::string aName);
    ~Mediator() override;

    const std::string& GetMediatorName() const { return _mediatorName; }

    // Read once, when the mediator is registered. By default the names given
    // to RegisterHandlers.
    virtual std::vector<std::string> ListNotificationInterests() const;
    // By default runs the handler given to RegisterHandlers for the name.
    virtual void HandleNotification(const Notification& aNotification);
    virtual void OnRegister();
    virtual void OnRemove();

protected:
    // Lists the notifications with their handlers; called once, when first
    // needed. A derived mediator calls its base's to keep the base's handlers.
    virtual void RegisterHandlers(Handlers& aHandlers);

private:
    const Handlers& GetHandlers() const;

    std::string _mediatorName;
    mutable std::unique_ptr<Handlers> _handlers;
};

} // namespace Mvc
