#pragma once

#include "platform/mvc/Command.h"

namespace Mvc {
class Facade;
}

namespace Server {

// Starts the scene and model preload once per process, when both the
// catalogue is complete and the asset update check has ended (no download
// needed, the downloads done, or a download failed: what is stored is used).
class StartPreloadCommand : public Mvc::Command<> {
public:
    void Execute() override;

    static void SetCatalogueComplete(Mvc::Facade& aFacade);
    static bool IsPreloadStarted() { return started; }
    static void ResetProcessState();

private:
    static void TryStart(Mvc::Facade& aFacade);

    static inline bool catalogueComplete = false;
    static inline bool assetsUpdated = false;
    static inline bool started = false;
};

} // namespace Server
