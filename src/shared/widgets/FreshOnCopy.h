#pragma once

#include <type_traits>
#include <utility>

// A member that a copied component starts afresh: listener lists and
// callbacks point at the original's owners, so a copy made by Instantiate
// must not keep them.
template <class T>
class FreshOnCopy : public T {
public:
    using T::T;
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) : T() {}
    FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
    // The held value itself; a plain copy of this member starts empty.
    const T& Get() const { return *this; }

    template <class U>
    requires(!std::is_same_v<std::decay_t<U>, FreshOnCopy>) FreshOnCopy& operator=(U&& aValue)
    {
        T::operator=(std::forward<U>(aValue));
        return *this;
    }
};
