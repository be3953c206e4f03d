#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Engine {

// Weak handle to a game object or component. Get() is null once the object
// has been destroyed. Two Refs are equal when they name the same object (also
// after it is gone); comparing with nullptr asks whether it is still alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* aObject) : _ptr(aObject)
    {
        if (aObject) {
            _life = static_cast<const Object*>(aObject)->GetLife();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& aOther) : _life(aOther._life), _ptr(aOther._ptr)
    {}

    T* Get() const { return _life && _life->object ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Whether the handle was ever given an object (alive or not).
    bool IsSet() const { return _life != nullptr; }
    void Reset()
    {
        _life.reset();
        _ptr = nullptr;
    }

    // Null unless the object is alive and a U.
    template <class U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Identity of the referenced object, stable after its destruction.
    const void* GetKey() const { return _life.get(); }

private:
    template <class U>
    friend class Ref;

    std::shared_ptr<detail::ObjectLife> _life;
    T* _ptr = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& aLeft, const Ref<U>& aRight)
{
    return aLeft.GetKey() == aRight.GetKey();
}

template <class T>
bool operator==(const Ref<T>& aLeft, std::nullptr_t)
{
    return !aLeft;
}

template <class T, class U, class = std::enable_if_t<std::is_convertible_v<U*, const Object*>>>
bool operator==(const Ref<T>& aLeft, U* aRight)
{
    return static_cast<const Object*>(aLeft.Get()) == static_cast<const Object*>(aRight);
}

template <class T, class U>
bool operator<(const Ref<T>& aLeft, const Ref<U>& aRight)
{
    return std::less<const void*>()(aLeft.GetKey(), aRight.GetKey());
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& aRef) const noexcept
    {
        return std::hash<const void*>()(aRef.GetKey());
    }
};
