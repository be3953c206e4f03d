#pragma once

#include "platform/mvc/Body.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Mvc {

class Notification;
class Notifier;

// A notification name together with the type of its body. B is void for a
// notification without a body, std::shared_ptr<R> for a record (absent means
// null), std::optional<T> for a value that may be left out, else the exact
// value type. Converts to the name wherever a std::string or std::string_view
// is expected (GetName() gives the C string).
template <class B = void>
class Note {
public:
    using BodyType = B;

    constexpr explicit Note(const char* aName) : _name(aName) {}

    constexpr const char* GetName() const { return _name; }
    constexpr operator std::string_view() const { return _name; }
    operator std::string() const { return _name; }

    friend bool operator==(const Note& aNote, std::string_view aName) { return std::string_view(aNote._name) == aName; }
    friend bool operator==(const Note& aNote, const char* aName)
    {
        return aName && std::string_view(aNote._name) == aName;
    }

private:
    const char* _name;
};

namespace Detail {

template <class T>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct BodyValue {
    using Type = T;
};
template <class T>
struct BodyValue<std::optional<T>> {
    using Type = T;
};

// What a body of type B may be built from: what converts to B (to T for an
// optional T) without narrowing, or the optional itself.
template <class B, class U, class V = typename BodyValue<B>::Type>
concept BodyFrom = !std::is_void_v<B> && !std::is_same_v<std::decay_t<U>, Body> &&
                   ((IsOptional<B>::value && std::is_same_v<std::decay_t<U>, B>) ||
                    (std::is_convertible_v<U, V> && requires(U && aValue) { V{std::forward<U>(aValue)}; }));

// A notification of body type B may be sent without a body.
template <class B>
inline constexpr bool BodyOptional = std::is_void_v<B> || IsRecord<B>::value || IsOptional<B>::value;

template <class B, class U>
Body MakeBody(U&& aValue)
{
    if constexpr (IsOptional<B>::value) {
        if constexpr (IsOptional<std::decay_t<U>>::value) {
            return aValue ? Body(typename B::value_type(*std::forward<U>(aValue))) : Body();
        } else {
            return Body(typename B::value_type(std::forward<U>(aValue)));
        }
    } else {
        return Body(B(std::forward<U>(aValue)));
    }
}

// "T", "T or none" for the log line that reports a mismatch.
template <class B>
std::string ExpectedBodyName()
{
    if constexpr (IsOptional<B>::value) {
        return DemangledName(typeid(typename B::value_type)) + " or none";
    } else if constexpr (IsRecord<B>::value) {
        return DemangledName(typeid(B)) + " or none";
    } else {
        return DemangledName(typeid(B));
    }
}

// Logs, once per send, that a body did not match what aReceiver expected.
void ReportBodyMismatch(const Notifier& aReceiver, const Notification& aNotification, const std::string& aExpected,
                        const std::string& aReceiverName);

// The argument a typed handler of body type B gets.
template <class B>
using HandlerArg = std::conditional_t<std::is_void_v<B>, void, const B&>;

// Calls aHandler with the body read as B (or with nothing when the handler
// takes nothing); a body of another type is reported and the handler skipped.
template <class B, class F>
void Deliver(const Body& aBody, F&& aHandler, const auto& aReport)
{
    if constexpr (std::is_void_v<B> || std::is_invocable_v<F>) {
        std::forward<F>(aHandler)();
    } else if constexpr (IsOptional<B>::value) {
        using T = typename B::value_type;
        if (aBody.IsNone()) {
            std::forward<F>(aHandler)(B());
        } else if (const T* value = aBody.As<T>()) {
            std::forward<F>(aHandler)(B(*value));
        } else {
            aReport(ExpectedBodyName<B>());
        }
    } else if constexpr (IsRecord<B>::value) {
        if (aBody.IsNone()) {
            std::forward<F>(aHandler)(B());
        } else if (const B* value = aBody.As<B>()) {
            std::forward<F>(aHandler)(*value);
        } else {
            aReport(ExpectedBodyName<B>());
        }
    } else {
        if (const B* value = aBody.As<B>()) {
            std::forward<F>(aHandler)(*value);
        } else {
            aReport(ExpectedBodyName<B>());
        }
    }
}

// A handler for a notification of body type B takes nothing or the body.
template <class B, class F>
concept HandlerOf = std::is_invocable_v<F> ||(!std::is_void_v<B> && std::is_invocable_v<F, const B&>);

// A member handler of class C for a notification of body type B.
template <class H, class C, class B>
concept MemberHandlerOf = std::is_invocable_v<H, C&> ||(!std::is_void_v<B> && std::is_invocable_v<H, C&, const B&>);

template <class B>
inline constexpr bool AlwaysFalse = false;

} // namespace Detail

} // namespace Mvc
