#pragma once

#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Records notifications of a facade as "name|body" lines for scenario tests.
//
//   NotificationRecorder all(*facade);                        // every send, in send order
//   NotificationRecorder some(*facade, {CoreNotes::LOADING_START});  // as a mediator
//
// The first form sees a notification when it is sent, before any observer.
// The second registers a mediator for the given names, so it hears them in
// registration order among the other observers. Both detach on destruction.
class NotificationRecorder {
public:
    explicit NotificationRecorder(Mvc::Facade& aFacade) : _facade(aFacade.weak_from_this())
    {
        _listenerId = aFacade.AddSendListener([this](const Mvc::Notification& aNote) { Record(aNote); });
    }

    NotificationRecorder(Mvc::Facade& aFacade, std::vector<std::string> aNames) : _facade(aFacade.weak_from_this())
    {
        _mediatorName = "NotificationRecorder#" + std::to_string(NextMediatorNumber());
        _mediator = std::make_shared<Listener>(_mediatorName, std::move(aNames), this);
        aFacade.RegisterMediator(_mediator);
    }

    ~NotificationRecorder()
    {
        if (_mediator) {
            _mediator->Detach();
        }
        std::shared_ptr<Mvc::Facade> facade = _facade.lock();
        if (!facade || !Mvc::Facade::HasCore(facade->GetMultitonKey()) ||
            Mvc::Facade::RetrieveCore(facade->GetMultitonKey()) != facade.get()) {
            return;
        }
        if (_listenerId) {
            facade->RemoveSendListener(_listenerId);
        }
        if (_mediator && facade->RetrieveMediator(_mediatorName) == _mediator) {
            facade->RemoveMediator(_mediatorName);
        }
    }

    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    const std::vector<std::string>& GetLines() const { return _lines; }
    const std::vector<Mvc::Notification>& GetNotifications() const { return _notifications; }

    std::vector<std::string> GetNames() const
    {
        std::vector<std::string> names;
        for (const auto& note : _notifications) {
            names.push_back(note.GetName());
        }
        return names;
    }

    int Count(const std::string& aName) const
    {
        return static_cast<int>(
            std::count_if(_notifications.begin(), _notifications.end(),
                          [&aName](const Mvc::Notification& aNote) { return aNote.GetName() == aName; }));
    }

    bool Has(const std::string& aName) const { return Count(aName) > 0; }

    // The lines of one name only, in order.
    std::vector<std::string> GetLines(const std::string& aName) const
    {
        std::vector<std::string> lines;
        for (const auto& note : _notifications) {
            if (note.GetName() == aName) {
                lines.push_back(note.ToString());
            }
        }
        return lines;
    }

    // The bodies of one name only, in order, as records of T (null where a
    // body holds no T).
    template <class T>
    std::vector<std::shared_ptr<T>> GetBodies(const std::string& aName) const
    {
        std::vector<std::shared_ptr<T>> bodies;
        for (const auto& note : _notifications) {
            if (note.GetName() == aName) {
                bodies.push_back(note.GetBody().template Record<T>());
            }
        }
        return bodies;
    }

    // The body of the last notification of that name as a record of T; null
    // where there is none.
    template <class T>
    std::shared_ptr<T> GetLastBody(const std::string& aName) const
    {
        for (auto note = _notifications.rbegin(); note != _notifications.rend(); ++note) {
            if (note->GetName() == aName) {
                return note->GetBody().template Record<T>();
            }
        }
        return nullptr;
    }

    void Clear()
    {
        _lines.clear();
        _notifications.clear();
    }

    // All lines, one a line, for failure messages.
    std::string Dump() const
    {
        std::string text;
        for (const auto& line : _lines) {
            text += line + "\n";
        }
        return text;
    }

private:
    class Listener : public Mvc::Mediator {
    public:
        Listener(std::string aName, std::vector<std::string> aNames, NotificationRecorder* aOwner)
            : Mvc::Mediator(std::move(aName)), _names(std::move(aNames)), _owner(aOwner)
        {}
        std::vector<std::string> ListNotificationInterests() const override { return _names; }
        void HandleNotification(const Mvc::Notification& aNote) override
        {
            if (_owner) {
                _owner->Record(aNote);
            }
        }
        void Detach() { _owner = nullptr; }

    private:
        std::vector<std::string> _names;
        NotificationRecorder* _owner;
    };

    static int NextMediatorNumber()
    {
        static int number = 0;
        return ++number;
    }

    void Record(const Mvc::Notification& aNote)
    {
        _notifications.push_back(aNote);
        _lines.push_back(aNote.ToString());
    }

    std::weak_ptr<Mvc::Facade> _facade;
    int _listenerId = 0;
    std::string _mediatorName;
    std::shared_ptr<Listener> _mediator;
    std::vector<std::string> _lines;
    std::vector<Mvc::Notification> _notifications;
};
