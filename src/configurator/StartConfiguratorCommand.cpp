/*
 * Makes a configuration current and then asks for the configurator state. A configuration sent as
 * the body is used as it is; without one, a new configuration is filled from the current segment
 * and model.
 */
#include "src/configurator/StartConfiguratorCommand.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"

#include "platform/mvc/Facade.h"

void StartConfiguratorCommand::Execute(const std::shared_ptr<ModelConfigVO>& aConfig)
{
    Mvc::Facade* facade = GetFacade();
    auto* configurator = facade ? facade->Retrieve<ConfiguratorProxy>() : nullptr;
    auto* products = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    auto* mappings = facade ? facade->Retrieve<AssetMappingProxy>() : nullptr;
    // With one of the proxies missing the command ends here, and neither the current configuration
    // nor the application state changes.
    if (!configurator || !products || !mappings) {
        return;
    }
    std::shared_ptr<ModelConfigVO> config = aConfig;
    if (!config) {
        config = std::make_shared<ModelConfigVO>();
        if (const std::shared_ptr<SegmentVO>& segment = products->GetCurrentSegment()) {
            config->Segment = segment->Title;
        }
        config->ModelData = configurator->GetCurrentModelData();
        // Without a current model the code and the ABS flag keep the defaults of a new
        // configuration.
        if (config->ModelData) {
            config->ModelId = config->ModelData->Code;
            config->IsABSModel = config->ModelData->HasAbsOption();
        }
    }
    // Set before the state request, so that whoever reacts to the request already finds this
    // configuration.
    configurator->SetCurrentConfig(config);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>(Bikeloft::ApplicationState::CONFIGURATOR,
                                                            Bikeloft::ApplicationSubState::DEFAULT));
}
