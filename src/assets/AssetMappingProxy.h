/*
 * Declares a proxy that adds only a name to Mvc::Proxy.
 */
#pragma once

#include "platform/mvc/Proxy.h"

class AssetMappingProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "AssetMappingProxy";

    AssetMappingProxy();
};
