#include "src/assets/SegmentAssetsProxy.h"

SegmentAssetsProxy::SegmentAssetsProxy() : Mvc::Proxy(NAME) {}
