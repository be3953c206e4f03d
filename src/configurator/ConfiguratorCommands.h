#pragma once

namespace Mvc {
class Facade;
}

// The configurator's rows of the consumer notification table: start, part
// rules, model loads, colours and the non-visible-part box. Called by the
// consumer table's Register (and by tools and tests that run the configurator).
class ConfiguratorCommands {
public:
    static void Register(Mvc::Facade& aFacade);
    // The eleven configurator view notes, all to ConfiguratorFlowCommand
    // (for the consumer view notes table's Register).
    static void RegisterViewNotes(Mvc::Facade& aFacade);
    // "ModelNotes.UpdateMConfiguration", bound by the consumer start-up's
    // controller preparation: a completed model load becomes current.
    static void RegisterModelLoadCompletion(Mvc::Facade& aFacade);
    // The proxy as the consumer model preparation registers it.
    static void RegisterProxy(Mvc::Facade& aFacade);
};
