#pragma once

#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>

class DataProxy;

namespace WorldMapView {

class TitleUIComponent;

// The city area's two-line title (strap line over the segment's name): set
// when the sub-state changes, hidden while the camera flies and faded in
// when it arrives.
class TitleUIMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "TitleUIMediator";
    static constexpr const char* TITLE_PATH = "WorldMapView_UI/Screen Space UI Canvas/Title";
    // The key's prefix; the segment's enumeration name follows.
    static constexpr const char* STRAPLINE_KEY = "STRAPLINE_";

    TitleUIMediator();

    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;

    bool IsTitleActive() const { return active; }
    TitleUIComponent* GetViewComponent() const;
    Engine::GameObject* GetTitleObject() const { return gameObject.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnUILoaded();
    void OnCameraMoveTo();
    void OnCameraMoveToComplete();

    bool active = false;
    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Ref<TitleUIComponent> viewComponent;
    DataProxy* dataProxy = nullptr;
};

} // namespace WorldMapView
