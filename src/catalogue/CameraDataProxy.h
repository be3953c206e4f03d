#pragma once

#include "platform/mvc/Proxy.h"

class CameraDataProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "CameraDataProxy";

    CameraDataProxy();
};
