#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Mvc {

namespace Detail {
std::string DemangledName(const std::type_info& aType);
std::string NumberText(double aValue);
std::string NumberText(float aValue);

template <class T>
concept HasToString = requires(const T& aValue)
{
    {
        aValue.ToString()
        } -> std::convertible_to<std::string>;
};

template <class T>
std::string Describe(const T& aValue)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return aValue;
    } else if constexpr (std::is_same_v<T, bool>) {
        return aValue ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText(aValue);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(aValue);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(aValue));
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        std::string text = "[";
        for (std::size_t i = 0; i < aValue.size(); ++i) {
            text += (i ? "," : "") + aValue[i];
        }
        return text + "]";
    } else if constexpr (HasToString<T>) {
        return std::string(aValue.ToString());
    } else {
        return DemangledName(typeid(T));
    }
}

template <class T>
std::string Describe(const std::shared_ptr<T>& aValue)
{
    if (!aValue) {
        return "null";
    }
    if constexpr (HasToString<T>) {
        return std::string(aValue->ToString());
    } else {
        return DemangledName(typeid(T));
    }
}
} // namespace Detail

// The payload of a notification. Holds nothing or exactly one value of a
// concrete type; receivers ask for the type that the notification tables name
// and get null for anything else, so a wrong sender never reads as garbage.
class Body {
public:
    Body() = default;
    Body(std::nullptr_t) {}
    Body(const char* aText) : Body(std::string(aText ? aText : "")) {}
    Body(char* aText) : Body(static_cast<const char*>(aText)) {}
    Body(std::string_view aText) : Body(std::string(aText)) {}

    template <class T, class D = std::decay_t<T>>
    requires(!std::is_same_v<D, Body> && !std::is_same_v<D, std::nullptr_t> && !std::is_same_v<D, const char*> &&
             !std::is_same_v<D, char*> && !std::is_same_v<D, std::string_view>) Body(T&& aValue)
        : _holder(std::make_shared<const Holder<D>>(std::forward<T>(aValue)))
    {}

    bool IsNone() const { return !_holder; }

    template <class T>
    bool Is() const
    {
        return _holder && _holder->Type() == typeid(T);
    }

    // The value when the body holds exactly a T, else null.
    template <class T>
    const T* As() const
    {
        return Is<T>() ? static_cast<const T*>(_holder->Value()) : nullptr;
    }

    // The record when the body holds a std::shared_ptr<T>, else null.
    template <class T>
    std::shared_ptr<T> Record() const
    {
        const auto* held = As<std::shared_ptr<T>>();
        return held ? *held : nullptr;
    }

    // Readable text of the value, for logs and recorded notifications.
    std::string ToString() const { return _holder ? _holder->Text() : std::string(); }

    // Name of the held type; empty for none.
    std::string GetTypeName() const;

private:
    class HolderBase {
    public:
        virtual ~HolderBase() = default;
        virtual const std::type_info& Type() const = 0;
        virtual const void* Value() const = 0;
        virtual std::string Text() const = 0;
    };

    template <class T>
    class Holder final : public HolderBase {
    public:
        template <class U>
        explicit Holder(U&& aValue) : _value(std::forward<U>(aValue))
        {}
        const std::type_info& Type() const override { return typeid(T); }
        const void* Value() const override { return &_value; }
        std::string Text() const override { return Detail::Describe(_value); }

    private:
        T _value;
    };

    std::shared_ptr<const HolderBase> _holder;
};

} // namespace Mvc
