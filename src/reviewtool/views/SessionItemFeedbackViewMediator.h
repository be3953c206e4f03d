#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SessionItemStatusVO;

namespace ReviewTool {

class SessionItemFeedbackViewBehavior;

// The feedback dialog over the review screen: opens on the comments button
// with the current item's history, and by itself on a verdict that needs a
// comment; submits the shown entry's comment. A verdict just given and left
// without submit (cancel, or closing the empty-comment box) is taken back,
// so nothing counts that never reached the service.
class SessionItemFeedbackViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SessionItemFeedbackViewMediator";
    static constexpr const char* VIEW_NAME = "SessionItemFeedbackView";
    static constexpr const char* MESSAGE_BOX_ID = "SessionItemFeedbackView";

    SessionItemFeedbackViewMediator();
    ~SessionItemFeedbackViewMediator() override;

    void HandleShowSessionItemFeedback(bool aNew);
    void HandleSessionStatusCreated(const std::shared_ptr<SessionItemStatusVO>& aStatus);
    void Show(const std::vector<std::shared_ptr<SessionItemStatusVO>>& aList, bool aNew);
    void InstantiateComponent() override;
    void HandleCloseView() override;
    int GetValidFeedbackItemIndex(int aIndex) const;
    void SetFeedbackItem(int aPosition, bool aNew);
    std::shared_ptr<SessionItemStatusVO> GetFeedbackItem(int aPosition) const;
    void OnRightClickHandler();
    void OnLeftClickHandler();
    void OnSubmit(const std::shared_ptr<SessionItemStatusVO>& aEntry, const std::string& aComment);
    void OnCancel(const std::string& aComment);
    void ShowConfirmationModal(const std::shared_ptr<SessionItemStatusVO>& aEntry, const std::string& aComment);
    void OnMessageBoxResultHandler(const std::string& aBoxId, std::uint32_t aResult);
    void SubmitItemStatus(const std::shared_ptr<SessionItemStatusVO>& aEntry, const std::string& aComment);
    std::string TranslateStatus(const std::string& aStatus) const;
    void OnRemove() override;

    std::vector<std::shared_ptr<SessionItemStatusVO>> SessionItemFeedbackList;
    int CurrentFeedbackIndex = 0;
    std::shared_ptr<SessionItemStatusVO> CurrentData;
    std::string CurrentComment;

    SessionItemFeedbackViewBehavior* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;
    // Closes the dialog; a new verdict still waiting for its submit goes.
    void CloseFeedback();
    void WithdrawUnsubmitted();

    Engine::Ref<SessionItemFeedbackViewBehavior> _View;
    std::shared_ptr<SessionItemStatusVO> _unsubmitted;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ReviewTool
