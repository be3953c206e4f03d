#include "src/assets/ModelLoaderProxy.h"

ModelLoaderProxy::ModelLoaderProxy() : Mvc::Proxy(NAME) {}
