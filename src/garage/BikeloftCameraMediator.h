#pragma once

#include "src/shell/model/MenuState.h"

#include "platform/engine/Ref.h"
#include "platform/mvc/Mediator.h"

#include <memory>
#include <string>
#include <vector>

class CameraMotionBehavior;

namespace Bikeloft {
class AppStateVO;
}

// Frames the bike with the main camera's orbit camera per application state:
// sends each screen's camera preset, shifts the framing sideways while a list
// menu covers part of the screen, and freezes the orbit camera while the main
// menu is open. No view; the first of the consumer app's view mediators.
class BikeloftCameraMediator : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "BikeloftCameraMediator";
    // The list menus' width in UI units (the configurator's overview and the
    // key-features list).
    static constexpr float MENU_WIDTH = 500.0f;

    BikeloftCameraMediator();

    void HandleApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState);
    void HandleConfigListModeToggle(bool aOn, bool a2DCard);
    void HandleBikeKeyFeaturesListModeToggle(bool aOn);
    void HandleMenuStateChanged(MenuState aState);
    void HandleSelectedPartTypes(const std::vector<std::string>& aPartTypes);

    // The sideways shift of the framing for a menu of aMenuWidth UI units on
    // a screen aScreenWidth pixels wide at UI scale aScale.
    static float ListModeOffset(float aScreenWidth, float aMenuWidth, float aScale);

    // The last view whose preset was sent ("" before any), and the orbit
    // camera (null without one): for the dumps.
    const std::string& GetLastView() const { return _lastView; }
    CameraMotionBehavior* GetCamera();

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void SendView(const char* aView);
    void ResetListModes();

    Engine::Ref<CameraMotionBehavior> _Camera;
    // Whether the orbit camera was enabled when the menu opened: -1 nothing recorded.
    int _menuState = -1;
    std::string _lastView;
};
