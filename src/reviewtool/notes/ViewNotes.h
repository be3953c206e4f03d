#pragma once

#include "platform/mvc/Note.h"

#include <memory>
#include <string>

class SessionItemStatusVO;

namespace Mvc {
class Facade;
}

namespace ReviewTool {

// The review tool's view notifications. The consumer app has a table of the
// same prefix; none of its names is declared in both.
class ViewNotes {
public:
    static constexpr const char* NAME = "ViewNotes.";

    // Body: "start", "quit", or the sub-state of state running.
    static constexpr Mvc::Note<std::string> CHANGE_VIEW{"ViewNotes.ChangeView"};
    static constexpr Mvc::Note<> SHOW_LOGIN_POPUP{"ViewNotes.ShowLoginPopup"};
    static constexpr Mvc::Note<> OPEN_MAIN_MENU{"ViewNotes.OpenMainMenu"};
    static constexpr Mvc::Note<> HIDE_MAIN_MENU{"ViewNotes.HideMainMenu"};
    static constexpr Mvc::Note<> SHOW_SESSION_FEEDBACK{"ViewNotes.ShowSessionFeedback"};
    static constexpr Mvc::Note<> FINISH_SESSION{"ViewNotes.FinishSession"};
    static constexpr Mvc::Note<bool> CHANGE_REVIEW_UI_VISIBILITY{"ViewNotes.ChangeReviewUIVisibility"};
    // True for the item list, false for the single item.
    static constexpr Mvc::Note<bool> CHANGE_REVIEW_UI_LIST_MODE_STATE{"ViewNotes.ChangeReviewUIMode"};
    // A verdict left without submit was taken back; the panels redraw.
    static constexpr Mvc::Note<std::shared_ptr<SessionItemStatusVO>> SESSION_ITEM_STATUS_WITHDRAWN{
        "ViewNotes.SessionItemStatusWithdrawn"};

    // Binds nothing.
    static void Register(Mvc::Facade& aFacade);
};

} // namespace ReviewTool
