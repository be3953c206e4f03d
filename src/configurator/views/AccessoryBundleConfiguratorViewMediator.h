#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <memory>
#include <string>

class AccessoryBundleBar;
class AccessoryBundleConfiguratorBehavior;
class BackgroundViewBehavior;
class ModelAccessoryBundleVO;
class ModelConfigVO;

// The accessory bundle screen of the configurator: shown in the sub-state
// ("Configurator", "AccessoryBundleConfigurator"), it fills the bar with the
// model's bundles and turns the bar's events into the bundle requests and
// the highlight notes of the configurator flow.
class AccessoryBundleConfiguratorViewMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "AccessoryBundleConfiguratorViewMediator";
    static constexpr const char* VIEW_NAME = "AccessoryBundleConfiguratorView";
    static constexpr const char* DONE_BUTTON = "done";
    static constexpr const char* DONE_SOUND = "CONFIGURATOR_DONE_CATEGORY";

    AccessoryBundleConfiguratorViewMediator();
    ~AccessoryBundleConfiguratorViewMediator() override;

    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;
    void HandleLocaleUpdated() override;
    void HandleThemesUpdated() override;
    void HandleScreenSizeUpdated() override;
    void InstantiateComponent() override;
    void HandleCloseView() override;
    void OnRemove() override;

    AccessoryBundleConfiguratorBehavior* GetBehavior() const { return _behavior.Get(); }
    AccessoryBundleBar* GetBar() const { return _accessoryBundleBar.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void SetTexts();
    void ApplyThemes();
    void OnButtonClick(const std::string& aId);
    void OnBundleChanged(const std::shared_ptr<ModelAccessoryBundleVO>& aBundle, bool aRemove);
    void OnBundleSelected(const std::shared_ptr<ModelAccessoryBundleVO>& aBundle);
    void OnSingleItemSelected(const std::string& aCategory, const std::string& aPartType);
    void HandleConfigChanged(const std::shared_ptr<ModelConfigVO>& aConfig);
    void HandleConfigEditParts();
    void HandleCameraIgnoreInput(bool aIgnore);
    void DestroyBar();
    void PlayDoneSound();
    bool IsShown() const;
    std::shared_ptr<ModelConfigVO> CurrentConfig() const;

    Engine::Ref<AccessoryBundleConfiguratorBehavior> _behavior;
    Engine::Ref<AccessoryBundleBar> _accessoryBundleBar;
    // Optional: a view without a backdrop of its own has none.
    Engine::Ref<BackgroundViewBehavior> _bckgBehavior;
};
