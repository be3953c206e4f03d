#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Composite formatting as the logger's callers write it: "{0}", "{1,5}",
// "{0:0.##}", "{{" and "}}". Numbers print as the invariant culture prints
// them and booleans as True or False.
class AppLoggerFormat {
public:
    class Argument {
    public:
        enum class Kind { Text, Bool, Signed, Unsigned, Double, Float };

        template <class T>
        Argument(const T& aValue) // NOLINT: implicit on purpose, arguments are converted as passed
        {
            Assign(aValue);
        }

        Kind GetKind() const { return _kind; }
        // The value as "{0}" without a format string writes it.
        std::string ToString() const;
        // The value under a format string such as "0", "0.##", "F2" or "N0".
        std::string ToString(std::string_view aFormat) const;

    private:
        template <class T>
        static constexpr bool HasToString = requires(const T& aValue)
        {
            {
                aValue.ToString()
                } -> std::convertible_to<std::string>;
        };
        template <class T>
        struct IsSharedPointer : std::false_type {};
        template <class T>
        struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
        template <class T>
        static constexpr bool IsStreamable = requires(std::ostream& aStream, const T& aValue)
        {
            aStream << aValue;
        };

        template <class T>
        void Assign(const T& aValue)
        {
            if constexpr (std::is_same_v<T, bool>) {
                _kind = Kind::Bool;
                _signed = aValue ? 1 : 0;
            } else if constexpr (std::is_same_v<T, char>) {
                _text = std::string(1, aValue);
            } else if constexpr (std::is_floating_point_v<T>) {
                _kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
                _double = static_cast<double>(aValue);
            } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
                _kind = Kind::Signed;
                _signed = aValue;
            } else if constexpr (std::is_integral_v<T>) {
                _kind = Kind::Unsigned;
                _unsigned = aValue;
            } else if constexpr (std::is_enum_v<T>) {
                _kind = Kind::Signed;
                _signed = static_cast<std::int64_t>(aValue);
            } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
                _text = std::string(std::string_view(aValue));
            } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
                _text = aValue ? aValue : "";
            } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
                _text = aValue.string();
            } else if constexpr (std::is_base_of_v<std::exception, T>) {
                _text = aValue.what();
            } else if constexpr (IsSharedPointer<T>::value) {
                // A missing record formats as nothing, like a null argument.
                if (aValue) {
                    Assign(*aValue);
                }
            } else if constexpr (HasToString<T>) {
                _text = std::string(aValue.ToString());
            } else if constexpr (IsStreamable<T>) {
                std::ostringstream stream;
                stream << aValue;
                _text = stream.str();
            } else {
                static_assert(IsStreamable<T>, "no text form for this log argument");
            }
        }

        Kind _kind = Kind::Text;
        std::string _text;
        std::int64_t _signed = 0;
        std::uint64_t _unsigned = 0;
        double _double = 0;
    };

    // A placeholder with an index beyond the arguments, or a malformed one, is
    // written as it stands so that a wrong format never loses the message.
    static std::string Format(std::string_view aFormat, const std::vector<Argument>& aArguments);

    // Invariant-culture text of a number, as the default "{0}" writes it.
    static std::string InvariantNumber(double aValue, bool aSinglePrecision);
};
