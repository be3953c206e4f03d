#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Mediator.h"

#include <memory>

namespace Bikeloft {
class AppStateVO;
}

namespace WorldMapView {

class IconUIComponent;

// The overlay's "Icon": a copy of the tapped card that flies to the info
// panel, shown from the tap until the city's next sub-state but "CityInfo".
class IconUIMediator : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "IconUIMediator";
    static constexpr const char* ICON = "Icon";
    static constexpr const char* OVERLAY_ROOT = "WorldMapView_UI";

    IconUIMediator();

    IconUIComponent* GetViewComponent() const;
    Engine::GameObject* GetIcon() const { return gameObject.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState);
    void OnUILoaded();
    void OnSegmentButtonClicked(const Engine::Ref<Engine::GameObject>& aButton);
    void OnCarouselButtonClicked(const Engine::Ref<Engine::GameObject>& aCard);

    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Ref<IconUIComponent> _view;
};

} // namespace WorldMapView
