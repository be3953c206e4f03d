/*
 * Builds a notification by moving its parts in, and renders it as text without the type.
 */
#include "platform/mvc/Notification.h"

namespace Mvc {

Notification::Notification(std::string aName, Body aBody, std::string aType)
    : _name(std::move(aName)), _body(std::move(aBody)), _type(std::move(aType))
{}

std::string Notification::ToString() const
{
    return _name + "|" + _body.ToString();
}

} // namespace Mvc
