/*
 * Stores the proxy's name and gives both registration hooks empty defaults.
 */
#include "platform/mvc/Proxy.h"

namespace Mvc {

Proxy::Proxy(std::string aName) : _proxyName(std::move(aName))
{}

void Proxy::OnRegister()
{}
void Proxy::OnRemove()
{}

} // namespace Mvc
