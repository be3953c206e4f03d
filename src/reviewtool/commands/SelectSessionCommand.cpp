#include "src/reviewtool/commands/SelectSessionCommand.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/commands/UpdateSessionItemConfigurationCommand.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/records/Session.h"
#include "src/utilities/logging/AppLogger.h"

namespace ReviewTool {

void SelectSessionCommand::Execute(const std::shared_ptr<Session>& aSession)
{
    AppLogger::LogWarning("SelectSessionCommand -> " + GetNotification().GetName());
    auto* client = Retrieve<ReviewManagementProxy>();
    if (!client || !aSession || aSession == client->GetCurrentSession())
        return;
    client->SetCurrentSession(aSession);
    // The rows say what of an item the catalogue lacks.
    if (auto* catalogue = Retrieve<ProductDataProxy>())
        UpdateSessionItemConfigurationCommand::MarkCatalogueGaps(*catalogue, *aSession);
    client->SetCurrentSessionItem(aSession->sessionItems.empty() ? nullptr : aSession->sessionItems.front());
    // The first item's review time starts once the review screen shows it.
    client->StopReviewClock();
    SendNotification(BikeloftReviewToolNotes::SELECTED_SESSION_CHANGED, aSession);
}

} // namespace ReviewTool
