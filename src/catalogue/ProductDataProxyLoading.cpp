#include "src/catalogue/ProductDataProxy.h"

#include "src/utilities/AppLogger.h"

// Stand-in until the feed readers land: the catalogue keeps what the
// application data gave it and reports that nothing was loaded.
void ProductDataProxy::LoadFeedData()
{
    _staticFeedsLoaded = false;
    _productFeedsLoaded = false;
    _isComplete = false;
    AppLogger::LogWarning("ProductDataProxy::LoadFeedData -> the catalogue feeds are not read in this build");
}

void ProductDataProxy::LoadProductData(bool aOverride)
{
    if (_productFeedsLoaded && !aOverride) {
        return;
    }
    _productFeedsLoaded = true;
    AppLogger::LogWarning("ProductDataProxy::LoadProductData -> the segments feed is not read in this build");
}
