/*
 * Holds callbacks under integer ids and calls them in order of addition. AddListener returns the
 * id that RemoveListener needs later. Invoke walks a copy of the list but checks each id against
 * the live one, so listeners may add or remove others while it runs.
 */
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace Engine {

// A listener list. Listeners run in the order they were added; a listener
// removed while the event runs is not called any more.
template <class... TArgs>
class Event {
public:
    using Listener = std::function<void(TArgs...)>;

    int AddListener(Listener aListener)
    {
        // Ids start at 1 and are not reused after a removal, so an old id cannot match a newer
        // listener.
        int id = ++_nextId;
        _listeners.push_back({id, std::move(aListener)});
        return id;
    }

    bool RemoveListener(int aId)
    {
        auto it =
            std::find_if(_listeners.begin(), _listeners.end(), [aId](const Entry& aEntry) { return aEntry.id == aId; });
        if (it == _listeners.end()) {
            return false;
        }
        _listeners.erase(it);
        return true;
    }

    void RemoveAllListeners() { _listeners.clear(); }
    int GetListenerCount() const { return static_cast<int>(_listeners.size()); }

    void Invoke(TArgs... aArgs) const
    {
        // The copy keeps the running callback alive even if it removes itself. A listener added
        // during the run is first called by the next Invoke.
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& entry : snapshot) {
            if (!IsRegistered(entry.id)) {
                continue;
            }
            try {
                // Arguments are passed as lvalues, not moved, because later listeners need them
                // too. An exception ends only this listener's call.
                entry.listener(aArgs...);
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in event listener: ") + e.what());
            } catch (...) {
                Log::Error("Unknown exception in event listener");
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };

    bool IsRegistered(int aId) const
    {
        return std::any_of(_listeners.begin(), _listeners.end(),
                           [aId](const Entry& aEntry) { return aEntry.id == aId; });
    }

    std::vector<Entry> _listeners;
    int _nextId = 0;
};

} // namespace Engine
