#pragma once

#include "platform/mvc/MacroCommand.h"

namespace Bikeloft {

// "AssetManagerNotesManifestReloaded": the image bundles first, then the
// download of the bundles that changed.
class ManifestReloadedCommand : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Bikeloft
