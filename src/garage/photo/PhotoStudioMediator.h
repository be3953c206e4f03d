#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

class PhotoStudioBehavior;
namespace Mvc {
class Facade;
}

// The photo studio ("PhotoStudio"), first step of the photo mode: the camera
// angle, a light turned around the bike, the bike's name, then the picture
// (the filter step). The photo mode lasts from entering the studio until a
// state other than the studio or the filter step: it owns the one studio
// light and the switched-off mobile shaders, both outliving the studio view.
class PhotoStudioMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "PhotoStudioMediator";
    static constexpr const char* VIEW_NAME = "PhotoStudioView";
    static constexpr const char* TUTORIAL_CAMERA = "TUTORIAL_PHOTO_MODE_CAMERA";
    static constexpr const char* TUTORIAL_LIGHTING = "TUTORIAL_PHOTO_MODE_LIGHTING";
    // Lighting-wheel travel beyond this closes the tutorial.
    static constexpr float LIGHTING_TUTORIAL_ANGLE = 20.0f;

    PhotoStudioMediator();

    // The bike overview's "share": the studio is told the garage slot to
    // photograph and that back returns to the overview, then opened.
    static void EnterFromBikeOverview(Mvc::Facade& aFacade, int aSlot);

    void InstantiateComponent() override;
    void SetSegmentSpecificUI() override;
    void HandleCloseView() override;
    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleLocaleUpdated() override;
    void HandleThemesUpdated() override {}
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;

    void OnClickHandler(const std::string& aId);
    void OnEditWheelsStateChange(int aState);
    void OnPhotoAngleChanged(int aIndex);
    void OnPhotoLightingAngleChanged(float aAngle);
    void OnPhotoClicked();
    void OnBikeNameEdited(const std::string& aName);

    PhotoStudioBehavior* GetView() const { return _PhotoStudioView.Get(); }
    int GetSlotIndex() const { return _slotIndex; }
    const std::shared_ptr<Bikeloft::AppStateVO>& GetBackState() const { return _backState; }
    bool HasShaderFallback() const { return _hasShaderFallback; }
    Engine::GameObject* GetLightingObject() const { return _lightingObject.Get(); }
    // The dumps' "photo": slot, back state, the light, the shader cap, the
    // overlay, the name shown and the first-share flag.
    nlohmann::json Describe() const;

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void EnterStudio();
    void EndPhotoMode();
    void AdvanceNextTutorial();
    void PlaySound(const char* aSound);
    void EnableOrbitCamera(bool aEnabled);

    Engine::Ref<PhotoStudioBehavior> _PhotoStudioView;
    std::shared_ptr<Bikeloft::AppStateVO> _backState;
    bool _hasShaderFallback = false;
    bool _showOverlay = true;
    int _slotIndex = -1;
    // The photo mode's light, kept across the studio's views.
    Engine::Ref<Engine::GameObject> _lightingObject;
};
