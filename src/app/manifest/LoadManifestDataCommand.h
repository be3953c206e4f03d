#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Bikeloft {

// Loads the asset manifests ("Bikeloft.LoadManifest"). A failed load goes on
// with whatever manifest data is there; after the first failure of a run
// every later manifest step reports the update error instead of asking for
// an asset update.
class LoadManifestDataCommand : public Mvc::SimpleCommand {
public:
    // Set at the first manifest failure of the run; never cleared.
    static bool skipUpdate;

    void Execute(const Mvc::Notification& aNotification) override;

private:
    void HandleLoadManifest();
};

} // namespace Bikeloft
