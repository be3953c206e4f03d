/*
 * Sets the loader offline and on its fallback before it starts the catalogue's load, and does
 * nothing when either proxy is missing.
 */
#include "src/catalogue/LoadBuiltInCatalogueCommand.h"

#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/ProductDataProxy.h"

void LoadBuiltInCatalogueCommand::Execute()
{
    auto* loader = Retrieve<CachingLoaderProxy>();
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (!loader || !catalogue) {
        return;
    }
    loader->SetHasInternet(false);
    loader->SetForceFallback(true);
    catalogue->LoadFeedData();
}
