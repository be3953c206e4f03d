#pragma once

#include "platform/mvc/Proxy.h"

class SegmentAssetsProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "SegmentAssetsProxy";

    SegmentAssetsProxy();
};
