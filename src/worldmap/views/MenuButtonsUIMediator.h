#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/Mediator.h"

#include <memory>
#include <string>

namespace Bikeloft {
class AppStateVO;
}

namespace WorldMapView {

class MenuButtonUIComponent;

// The city overlay's back button ("Back Button"): closed when the city
// leaves the carousel and the info panel; a click asks for the overview.
class MenuButtonsUIMediator : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "MenuButtonsUIMediator";
    static constexpr const char* BACK_BUTTON = "Back Button";

    MenuButtonsUIMediator();
    ~MenuButtonsUIMediator() override;

    bool IsActive() const { return active; }
    MenuButtonUIComponent* GetBackButton() const;

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState);
    void OnUILoaded();
    void OnBackButtonClick();

    bool active = false;
    Engine::Ref<MenuButtonUIComponent> backButton;
    int _clickListener = 0;
};

} // namespace WorldMapView
