#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <string>

namespace ReviewTool {

class ReviewBehaviour;

// The review screen of state running/review: shows and hides every review
// panel together and keeps whether they are in list or single-item mode.
class ReviewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "ReviewView";
    static constexpr const char* VIEW_NAME = "ReviewView";

    ReviewMediator();
    ~ReviewMediator() override;

    void HandleShowView() override;
    void HandleCloseView() override;
    void OnUIVisibilityChange(bool aVisible);

    bool ListModeState = true;
    ReviewBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<ReviewBehaviour> _View;
};

} // namespace ReviewTool
