#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>

struct AssetMapVO;
class ModelConfigVO;

// Connects the consumer app to the core model loading: asks for the bundles
// of a configuration's model (for the scene or an off-screen screenshot) and,
// once the core has assembled a bike, makes that configuration and its model
// the configurator's current ones. A bike whose bundles are not stored yet is
// offered for download first (a load from the device could only fail); the
// configurator proxy keeps it for a load once the download is stored.
class BikeloftModelLoadCommand : public Mvc::SimpleCommand {
public:
    void OnRequestLoad(const std::shared_ptr<ModelConfigVO>& aConfig) { RequestLoad(aConfig, false); }
    void OnRequestLoadForScreenshot(const std::shared_ptr<ModelConfigVO>& aConfig) { RequestLoad(aConfig, true); }
    void OnConfigurationLoaded(const std::shared_ptr<ModelConfigVO>& aConfig);

private:
    void RequestLoad(const std::shared_ptr<ModelConfigVO>& aConfig, bool aScreenshot);
    // The screen shown now, "State/SubState"; empty before the first.
    std::string CurrentScreen() const;
    // The bike's bundles for the configuration's model and year; null (logged) for none.
    std::shared_ptr<AssetMapVO> MappingOf(const ModelConfigVO& aConfig);
    // Every bundle of the mapping stored on the device.
    bool IsStored(const AssetMapVO& aMapping);
    // Takes the assembled bike and its bundles down unless aNewModel is the one loaded.
    void ClearCachedModels(const std::string& aNewModel);
};
