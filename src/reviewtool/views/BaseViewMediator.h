#pragma once

#include "src/core/views/CoreViewMediator.h"

#include <memory>
#include <string>

namespace ReviewTool {

class AppStateVO;

// Base of every review-tool view mediator: its templates live under
// "ReviewTool/Views/", and the announced state and locale changes become
// hooks. A subclass that leaves out this RegisterHandlers hears only its own
// notes (the login, start and blocker views do).
class BaseViewMediator : public CoreViewMediator {
public:
    static constexpr const char* VIEWS_PATH = "ReviewTool/Views/";

    explicit BaseViewMediator(const std::string& aMediatorName);

    virtual void HandleApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState) {}
    virtual void HandleLocaleUpdated() {}
    // The review tool has no receiver for these sounds; they are sent for
    // whoever wants to play them.
    virtual void PlayGenericButtonSound(bool aBig);
    // The base close, after renaming the view object: it lives on until the
    // end of the frame, and the base would adopt it by name if the view is
    // shown again in the same frame (the panels are hidden and shown so).
    void HandleCloseView() override;

protected:
    void RegisterHandlers(Handlers& aHandlers) override;
};

} // namespace ReviewTool
