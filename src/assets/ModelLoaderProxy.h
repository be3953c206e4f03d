#pragma once

#include "platform/mvc/Proxy.h"

class ModelLoaderProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "ModelLoaderProxy";

    ModelLoaderProxy();
};
