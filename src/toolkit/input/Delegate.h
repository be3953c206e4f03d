#pragma once

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// A callback that knows what it calls: two delegates are equal when they
// name the same target and the same function, so a listener added with one
// can be removed with another made the same way.
template <class... TArgs>
class Delegate {
public:
    Delegate() = default;

    // Anonymous: equal only to its own copies.
    explicit Delegate(std::function<void(TArgs...)> aFunction)
        : _function(std::move(aFunction)), _key("anonymous#" + std::to_string(NextId()))
    {}

    // Identified by target and key (a lambda standing for one function).
    Delegate(const void* aTarget, std::string aKey, std::function<void(TArgs...)> aFunction)
        : _function(std::move(aFunction)), _target(aTarget), _key(std::move(aKey))
    {}

    template <class T, class C>
    static Delegate Bind(T* aTarget, void (C::*aMethod)(TArgs...))
    {
        std::string key(typeid(C).name());
        key.append(reinterpret_cast<const char*>(&aMethod), sizeof aMethod);
        return Delegate(static_cast<const void*>(aTarget), std::move(key),
                        [aTarget, aMethod](TArgs... aArgs) { (aTarget->*aMethod)(std::forward<TArgs>(aArgs)...); });
    }

    void operator()(TArgs... aArgs) const
    {
        if (_function) {
            _function(std::forward<TArgs>(aArgs)...);
        }
    }

    explicit operator bool() const { return static_cast<bool>(_function); }
    const void* GetTarget() const { return _target; }

    bool operator==(const Delegate& aOther) const { return _target == aOther._target && _key == aOther._key; }

private:
    static unsigned long long NextId()
    {
        static std::atomic<unsigned long long> next{0};
        return ++next;
    }

    std::function<void(TArgs...)> _function;
    const void* _target = nullptr;
    std::string _key;
};

// A list of delegates called in the order they were added. Changes made
// while it is being called take effect from the next call.
template <class... TArgs>
class MulticastDelegate {
public:
    using Listener = Delegate<TArgs...>;

    void Add(const Listener& aListener) { _listeners.push_back(aListener); }
    // The last occurrence; nothing when absent.
    void Remove(const Listener& aListener)
    {
        const auto found = std::find(_listeners.rbegin(), _listeners.rend(), aListener);
        if (found != _listeners.rend()) {
            _listeners.erase(std::next(found).base());
        }
    }
    void Clear() { _listeners.clear(); }
    bool IsEmpty() const { return _listeners.empty(); }
    std::size_t GetCount() const { return _listeners.size(); }

    MulticastDelegate& operator+=(const Listener& aListener)
    {
        Add(aListener);
        return *this;
    }
    MulticastDelegate& operator-=(const Listener& aListener)
    {
        Remove(aListener);
        return *this;
    }

    void Invoke(TArgs... aArgs) const
    {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            listener(aArgs...);
        }
    }

private:
    std::vector<Listener> _listeners;
};
