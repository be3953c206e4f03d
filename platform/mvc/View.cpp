/*
 * Delivers notifications to observers grouped by name, and connects mediators by registering one
 * observer for each of their interests. Send listeners hear a notification first, then the
 * observers of its name in registration order. Lists are copied before they are walked, so
 * callbacks may register or remove entries during a send.
 */
#include "platform/mvc/View.h"

#include <algorithm>

namespace Mvc {

View::View(std::string aKey) : _key(std::move(aKey))
{}

void View::RegisterObserver(const std::string& aName, std::shared_ptr<Observer> aObserver)
{
    _observers[aName].push_back(std::move(aObserver));
}

void View::RemoveObserver(const std::string& aName, const void* aContext)
{
    auto found = _observers.find(aName);
    if (found == _observers.end()) {
        return;
    }
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->CompareNotifyContext(aContext)) {
            (*it)->Deactivate();
            list.erase(it);
            // One call removes one observer. A mediator that lists a name twice is registered
            // twice, and RemoveMediator calls this twice.
            break;
        }
    }
    if (list.empty()) {
        // Erasing the entry invalidates iterators to it, so NotifyObservers must not use its own
        // iterator once observers have started running.
        _observers.erase(found);
    }
}

void View::NotifyObservers(const Notification& aNotification)
{
    if (!_sendListeners.empty()) {
        auto listeners = _sendListeners;
        for (const auto& listener : listeners) {
            listener.second(aNotification);
        }
    }
    auto found = _observers.find(aNotification.GetName());
    if (found == _observers.end()) {
        return;
    }
    // Observers added during this send hear the next one.
    const std::vector<std::shared_ptr<Observer>> snapshot = found->second;
    for (const auto& observer : snapshot) {
        observer->NotifyObserver(aNotification);
    }
}

void View::RegisterMediator(std::shared_ptr<Mediator> aMediator)
{
    if (!aMediator) {
        return;
    }
    const std::string name = aMediator->GetMediatorName();
    std::size_t place = _mediatorOrder.size();
    if (_mediators.count(name)) {
        // With order A, B, C, registering a new B gives place 1; removal leaves A, C and the
        // insert below restores A, B, C. Only this name order is kept: the new observers go to the
        // end of their lists.
        place = static_cast<std::size_t>(std::find(_mediatorOrder.begin(), _mediatorOrder.end(), name) -
                                         _mediatorOrder.begin());
        // This also runs when the same object is registered again, so it gets OnRemove before
        // OnRegister.
        RemoveMediator(name);
    }
    aMediator->InitializeNotifier(_key);
    // The interests are stored so that removal uses exactly the names registered here, even if the
    // mediator would later list others.
    MediatorEntry entry{aMediator, aMediator->ListNotificationInterests()};
    Mediator* raw = aMediator.get();
    for (const auto& interest : entry.Interests) {
        // The callback's raw pointer stays valid because the observer also holds the shared
        // pointer.
        RegisterObserver(
            interest, std::make_shared<Observer>([raw](const Notification& aNote) { raw->HandleNotification(aNote); },
                                                 raw, aMediator));
    }
    _mediators[name] = std::move(entry);
    // The replaced mediator's OnRemove may have removed others, so the place is capped at the
    // current size.
    _mediatorOrder.insert(_mediatorOrder.begin() + static_cast<std::ptrdiff_t>(std::min(place, _mediatorOrder.size())),
                          name);
    aMediator->OnRegister();
}

std::shared_ptr<Mediator> View::RetrieveMediator(const std::string& aName) const
{
    auto found = _mediators.find(aName);
    return found == _mediators.end() ? nullptr : found->second.Instance;
}

bool View::HasMediator(const std::string& aName) const
{
    return _mediators.count(aName) > 0;
}

std::shared_ptr<Mediator> View::RemoveMediator(const std::string& aName)
{
    auto found = _mediators.find(aName);
    if (found == _mediators.end()) {
        return nullptr;
    }
    // The moved entry keeps the mediator alive through the steps below.
    MediatorEntry entry = std::move(found->second);
    _mediators.erase(found);
    std::erase(_mediatorOrder, aName);
    for (const auto& interest : entry.Interests) {
        RemoveObserver(interest, entry.Instance.get());
    }
    // The name is gone and the observers are switched off before the hook runs, so it can register
    // a successor under the same name.
    entry.Instance->OnRemove();
    return entry.Instance;
}

int View::AddSendListener(std::function<void(const Notification&)> aListener)
{
    const int id = _nextListenerId++;
    _sendListeners.emplace_back(id, std::move(aListener));
    return id;
}

void View::RemoveSendListener(int aId)
{
    std::erase_if(_sendListeners, [aId](const auto& aEntry) { return aEntry.first == aId; });
}

} // namespace Mvc
