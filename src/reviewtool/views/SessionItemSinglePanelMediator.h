#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

namespace ReviewTool {

class SessionItemSinglePanelBehaviour;

// The single item panel of the review screen, shown in single mode while the
// panels are visible; it redraws on every item change.
class SessionItemSinglePanelMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SessionItemSinglePanelMediator";
    static constexpr const char* VIEW_NAME = "SessionItemSinglePanel";
    static constexpr int PANEL_SIBLING_INDEX = 5;

    SessionItemSinglePanelMediator();
    ~SessionItemSinglePanelMediator() override;

    void HandleShowView() override;
    void HandleCloseView() override;
    void OpenSessionItem();
    // Nothing calls it; the panel's on/off switch.

    SessionItemSinglePanelBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<SessionItemSinglePanelBehaviour> _View;
};

} // namespace ReviewTool
