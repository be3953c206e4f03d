#pragma once

#include <memory>
#include <vector>

class ModelConfigVO;
class ModelVO;
class PartVO;

// What the catalogue needs of the configurator's proxy, which is registered
// as "ConfiguratorProxy" by the applications that configure bikes. The
// catalogue only knows this interface, so the configurator can come later in
// the building order; its proxy derives from both Mvc::Proxy and this class.
class ConfiguratorAccess {
public:
    static constexpr const char* PROXY_NAME = "ConfiguratorProxy";

    virtual ~ConfiguratorAccess() = default;

    // Never null: a new empty configuration is made and kept when there is none.
    virtual std::shared_ptr<ModelConfigVO> GetCurrentConfig() = 0;
    // Stores the configuration itself; no copy, no notification.
    virtual void SetCurrentConfig(std::shared_ptr<ModelConfigVO> aConfig) = 0;
    // Null before a bike was chosen.
    virtual std::shared_ptr<ModelVO> GetCurrentModelData() const = 0;
    // A different model is stored and announced with "ModelNotes.ModelUpdated".
    virtual void SetCurrentModelData(std::shared_ptr<ModelVO> aModel) = 0;
    // Adds the parts whose ID is not yet configured; true when one was added.
    virtual bool AddParts(const std::vector<std::shared_ptr<PartVO>>& aParts) = 0;
};
