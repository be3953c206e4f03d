#include "src/startup/commands/PrepareControllerCommand.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/ProductDataProxy.h"

#include "platform/mvc/Facade.h"

#include <memory>

namespace Core {

void PrepareControllerCommand::Execute()
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    // Order matters: the product data proxy reads the built-in data while it is
    // registered, and the later proxies may look at what it read.
    facade->RegisterProxy(std::make_shared<CachingLoaderProxy>());
    facade->RegisterProxy(std::make_shared<ProductDataProxy>());
    facade->RegisterProxy(std::make_shared<CameraDataProxy>());
    facade->RegisterProxy(std::make_shared<AssetMappingProxy>());
    facade->RegisterProxy(std::make_shared<ModelLoaderProxy>());
    facade->RegisterProxy(std::make_shared<SegmentAssetsProxy>());
}

} // namespace Core
