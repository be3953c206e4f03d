#pragma once

#include "src/catalogue/BuildInfoVO.h"

#include "platform/engine/Routine.h"
#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <optional>
#include <string>

class CachingLoaderProxy;
class CachingLoaderSettings;

namespace Bikeloft {

class SettingsProxy;

// The consumer app's data start-up: hands the offline dealer accounts to the
// web API client, chooses the web service environment, and runs the
// internet check, which fetches the app-settings document. Online the
// downloaded document is applied (and cached when it is usable); offline,
// or with a broken document, the cached or built-in copy is loaded; a scene
// flag can force the built-in copy. Every way ends in
// "SettingsNotes.SettingsDataLoaded".
class StartApplicationCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

private:
    void HandleApplicationStart();
    void CheckInternet();
    void StartForceFallback();
    void LoadSettings(const CachingLoaderSettings& aSettings);

    static Engine::Routine StartHasInternetFlow(std::shared_ptr<StartApplicationCommand> aCommand);
    static Engine::Routine StartNoInternetFlow(std::shared_ptr<StartApplicationCommand> aCommand);
    void HasInternetFlow();
    void NoInternetFlow();

    SERVER_ENVIRONMENT GetBuildEnvironment();
    SettingsProxy* GetSettings();
    CachingLoaderProxy* GetLoaderProxy();
};

} // namespace Bikeloft
