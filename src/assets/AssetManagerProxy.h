#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/Proxy.h"

class CoreBehaviour;

class AssetManagerProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "AssetManagerProxy";

    explicit AssetManagerProxy(CoreBehaviour* aBehaviour);

    CoreBehaviour* GetAppBehaviour() const { return _behaviour.Get(); }

private:
    Engine::Ref<CoreBehaviour> _behaviour;
};
