/*
 * Declares the command that handles a state announcement, with one private handler per action and
 * the choice between them made in Execute.
 */
#pragma once

#include "platform/mvc/Command.h"

#include <memory>
#include <string>

namespace ReviewTool {

class AppStateVO;

// Performs the action of an announced state.
class CheckApplicationStateCommand : public Mvc::Command<std::shared_ptr<AppStateVO>> {
protected:
    // A null state is ignored.
    void Execute(const std::shared_ptr<AppStateVO>& aState) override;

private:
    void HandleStateReady();
    void HandleStateLoadSettings();
    void HandleStateLoadLocalization();
    void HandleStateCheckLogin();
    void HandleStateLogin();
    void HandleStateLoadData();
    void HandleStateLoadManifest();
    // The one handler with an argument, as the sub-state decides which view opens.
    void HandleStateRunning(const std::string& aSubState);
    void HandleStateLogout();
    void HandleStateQuit();
    // No state leads here.
    void HandleStateDownloadData();
};

} // namespace ReviewTool
