/*
 * Applies a colour to the 3D model first and records it second. Both handlers reach the
 * configuration through ConfiguratorProxy and the model through ModelLoaderProxy, and do nothing
 * when either or the request is missing. A key that is already recorded is still sent to the
 * model, but causes no change mark, notification or analytics event.
 */
#include "src/configurator/ColorChangeCommand.h"

#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/configurator/ConfiguratorAnalytics.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"

#include "platform/mvc/Facade.h"

void ColorChangeCommand::OnBikeColorChange(const std::shared_ptr<ColorChangeParams>& aParams)
{
    Mvc::Facade* facade = GetFacade();
    auto* proxy = facade ? facade->Retrieve<ConfiguratorProxy>() : nullptr;
    auto* model = facade ? facade->Retrieve<ModelLoaderProxy>() : nullptr;
    if (!proxy || !model || !aParams) {
        return;
    }
    std::shared_ptr<ModelConfigVO> config = proxy->GetCurrentConfig();
    // Called before the comparison below, so a request for the recorded colour still puts it on
    // the model again, for instance after another colour was shown.
    model->SetModelColor(aParams->colorKey, &config->Parts);
    if (config->ModelColor == aParams->colorKey) {
        return;
    }
    // A colour the bike's mapping does not have leaves the bike as it was, so
    // the configuration must not claim it either.
    if (model->GetCurrentBikeColor() != aParams->colorKey) {
        return;
    }
    config->ModelColor = aParams->colorKey;
    // Runs only for an accepted new colour, and before CONFIG_CHANGED goes out, so listeners are
    // told after the parts have been checked.
    model->CheckDependencies(config->Parts);
    config->IsSaved = false;
    config->IsChanged = true;
    SendNotification(BikeloftNotes::CONFIG_CHANGED, config);
    ConfiguratorAnalytics::TrackEvent(facade, ConfiguratorAnalytics::CAT_BIKE, ConfiguratorAnalytics::ACTION_COLOR,
                                      config->GetModelSKU());
}

void ColorChangeCommand::OnPartColorChange(const std::shared_ptr<ColorChangeParams>& aParams)
{
    Mvc::Facade* facade = GetFacade();
    auto* proxy = facade ? facade->Retrieve<ConfiguratorProxy>() : nullptr;
    auto* model = facade ? facade->Retrieve<ModelLoaderProxy>() : nullptr;
    if (!proxy || !model || !aParams) {
        return;
    }
    if (aParams->part) {
        // The preview is set even when the key equals the selected one; only the recording below
        // depends on a difference.
        model->SetPartPreviewColor(aParams->colorKey, *aParams->part, aParams->partObject.Get());
    }
    if (!aParams->part || aParams->part->SelectedColorKey == aParams->colorKey) {
        return;
    }
    aParams->part->SelectedColorKey = aParams->colorKey;
    // The requested part and the configured one may be separate objects with the same ID, so the
    // key is written to both.
    if (std::shared_ptr<PartVO> configured = proxy->getPartConfigured(aParams->part->ID)) {
        configured->SelectedColorKey = aParams->colorKey;
    }
    std::shared_ptr<ModelConfigVO> config = proxy->GetCurrentConfig();
    config->IsSaved = false;
    config->IsChanged = true;
    SendNotification(BikeloftNotes::CONFIG_CHANGED, config);
    ConfiguratorAnalytics::TrackEvent(
        facade, ConfiguratorAnalytics::CAT_PART,
        AnalyticsAccess::Pairs{
            {ConfiguratorAnalytics::ACTION_COLOR, aParams->part->GetVariationCodeOfColor(aParams->colorKey)},
            {ConfiguratorAnalytics::ACTION_SKU, config->GetModelSKU()}});
}
