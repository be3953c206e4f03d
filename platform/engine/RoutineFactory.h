#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {

// Makes a new routine on every call, and knows who it is: two factories are
// equal when they have the same target object and the same function, so a
// routine queued or started from one can be stopped with another.
class RoutineFactory {
public:
    RoutineFactory() = default;
    // Anonymous: equal only to its own copies.
    explicit RoutineFactory(std::function<Routine()> aMake);
    // Identified by target and key (for lambdas that stand for one function).
    RoutineFactory(const void* aTarget, std::string aKey, std::function<Routine()> aMake);

    // Member function of aTarget; extra arguments are bound but do not take
    // part in equality. A target that is an engine object is watched: once it
    // is destroyed the factory makes an empty routine.
    template <class T, class C, class... TParams, class... TArgs>
    requires std::is_base_of_v<C, T>
    static RoutineFactory Bind(T* aTarget, Routine (C::*aMethod)(TParams...), TArgs&&... aArgs)
    {
        return Make(aTarget, aMethod, std::forward<TArgs>(aArgs)...);
    }
    template <class T, class C, class... TParams, class... TArgs>
    requires std::is_base_of_v<C, T>
    static RoutineFactory Bind(T* aTarget, Routine (C::*aMethod)(TParams...) const, TArgs&&... aArgs)
    {
        return Make(aTarget, aMethod, std::forward<TArgs>(aArgs)...);
    }

    // An empty routine when the factory is empty.
    Routine operator()() const;
    bool IsEmpty() const { return !_make; }

    const void* GetTarget() const { return _target; }
    const std::string& GetKey() const { return _key; }

    bool operator==(const RoutineFactory& aOther) const;
    std::size_t Hash() const;

private:
    template <class T, class M, class... TArgs>
    static RoutineFactory Make(T* aTarget, M aMethod, TArgs&&... aArgs)
    {
        const void* target = IdentityOf(aTarget);
        std::string key = MethodKey(aMethod);
        if constexpr (std::is_base_of_v<Object, T>) {
            Ref<T> watched(aTarget);
            return RoutineFactory(target, std::move(key), [watched, aMethod, ... args = std::decay_t<TArgs>(aArgs)]() {
                T* live = watched.Get();
                return live ? (live->*aMethod)(args...) : Routine();
            });
        } else {
            return RoutineFactory(target, std::move(key), [aTarget, aMethod, ... args = std::decay_t<TArgs>(aArgs)]() {
                return (aTarget->*aMethod)(args...);
            });
        }
    }

    template <class T>
    static const void* IdentityOf(T* aTarget)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            return aTarget ? dynamic_cast<const void*>(aTarget) : nullptr;
        } else {
            return aTarget;
        }
    }

    template <class M>
    static std::string MethodKey(M aMethod)
    {
        std::string key = typeid(M).name();
        key.push_back('#');
        char bytes[sizeof(M)];
        std::memcpy(bytes, &aMethod, sizeof(M));
        key.append(bytes, sizeof(M));
        return key;
    }

    std::function<Routine()> _make;
    const void* _target = nullptr;
    std::string _key;
    std::shared_ptr<const int> _token;
};

} // namespace Engine

template <>
struct std::hash<Engine::RoutineFactory> {
    std::size_t operator()(const Engine::RoutineFactory& aFactory) const noexcept { return aFactory.Hash(); }
};
