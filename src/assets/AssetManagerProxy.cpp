#include "src/assets/AssetManagerProxy.h"

#include "src/core/CoreBehaviour.h"

AssetManagerProxy::AssetManagerProxy(CoreBehaviour* aBehaviour) : Mvc::Proxy(NAME), _behaviour(aBehaviour) {}
