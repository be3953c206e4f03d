#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <string>

namespace ReviewTool {

class StartViewBehaviour;

// The start view: up for "start" (ready, login, log-out), destroyed by any
// other view name.
class StartViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "StartViewMediator";
    static constexpr const char* VIEW_NAME = "StartView";

    StartViewMediator();

    void HandleViewChange(const std::string& aView);
    void HandleShowView() override;
    void HandleCloseView() override;
    // Nothing calls it; kept as the view's on/off switch.

    StartViewBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    Engine::Ref<StartViewBehaviour> _View;
};

} // namespace ReviewTool
