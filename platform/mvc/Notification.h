#pragma once

#include "platform/mvc/Body.h"

#include <string>
#include <utility>

namespace Mvc {

class Notification {
public:
    explicit Notification(std::string aName, Body aBody = {}, std::string aType = "");

    const std::string& GetName() const { return _name; }
    const Body& GetBody() const { return _body; }
    const std::string& GetType() const { return _type; }
    void SetBody(Body aBody) { _body = std::move(aBody); }
    void SetType(std::string aType) { _type = std::move(aType); }

    // "name|body", the form in which tests record notifications.
    std::string ToString() const;

    // Set by the first typed receiver that finds the body of the wrong type,
    // so that one send is reported once however many receivers hear it.
    bool MarkBodyMismatch() const { return !std::exchange(_bodyMismatchReported, true); }

private:
    std::string _name;
    Body _body;
    std::string _type;
    mutable bool _bodyMismatchReported = false;
};

} // namespace Mvc
