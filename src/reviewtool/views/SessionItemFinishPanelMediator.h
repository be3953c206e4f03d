#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

class Session;

namespace ReviewTool {

class SessionItemFinishPanelBehaviour;

// The finish button of the review screen: on screen (with the panels) once
// every item has a verdict; after a confirmation it concludes the session.
// While the service answers the button is off; a failure says so and turns
// it on again.
class SessionItemFinishPanelMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SessionItemFinishPanelMediator";
    static constexpr const char* VIEW_NAME = "SessionItemFinishPanel";
    static constexpr const char* MESSAGE_BOX_ID = "SessionItemFinish";
    static constexpr const char* FAILED_BOX_ID = "SessionItemFinishFailed";
    static constexpr const char* FINISH_FAILED_TEXT = "The review session could not be concluded";
    static constexpr int PANEL_SIBLING_INDEX = 5;

    SessionItemFinishPanelMediator();
    ~SessionItemFinishPanelMediator() override;

    void HandleViewChange(const std::string& aView);
    void HandleSessionItemStatusUpdated();
    void HandleShowView() override;
    void HandleCloseView() override;
    // Nothing calls these; the panel's on/off switches.
    void HandleReviewUIChange(bool aShow) { HandleViewState(aShow); }
    void OnSessionFinishHandler(const std::shared_ptr<Session>& aSession);
    void ShowConfirmationModal(const std::shared_ptr<Session>& aSession);
    void OnMessageBoxResultHandler(const std::string& aBoxId, std::uint32_t aResult);
    void SubmitSessionFinish();
    void HandleSessionFinishFailed(const std::string& aReason);
    void OnRemove() override;

    bool IsShowing = false;
    std::shared_ptr<Session> CurrentSession;

    SessionItemFinishPanelBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    bool IsCurrentSessionFinished() const;
    void SetFinishEnabled(bool aEnabled);
    void Unwire() override;

    Engine::Ref<SessionItemFinishPanelBehaviour> _View;
    // The message box outlives nothing of ours: its answer finds us through this.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ReviewTool
