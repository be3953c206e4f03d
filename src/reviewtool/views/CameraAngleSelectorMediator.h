#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"
#include "src/reviewtool/views/CameraAngleSelectorParams.h"

#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

class SessionItemDataVO;

namespace ReviewTool {

class CameraAngleSelectorBehaviour;

// Puts the orbit camera at the artist's stored view of the current item or
// at one of five presets. The choice survives hiding the panels and goes
// back to the default with every new item.
class CameraAngleSelectorMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "CameraAngleSelectorMediator";
    static constexpr const char* VIEW_NAME = "CameraAngleSelector";
    static constexpr int SELECTOR_SIBLING_INDEX = 5;
    static constexpr const char* ARTIST = "artist";
    static constexpr const char* DEFAULT_PRESET = "leftside";

    CameraAngleSelectorMediator();
    ~CameraAngleSelectorMediator() override;

    void HandleShowView() override;
    void HandleCloseView() override;
    void SetData();
    std::string GetDefaultPreset() const;
    std::vector<CameraAngleSelectorParams> GetCameraAngleList() const;
    std::shared_ptr<SessionItemDataVO> GetSessionItemData() const;
    void OnCameraButtonClickHandler(const std::string& aPresetId);
    void HandleViewChange(const std::string& aView);
    void HandleSessionItemChange();
    // Nothing calls them; the selector's on/off switch.
    void HandleViewVisibility(bool aShow) { HandleViewState(aShow); }

    std::vector<CameraAngleSelectorParams> CameraAngleList;
    std::string currentPresetID;
    CameraAngleSelectorBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<CameraAngleSelectorBehaviour> _View;
};

} // namespace ReviewTool
