#pragma once

#include "src/core/CoreBehaviour.h"

// The application behaviour of tools that run the core start-up headless:
// the tool collects the log itself, and the catalogue loads from the
// built-in copies (LoadBuiltInCatalogueCommand) once the core is prepared.
class OfflineToolBehaviour : public CoreBehaviour {
protected:
    void InitializeLogger() override {}
    void InitializeApplication() override;
};
