#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>

class ModelConfigVO;

// Connects the consumer app to the core model loading: asks for the bundles
// of a configuration's model (for the scene or an off-screen screenshot) and,
// once the core has assembled a bike, makes that configuration and its model
// the configurator's current ones.
class BikeloftModelLoadCommand : public Mvc::SimpleCommand {
public:
    void OnRequestLoad(const std::shared_ptr<ModelConfigVO>& aConfig) { RequestLoad(aConfig, false); }
    void OnRequestLoadForScreenshot(const std::shared_ptr<ModelConfigVO>& aConfig) { RequestLoad(aConfig, true); }
    void OnConfigurationLoaded(const std::shared_ptr<ModelConfigVO>& aConfig);

private:
    void RequestLoad(const std::shared_ptr<ModelConfigVO>& aConfig, bool aScreenshot);
    // Takes the assembled bike and its bundles down unless aNewModel is the one loaded.
    void ClearCachedModels(const std::string& aNewModel);
};
