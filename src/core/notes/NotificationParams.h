#pragma once

#include "platform/mvc/Body.h"

#include <string>

// A notification to send later, such as the answer to one message-box button.
class NotificationParams {
public:
    NotificationParams(std::string aName, Mvc::Body aBody = {}) : Name(std::move(aName)), Body(std::move(aBody)) {}

    std::string Name;
    Mvc::Body Body;

    std::string ToString() const { return Name; }
};
