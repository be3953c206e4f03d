/*
 * Keeps one process-wide list of what the review tool has bound, and registers logging
 * placeholders for pending names. BindPending registers with the facade and then records; both
 * GetEntries overloads read the same list until ResetProcessState empties it.
 */
#include "src/reviewtool/ReviewToolBindings.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/SimpleCommand.h"

#include <memory>

namespace ReviewTool {

namespace {

std::vector<Bindings::Entry>& Entries()
{
    // Built on first use, so a caller that runs during static initialisation still finds a
    // constructed vector.
    static std::vector<Bindings::Entry> entries;
    return entries;
}

// Logs its entry as every review-tool command does; the work is a later stage's.
class PendingCommand : public Mvc::SimpleCommand {
public:
    explicit PendingCommand(std::string aCommand) : _command(std::move(aCommand)) {}

    void Execute(const Mvc::Notification& aNotification) override
    {
        AppLogger::LogWarning(_command + " -> " + aNotification.GetName());
    }

private:
    std::string _command;
};

} // namespace

void Bindings::BindPending(Mvc::Facade& aFacade, std::string_view aTable, std::string_view aName, const char* aCommand)
{
    // The lambda captures its own string, so it does not depend on how long the characters behind
    // aCommand live.
    const std::string command = aCommand;
    aFacade.RegisterCommand(std::string(aName), [command] { return std::make_unique<PendingCommand>(command); });
    Record(aTable, aName, aCommand, true);
}

void Bindings::Record(std::string_view aTable, std::string_view aName, std::string_view aTarget, bool aPending)
{
    // Duplicates are kept: recording the same name twice leaves two entries.
    Entries().push_back({std::string(aTable), std::string(aName), std::string(aTarget), aPending});
}

const std::vector<Bindings::Entry>& Bindings::GetEntries()
{
    // This is the live list, so a later Record can invalidate references to its entries.
    return Entries();
}

std::vector<Bindings::Entry> Bindings::GetEntries(std::string_view aTable)
{
    std::vector<Entry> found;
    for (const Entry& entry : Entries()) {
        if (entry.Table == aTable)
            found.push_back(entry);
    }
    return found;
}

void Bindings::ResetProcessState()
{
    Entries().clear();
}

} // namespace ReviewTool
