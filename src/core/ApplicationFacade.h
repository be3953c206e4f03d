#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/Facade.h"

#include <string>

class CoreBehaviour;

// The one facade on which every command, mediator and proxy of the system meets.
class ApplicationFacade : public Mvc::Facade {
public:
    static constexpr const char* KEY = "ApplicationFacade";

    // The facade under "ApplicationFacade", created with the core tables when missing.
    static ApplicationFacade* GetInstance();
    // Null when the key holds a facade of another kind.
    static ApplicationFacade* GetInstance(const std::string& aKey);

    explicit ApplicationFacade(std::string aKey);

    // The command bindings of the core's notes, which every facade of this
    // class binds when it is made. The start-up hands them over
    // (CoreRuntime::AddLayers) before the first facade; until then a facade
    // binds none.
    using CommandTables = void (*)(Mvc::Facade&);
    static void SetCommandTables(CommandTables aTables);

    const std::string& GetInstanceKey() const { return _instanceKey; }

    // The running application behaviour: host of engine routines and of the scene settings.
    CoreBehaviour* GetAppBehavior() const;

    // Stores the behaviour, then sends "CoreNotes.StartCoreApplication" with it.
    void StartApplication(CoreBehaviour* aBehaviour);
    void DestroyApplication();
    void SendResizeChange();

    // Into the application log as an error; the debug build's throw is caught
    // here, so a wrong body never breaks off the send that carried it.
    void ReportError(const std::string& aMessage) override;

protected:
    void InitializeController() override;

private:
    std::string _instanceKey;
    Engine::Ref<CoreBehaviour> _appBehavior;
};
