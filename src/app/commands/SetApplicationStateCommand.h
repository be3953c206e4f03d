#pragma once

#include "platform/engine/Routine.h"
#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>

namespace Mvc {
class Facade;
}

namespace Bikeloft {

class AppStateVO;

// The only writer of the application state: maps the start-up notifications
// to the ladder's states until "Start", takes explicit requests, checks what
// a state needs (internet, a model list) and tracks each change as a page.
class SetApplicationStateCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

    bool HasApplicationStarted() const;
    void SetApplicationState(const std::shared_ptr<AppStateVO>& aState);
    // False when the state cannot be set now; an internet check may set it later.
    bool HasRequirementsForNewState(const std::shared_ptr<AppStateVO>& aState);
    void SetState(const std::shared_ptr<AppStateVO>& aState);

    // The state that waits for its internet check.
    std::shared_ptr<AppStateVO> RequestedState;

private:
    enum class Continuation { WebView, Engine, NoInternet };

    bool StartInternetCheck(const std::shared_ptr<AppStateVO>& aState, bool aEngineView);
    void ShowMessage(const char* aHeaderKey, const char* aBodyKey);
    // Runs on the main thread, a frame after the check answered.
    static Engine::Routine Continue(std::string aFacadeKey, std::shared_ptr<AppStateVO> aState,
                                    Continuation aContinuation);
};

} // namespace Bikeloft
