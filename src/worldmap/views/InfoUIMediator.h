#pragma once

#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <memory>

class AssetManagerRequestResult;

namespace WorldMapView {

class InfoUIComponent;

// The info panel of a bike whose files are not on the device: opens when the
// camera reaches the area's info position in "CityInfo", offers the
// download, and enters the segment with the bike once it has arrived.
class InfoUIMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "InfoUIMediator";
    static constexpr const char* PANEL = "Info";

    InfoUIMediator();

    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleLocaleUpdated() override;

    bool IsActive() const { return active; }
    InfoUIComponent* GetViewComponent() const;
    Engine::GameObject* GetPanel() const { return gameObject.Get(); }

    void OnEnterButtonClick();
    // No result: the request failed or there was nothing to ask for.
    void HandleBikeDownloaded(const std::shared_ptr<AssetManagerRequestResult>& aResult);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnUILoaded();
    void OnCameraMoveToComplete();
    bool InHome() const;

    bool active = false;
    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Ref<InfoUIComponent> _view;
};

} // namespace WorldMapView
