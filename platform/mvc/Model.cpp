/*
 * Holds proxies in a map for lookup and their names in a separate vector for order. Registration
 * and removal update both and call the proxy's hooks.
 */
#include "platform/mvc/Model.h"

namespace Mvc {

Model::Model(std::string aKey) : _key(std::move(aKey))
{}

void Model::RegisterProxy(std::shared_ptr<Proxy> aProxy)
{
    if (!aProxy) {
        return;
    }
    const std::string name = aProxy->GetProxyName();
    auto found = _proxies.find(name);
    const bool known = found != _proxies.end();
    if (known && found->second != aProxy) {
        std::shared_ptr<Proxy> replaced = found->second;
        _proxies.erase(found);
        // The old proxy has left the map by now, so its hook no longer finds itself by name.
        replaced->OnRemove();
    }
    aProxy->InitializeNotifier(_key);
    // With names A, B, replacing A adds nothing here and the order stays A, B.
    if (!known) {
        _order.push_back(name);
    }
    _proxies[name] = aProxy;
    // Runs last, so the hook can already use the facade key and be looked up.
    aProxy->OnRegister();
}

std::shared_ptr<Proxy> Model::RetrieveProxy(const std::string& aName) const
{
    auto found = _proxies.find(aName);
    return found == _proxies.end() ? nullptr : found->second;
}

bool Model::HasProxy(const std::string& aName) const
{
    return _proxies.count(aName) > 0;
}

std::shared_ptr<Proxy> Model::RemoveProxy(const std::string& aName)
{
    auto found = _proxies.find(aName);
    if (found == _proxies.end()) {
        return nullptr;
    }
    std::shared_ptr<Proxy> proxy = found->second;
    _proxies.erase(found);
    std::erase(_order, aName);
    proxy->OnRemove();
    return proxy;
}

} // namespace Mvc
