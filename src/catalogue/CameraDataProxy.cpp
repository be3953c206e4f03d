#include "src/catalogue/CameraDataProxy.h"

CameraDataProxy::CameraDataProxy() : Mvc::Proxy(NAME) {}
