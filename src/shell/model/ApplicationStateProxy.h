#pragma once

#include "platform/mvc/Proxy.h"
#include "src/shell/model/MenuState.h"

#include <memory>
#include <string>

namespace Bikeloft {

class AppStateVO;

// Owns the application state and the main-menu state. Only the state
// machine's command writes the application state and only the menu command
// the menu state; everyone else requests a change by notification.
class ApplicationStateProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "ApplicationStateProxy";

    // ("Init", "default"), menu Close.
    ApplicationStateProxy();

    const std::shared_ptr<AppStateVO>& GetState() const { return _AppState; }
    const std::shared_ptr<AppStateVO>& GetApplicationState() const { return _AppState; }
    MenuState GetMenuState() const { return _MenuState; }
    // True from the moment "Start" became current, after its announcement.
    bool GetApplicationStarted() const { return _ApplicationStarted; }
    bool GetOneModelMode() const { return _oneModelMode; }
    void SetOneModelMode(bool aOn) { _oneModelMode = aOn; }

    // State or sub-state differ, compared exactly.
    bool IsStateChanged(const AppStateVO& aState) const;

    // Resets the touch gestures on every call; a changed state keeps the
    // given record (writing its previous state) and announces it.
    void SetState(const std::shared_ptr<AppStateVO>& aState);
    void SetMenuState(MenuState aState);

private:
    std::shared_ptr<AppStateVO> _AppState;
    MenuState _MenuState = MenuState::Close;
    bool _ApplicationStarted = false;
    bool _oneModelMode = false;
};

} // namespace Bikeloft
