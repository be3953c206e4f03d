/*
 * Passes NAME to the Mvc::Proxy base and adds nothing else.
 */
#include "src/assets/AssetMappingProxy.h"

AssetMappingProxy::AssetMappingProxy() : Mvc::Proxy(NAME) {}
