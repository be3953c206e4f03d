#pragma once

#include "src/catalogue/ConfiguratorAccess.h"
#include "src/configurator/ConfigStepVO.h"

#include "platform/mvc/Proxy.h"

#include <memory>
#include <string>
#include <vector>

namespace Bikeloft {
class ApplicationStateProxy;
}
class ModelConfigVO;
class ModelVO;
class PartTypesParam;
class PartVO;

// Owner of the one configuration every configurator view and command edits,
// the catalogue model it is built on, the part types being worked on and the
// part editor's step stack. The configuration is shared by reference: a change
// made through the proxy is seen by every holder at once.
class ConfiguratorProxy : public Mvc::Proxy, public ConfiguratorAccess {
public:
    static constexpr const char* NAME = ConfiguratorAccess::PROXY_NAME;

    using PartList = std::vector<std::shared_ptr<PartVO>>;

    ConfiguratorProxy();

    // Never null: an empty configuration is made and kept on first read.
    std::shared_ptr<ModelConfigVO> GetCurrentConfig() override;
    void SetCurrentConfig(std::shared_ptr<ModelConfigVO> aConfig) override;
    std::shared_ptr<ModelVO> GetCurrentModelData() const override { return _currentModelData; }
    // Another model (null included) is stored and announced with "ModelNotes.ModelUpdated".
    void SetCurrentModelData(std::shared_ptr<ModelVO> aModel) override;

    const std::shared_ptr<std::vector<std::string>>& GetSelectedPartTypes() const { return _selectedPartTypes; }
    // Another list is stored and announced with "Bikeloft.SelectedPartTypesUpdated".
    void SetSelectedPartTypes(std::shared_ptr<std::vector<std::string>> aPartTypes);

    // Stores the part objects themselves, skipping IDs already configured;
    // true (and the configuration marked changed, unsaved) when one was added.
    bool AddParts(const PartList& aParts) override;
    // True (changed, unsaved) when a configured part of a given ID was removed.
    bool RemoveParts(const PartList& aParts);

    // The first configured part of exactly that ID; null for none.
    std::shared_ptr<PartVO> getPartConfigured(const std::string& aPartId);
    // The configured parts of that type, letter case ignored, in configuration order.
    PartList getPartsConfiguredByType(const std::string& aPartType);

    void AddStep(std::shared_ptr<PartTypesParam> aParams, ConfigStepVO::STEP_TYPE aType);
    int GetStepCount() const { return static_cast<int>(_steps.size()); }
    // Bottom first.
    const std::vector<std::shared_ptr<ConfigStepVO>>& GetSteps() const { return _steps; }
    // Null on an empty stack.
    std::shared_ptr<ConfigStepVO> GetLastStep() const;
    void RemoveLastStep();
    void RemoveAllSteps();

    // A configuration whose bike was asked for in the scene before its
    // bundles were stored, with the screen that asked ("State/SubState"): it
    // is loaded once they are downloaded, while that screen is still shown
    // (the garage's configurations mediator asks for it then).
    struct AwaitedLoad {
        std::shared_ptr<ModelConfigVO> Config;
        std::string Screen;
    };
    void SetAwaitedLoad(AwaitedLoad aLoad) { _awaitedLoad = std::move(aLoad); }
    const AwaitedLoad& GetAwaitedLoad() const { return _awaitedLoad; }
    void ClearAwaitedLoad() { _awaitedLoad = {}; }
    // "State/SubState" of the screen shown; empty without a state.
    static std::string ScreenOf(const Bikeloft::ApplicationStateProxy* aStates);

private:
    AwaitedLoad _awaitedLoad;
    std::shared_ptr<ModelConfigVO> _currentConfig;
    std::vector<std::shared_ptr<ConfigStepVO>> _steps;
    std::shared_ptr<std::vector<std::string>> _selectedPartTypes;
    std::shared_ptr<ModelVO> _currentModelData;
};
