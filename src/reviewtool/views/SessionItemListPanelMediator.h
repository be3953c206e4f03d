#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

namespace ReviewTool {

class SessionItemListPanelBehaviour;

// The item list panel of the review screen, shown in list mode while the
// panels are visible; it redraws on every item change.
class SessionItemListPanelMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SessionItemListPanelMediator";
    static constexpr const char* VIEW_NAME = "SessionItemListPanel";
    static constexpr int PANEL_SIBLING_INDEX = 5;

    SessionItemListPanelMediator();
    ~SessionItemListPanelMediator() override;

    void HandleShowView() override;
    void HandleCloseView() override;
    void OpenSessionItem();
    void RedrawRows();
    // Nothing calls it; the panel's on/off switch.

    SessionItemListPanelBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<SessionItemListPanelBehaviour> _View;
};

} // namespace ReviewTool
