#pragma once

#include "platform/mvc/Proxy.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Mvc {

// The proxies by name; a later proxy of a name replaces the earlier one.
class Model {
public:
    explicit Model(std::string aKey);

    void RegisterProxy(std::shared_ptr<Proxy> aProxy);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& aName) const;
    bool HasProxy(const std::string& aName) const;
    std::shared_ptr<Proxy> RemoveProxy(const std::string& aName);
    // In the order of first registration; a replaced proxy keeps its place.
    const std::vector<std::string>& GetProxyNames() const { return _order; }

private:
    std::string _key;
    std::map<std::string, std::shared_ptr<Proxy>> _proxies;
    std::vector<std::string> _order;
};

} // namespace Mvc
