/*
 * Switches the current item on the review proxy: the time goes to the old item first, then the new
 * one is set and announced, and the clock restarts. A null item while one is current stores its
 * time and announces that same item again.
 */
#include "src/reviewtool/commands/SelectSessionItemCommand.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/utilities/logging/AppLogger.h"

namespace ReviewTool {

void SelectSessionItemCommand::Execute(const std::shared_ptr<SessionItem>& aItem)
{
    AppLogger::LogWarning("SelectSessionItemCommand -> " + GetNotification().GetName());
    auto* client = Retrieve<ReviewManagementProxy>();
    if (!client)
        return;
    const std::shared_ptr<SessionItem> current = client->GetCurrentSessionItem();
    // Picking the current item again leaves its clock running.
    if (aItem && aItem == current)
        return;
    if (!aItem && !current)
        return;
    client->StoreCurrentItemReviewTime();
    if (aItem)
        client->SetCurrentSessionItem(aItem);
    SendNotification(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED, client->GetCurrentSessionItem());
    // The panels show the item now; its time starts here.
    client->StartReviewClock();
}

} // namespace ReviewTool
