#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

namespace ReviewTool {

class SessionItemNavigationPanelBehaviour;

// Previous and next over the current session's items; shown with the
// review panels, redrawn whenever another item becomes current.
class SessionItemNavigationPanelMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SessionItemNavigationPanelMediator";
    static constexpr const char* VIEW_NAME = "SessionItemNavigationPanel";
    static constexpr int PANEL_SIBLING_INDEX = 5;

    SessionItemNavigationPanelMediator();
    ~SessionItemNavigationPanelMediator() override;

    void HandleShowView() override;
    void HandleCloseView() override;
    void OpenSessionItem();
    void OnNavigationRightClickHandler();
    void OnNavigationLeftClickHandler();
    // Nothing calls them; the panel's on/off switch.
    void HandleViewChange(bool aShow) { HandleViewState(aShow); }

    SessionItemNavigationPanelBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<SessionItemNavigationPanelBehaviour> _View;
};

} // namespace ReviewTool
