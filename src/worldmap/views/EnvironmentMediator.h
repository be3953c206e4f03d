#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/toolkit/effects/GhostingParams.h"

#include "platform/content/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AssetManagerRequestResult;
class GhostingBehavior;
namespace Render {
class Texture2D;
}

// The segment showroom: asks for the segment's scene whenever the segment
// changes while a showroom state is shown, keeps the assembled bike in its
// container and shows it per state, runs the showroom's ghosting through
// the main camera's GhostingBehavior, dresses two segments' scenes with
// pictures of the current model, and sends the user back to the city when
// the scene or bike shown is deleted from the device.
class EnvironmentMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "EnvironmentMediator";
    static constexpr const char* CONTAINER = "BikeContainer";
    static constexpr const char* HOLOGRAM_SCREEN = "Environment/CR_Environment/Environment_CR/HologramScreen";
    static constexpr const char* LONGHAUL_ACCESSORIES = "Environment/LH_Accessories";

    using GhostingList = std::vector<std::shared_ptr<GhostingParams>>;

    EnvironmentMediator();

    void InstantiateComponent() override;
    void SetSegmentSpecificUI() override;
    void HandleCloseView() override;
    void HandleApplicationReady() override;
    void HandleModelUpdated(std::shared_ptr<ModelVO> aModel) override;
    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;

    // The requests a state change asks of the ghosting (empty: none).
    static GhostingList GhostingForState(const Bikeloft::AppStateVO& aState);

    Engine::GameObject* GetCurrentModelObject() const { return _CurrentModel.Get(); }
    const std::string& GetCurrentModelCode() const { return _CurrentModelCode; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The view base's container, kept in the main scene.
    void CreateContainer();
    void LoadNewScene();
    void InstantiateGhosting();
    void HandleGhostingChanged(const std::optional<GhostingList>& aList);
    void HandleModelAssetsUpdated(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void HandleAssetsResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void HandleBikeCarouselSelectionChanged(const std::string& aCode);
    void UpdateBikeModel(bool aShow);
    void UpdateModelSpecificChanges(const std::string& aCode);
    void RequestSegmentAssetsBundle();
    std::shared_ptr<Render::Texture2D> GetTextureFromSceneBundles(const std::string& aName);
    void UpdateCircuitaSpecsScreen(const std::string& aCode);
    void UpdatedLonghaulPhotos(const std::string& aCode);

    Engine::Ref<Engine::GameObject> _CurrentModel;
    std::string _CurrentModelCode;
    Engine::Ref<GhostingBehavior> _Ghosting;
    Engine::Ref<Engine::AssetBundle> _SceneAssets;
};
