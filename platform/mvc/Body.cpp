#include "platform/mvc/Body.h"

#include <charconv>
#include <cmath>
#include <cxxabi.h>
#include <cstdlib>

namespace Mvc {

namespace Detail {

std::string DemangledName(const std::type_info& aType)
{
    int status = 0;
    char* name = abi::__cxa_demangle(aType.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : aType.name();
    std::free(name);
    return text;
}

namespace {
template <class F>
std::string ShortestText(F aValue)
{
    if (std::isnan(aValue)) {
        return "NaN";
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), aValue);
    return std::string(buffer, result.ptr);
}
} // namespace

std::string NumberText(double aValue)
{
    return ShortestText(aValue);
}
std::string NumberText(float aValue)
{
    return ShortestText(aValue);
}

} // namespace Detail

std::string Body::GetTypeName() const
{
    return _holder ? Detail::DemangledName(_holder->Type()) : std::string();
}

} // namespace Mvc
