#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"
#include "src/configurator/components/BikePartConfiguratorBehavior.h"
#include "src/core/notes/AudioFileParams.h"

#include <memory>
#include <string>

class BackgroundViewBehavior;
class EditPartsParams;
class ModelConfigVO;
class PartVO;

// The part configurator in ("Configurator", "PartConfigurator"): shows the
// flow's part list in the 3D carousel (replaceable parts) or the 2D list
// (optional parts), reports the selection to the flow, turns done, back,
// taps and the list's actions into part requests, offers the colour wheel
// and plays the parts' preview sounds.
class BikePartConfiguratorViewMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "BikePartConfiguratorMediator";
    static constexpr const char* VIEW_NAME = "BikePartConfiguratorView";

    BikePartConfiguratorViewMediator();

    void InstantiateComponent() override;
    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleLocaleUpdated() override;
    void HandleThemesUpdated() override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;
    void SetSegmentSpecificUI() override;
    void HandleScreenSizeUpdated() override;
    void HandleCloseView() override;

    // The ids the view reports.
    void OnButtonClick(const std::string& aId);
    BikePartConfiguratorBehavior* GetView() const { return _behavior.Get(); }
    BikePartConfiguratorBehavior::EDIT_MODE GetMode() const { return theMode; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnPartRemoveClick();
    bool IsViewActive() const;
    void HandleEditParts(const std::shared_ptr<EditPartsParams>& aParams);
    void HandleConfigChanged(const std::shared_ptr<ModelConfigVO>& aConfig);
    void HandleCameraIgnoreInput(bool aIgnore);
    void HandleAudioFileStateChanged(const std::shared_ptr<AudioFileParams>& aParams);
    void OnSelectionChange(const std::shared_ptr<PartVO>& aPart);
    void OnAnySelectionChanged();
    void OnAudioClick(AudioFileState aState);
    void UpdateColorWheel();
    void StopPartSound();
    void ShowMutedBox();
    void Finish();
    void RequestAdd();
    void PlaySound(const std::string& aSound);

    Engine::Ref<BikePartConfiguratorBehavior> _behavior;
    Engine::Ref<BackgroundViewBehavior> _bckgBehavior;
    BikePartConfiguratorBehavior::EDIT_MODE theMode = BikePartConfiguratorBehavior::EDIT_MODE::EDIT_MODE_3D_CAROUSEL;
    std::string _selectedPartId;
    std::shared_ptr<ModelConfigVO> _config;
};
