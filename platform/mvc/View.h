#pragma once

#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Observer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Mvc {

// Observers by notification name, in registration order, and the mediators.
class View {
public:
    explicit View(std::string aKey);

    void RegisterObserver(const std::string& aName, std::shared_ptr<Observer> aObserver);
    void RemoveObserver(const std::string& aName, const void* aContext);
    void NotifyObservers(const Notification& aNotification);

    // A mediator of a name that is already registered replaces the old one.
    void RegisterMediator(std::shared_ptr<Mediator> aMediator);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& aName) const;
    bool HasMediator(const std::string& aName) const;
    std::shared_ptr<Mediator> RemoveMediator(const std::string& aName);
    // In the order of registration; a replacing mediator takes the old one's place.
    const std::vector<std::string>& GetMediatorNames() const { return _mediatorOrder; }

    // Sees every notification before its observers do (test recorders).
    int AddSendListener(std::function<void(const Notification&)> aListener);
    void RemoveSendListener(int aId);

private:
    struct MediatorEntry {
        std::shared_ptr<Mediator> Instance;
        std::vector<std::string> Interests;
    };

    std::string _key;
    std::map<std::string, std::vector<std::shared_ptr<Observer>>> _observers;
    std::map<std::string, MediatorEntry> _mediators;
    std::vector<std::string> _mediatorOrder;
    std::vector<std::pair<int, std::function<void(const Notification&)>>> _sendListeners;
    int _nextListenerId = 1;
};

} // namespace Mvc
