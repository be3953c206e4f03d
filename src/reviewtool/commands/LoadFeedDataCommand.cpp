/*
 * Starts the feed load on the registered ProductDataProxy and does nothing when none is found.
 */
#include "src/reviewtool/commands/LoadFeedDataCommand.h"

#include "src/catalogue/ProductDataProxy.h"

#include "platform/mvc/Facade.h"

namespace ReviewTool {

void LoadFeedDataCommand::Execute()
{
    if (auto* productData = Retrieve<ProductDataProxy>())
        productData->LoadFeedData();
}

} // namespace ReviewTool
