#pragma once

#include "platform/mvc/Facade.h"

#include <string>
#include <string_view>
#include <vector>

namespace ReviewTool {

// Binds the review tool's notifications to commands and keeps the list in
// binding order, so a run can show what it wired up (the dump of the
// executable, tests). A command of a later stage of the tool is bound as a
// placeholder that logs its entry and does nothing else.
class Bindings {
public:
    struct Entry {
        std::string Table; // the binding table, or "proxies" / "mediators"
        std::string Name;
        std::string Target;
        bool Pending = false;
    };

    template <class C, class B>
    static void Bind(Mvc::Facade& aFacade, std::string_view aTable, const Mvc::Note<B>& aNote, const char* aCommand)
    {
        aFacade.RegisterCommand<C>(aNote);
        Record(aTable, aNote.GetName(), aCommand);
    }

    template <class B, class H>
    static void Bind(Mvc::Facade& aFacade, std::string_view aTable, const Mvc::Note<B>& aNote, H aHandler,
                     const char* aCommand)
    {
        aFacade.RegisterCommand(aNote, aHandler);
        Record(aTable, aNote.GetName(), aCommand);
    }

    // A name whose command belongs to a later stage of the tool.
    static void BindPending(Mvc::Facade& aFacade, std::string_view aTable, std::string_view aName,
                            const char* aCommand);

    static void Record(std::string_view aTable, std::string_view aName, std::string_view aTarget,
                       bool aPending = false);
    static const std::vector<Entry>& GetEntries();
    // The entries of one table, in order.
    static std::vector<Entry> GetEntries(std::string_view aTable);
    static void ResetProcessState();
};

} // namespace ReviewTool
