/*
 * Base of the named objects that Model files under GetProxyName, calling OnRegister and OnRemove
 * as they come and go.
 */
#pragma once

#include "platform/mvc/Notifier.h"

#include <string>

namespace Mvc {

class Proxy : public Notifier {
public:
    explicit Proxy(std::string aName);

    const std::string& GetProxyName() const { return _proxyName; }

    virtual void OnRegister();
    virtual void OnRemove();

private:
    std::string _proxyName;
};

} // namespace Mvc
