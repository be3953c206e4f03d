#pragma once

#include "src/toolkit/input/Delegate.h"
#include "src/toolkit/input/UsableEventArgs.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

// An event whose listeners run by priority, higher first; a listener that
// uses the arguments stops the ones after it. Listeners added or removed
// while the event runs take effect at the next raise. Each handler locks
// itself (re-entrantly) for every operation, listeners included.
template <class T>
requires std::is_base_of_v<UsableEventArgs, T>
class OrderedEventHandler {
public:
    using Callback = Delegate<void*, T&>;

    struct InvocationListItem {
        Callback Listener;
        int Priority = 0;
    };

    OrderedEventHandler() : _InvocationList(std::make_shared<List>()), _MutableList(_InvocationList) {}

    void Add(const Callback& aListener) { Add(aListener, 0); }

    void Add(const Callback& aListener, int aPriority)
    {
        std::lock_guard lock(_lock);
        CopyOnWrite();
        _MutableList->push_back(InvocationListItem{aListener, aPriority});
        // Equal priorities have no defined order.
        std::stable_sort(_MutableList->begin(), _MutableList->end(),
                         [](const InvocationListItem& aLeft, const InvocationListItem& aRight) {
                             return aLeft.Priority > aRight.Priority;
                         });
    }

    void Remove(const Callback& aListener)
    {
        std::lock_guard lock(_lock);
        CopyOnWrite();
        auto& list = *_MutableList;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->Listener == aListener) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    void Invoke(void* aCaller, T& aArguments)
    {
        std::lock_guard lock(_lock);
        if (_MutableList) {
            _InvocationList = _MutableList;
            _MutableList = nullptr;
        }
        const std::shared_ptr<List> walking = _InvocationList;
        const std::size_t count = walking->size();
        ++_depth;
        for (std::size_t i = 0; i < count; ++i) {
            if (aArguments.GetUsed()) {
                break;
            }
            (*walking)[i].Listener(aCaller, aArguments);
        }
        // A raise from inside a listener leaves the outer walk's list alone.
        if (--_depth == 0 && !_MutableList) {
            _MutableList = _InvocationList;
        }
    }

    std::size_t GetCount() const
    {
        std::lock_guard lock(_lock);
        return (_MutableList ? _MutableList : _InvocationList)->size();
    }

    OrderedEventHandler& operator+=(const Callback& aListener)
    {
        Add(aListener);
        return *this;
    }
    OrderedEventHandler& operator-=(const Callback& aListener)
    {
        Remove(aListener);
        return *this;
    }

private:
    using List = std::vector<InvocationListItem>;

    // During a raise the walked list stays untouched: the first change
    // works on a copy.
    void CopyOnWrite()
    {
        if (!_MutableList) {
            _MutableList = std::make_shared<List>(*_InvocationList);
        }
    }

    mutable std::recursive_mutex _lock;
    int _depth = 0;
    std::shared_ptr<List> _InvocationList;
    std::shared_ptr<List> _MutableList;
};
