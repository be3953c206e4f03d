#pragma once

#include "src/core/CoreBehaviour.h"
#include "src/renderserver/RenderServerSettings.h"

class ApplicationFacade;

// The render server's application behaviour: binds its start-up macro and
// notification table, then runs the shared core start-up.
class BikeloftServerBehaviour : public CoreBehaviour {
public:
    BikeloftServerBehaviour();

    // Scene settings of this run; set them before the first frame.
    RenderServerSettings Settings;

    // The settings of aBehaviour when it is the render server's, else the defaults.
    static const RenderServerSettings& GetSettingsOf(const CoreBehaviour* aBehaviour);

protected:
    void InitializeApplication() override;
    // The server's start-up macro on "CoreNotes.CoreApplicationPrepared" and its
    // notification table; a test host may bind a shorter start-up.
    virtual void RegisterApplication(ApplicationFacade& aFacade);
};
