#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <optional>
#include <string>

namespace Bikeloft {
class ApplicationStateProxy;
}
class CoreBehaviour;

namespace WorldMapView {

// Owns the city's life inside state "Home": loads its two scenes, decides
// when it is ready, unloads it when another state is entered, handles back
// inside the city and enters a segment once the blackout is opaque. It has
// no view of its own.
class WorldMapViewMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "WorldMapViewMediator";
    static constexpr const char* ENVIRONMENT_ROOT = "WorldMapView_Environment";
    static constexpr const char* UI_ROOT_NAME = "WorldMapView_UI";

    // aBehaviour: the application behaviour when the start notification carried one.
    explicit WorldMapViewMediator(CoreBehaviour* aBehaviour = nullptr);

    void OnRegister() override;
    void HandleProductDataLoaded() override;
    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState) override;

    // The segment whose tag ("_CR_", "_RLRG_", ...) a camera position's name holds.
    static Segments SegmentOfCameraPosition(const std::string& aPositionName);
    // The segment's tag, "_CR_" for CIRCUITA; "" for NONE.
    static std::string TagOfSegment(Segments aSegment);

    bool IsReady() const { return _ready; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnApplicationReady();
    void OnEnvironmentLoaded(const std::optional<std::string>& aPath);
    void OnUILoaded();
    void OnEnterClick();
    void OnBlackoutOpaque();
    // The city finished loading after the user had left "Home": unload it
    // again rather than pulling the user back into the city.
    bool UnloadWhenHomeWasLeft();
    // Asks for the city to be unloaded and forgets its objects.
    void UnloadCity();
    bool IsHome() const;
    void RequestHome(const char* aSubState);
    void SetSceneObjectActive(const Engine::Ref<Engine::GameObject>& aObject, bool aActive);

    Engine::Ref<Engine::GameObject> _environment;
    Engine::Ref<Engine::GameObject> _ui;
    bool _ready = false;
    bool _isProductDataComplete = false;
    Bikeloft::ApplicationStateProxy* _applicationStateProxy = nullptr;
    bool _hasRunOnBlackoutOpaque = true;
    bool _loadCarousel = false;
    bool _isFirstInit = true;
};

} // namespace WorldMapView
