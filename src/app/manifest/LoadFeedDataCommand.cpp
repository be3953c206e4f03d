/*
 * Passes the load request on to the catalogue; another notification's name or a missing
 * ProductDataProxy leaves everything as it is.
 */
#include "src/app/manifest/LoadFeedDataCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/ProductDataProxy.h"

#include "platform/mvc/Notification.h"

namespace Bikeloft {

void LoadFeedDataCommand::Execute(const Mvc::Notification& aNotification)
{
    if (aNotification.GetName() != BikeloftNotes::LOAD_FEED_DATA) {
        return;
    }
    if (auto* catalogue = Retrieve<ProductDataProxy>()) {
        catalogue->LoadFeedData();
    }
}

} // namespace Bikeloft
