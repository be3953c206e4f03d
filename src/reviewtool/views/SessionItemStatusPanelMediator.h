#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <string>

namespace ReviewTool {

class SessionItemStatusPanelBehaviour;

// The verdict buttons of the review screen, shown while the panels are.
class SessionItemStatusPanelMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SessionItemStatusPanelMediator";
    static constexpr const char* VIEW_NAME = "SessionItemStatusPanel";
    static constexpr int PANEL_SIBLING_INDEX = 5;

    SessionItemStatusPanelMediator();
    ~SessionItemStatusPanelMediator() override;

    void HandleShowView() override;
    void HandleCloseView() override;
    // Nothing calls these; the panel's on/off switches.
    void HandleViewChange(bool aShow) { HandleViewState(aShow); }
    void OnSessionItemStatusChangedHandler(const std::string& aVerdict);

    SessionItemStatusPanelBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<SessionItemStatusPanelBehaviour> _View;
};

} // namespace ReviewTool
