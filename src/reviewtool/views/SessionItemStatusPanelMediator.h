#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SessionItemStatusVO;

namespace ReviewTool {

class SessionItemStatusPanelBehaviour;

// The verdict buttons of the review screen, shown while the panels are. A
// verdict the service did not save is offered again (Retry) in a message box.
class SessionItemStatusPanelMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SessionItemStatusPanelMediator";
    static constexpr const char* VIEW_NAME = "SessionItemStatusPanel";
    static constexpr int PANEL_SIBLING_INDEX = 5;
    static constexpr const char* RETRY_BOX_ID = "SessionItemStatusRetry";

    SessionItemStatusPanelMediator();
    ~SessionItemStatusPanelMediator() override;

    void HandleShowView() override;
    void HandleCloseView() override;
    // Nothing calls these; the panel's on/off switches.
    void HandleViewChange(bool aShow) { HandleViewState(aShow); }
    void OnSessionItemStatusChangedHandler(const std::string& aVerdict);
    void HandlePostFailed(const std::shared_ptr<SessionItemStatusVO>& aStatus);
    void OnRetryBoxResult(std::uint32_t aResult);
    void OnRemove() override;

    SessionItemStatusPanelBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<SessionItemStatusPanelBehaviour> _View;
    // Verdicts whose post failed since the retry box opened.
    std::vector<std::shared_ptr<SessionItemStatusVO>> _unsaved;
    bool _retryBoxOpen = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ReviewTool
