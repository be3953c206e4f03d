#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <memory>
#include <string>

namespace ReviewTool {

class StartViewBehaviour;

// The start view: up for "start" (ready, login, log-out), destroyed by any
// other view name. While the tool starts, checks the stored login or loads
// the content it shows what it waits for, with a turning ring; never under
// the login form.
class StartViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "StartViewMediator";
    static constexpr const char* VIEW_NAME = "StartView";

    StartViewMediator();

    void HandleViewChange(const std::string& aView);
    void HandleStateUpdated(const std::shared_ptr<AppStateVO>& aState);
    void HandleShowView() override;
    void HandleCloseView() override;
    // Nothing calls it; kept as the view's on/off switch.

    StartViewBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The progress text of the state, empty where nothing is awaited.
    std::string ProgressText() const;
    void ShowProgress();

    Engine::Ref<StartViewBehaviour> _View;
    std::string _State;
};

} // namespace ReviewTool
