#pragma once

#include "platform/mvc/Command.h"

class AssetManagerProxy;
class CachingLoaderProxy;
class ProductDataProxy;
class ReviewManagementProxy;

namespace ReviewTool {

// Points the feed loader and the asset manager at their servers for the
// build environment and requests the first state.
class StartApplicationCommand : public Mvc::Command<> {
protected:
    void Execute() override;

private:
    void StartApplication();

    ProductDataProxy* GetProductDataProxy();
    CachingLoaderProxy* GetCachingLoaderProxy();
    AssetManagerProxy* GetAssetManagerProxy();
    ReviewManagementProxy* GetReviewManagementProxy();

    ProductDataProxy* _productData = nullptr;
    CachingLoaderProxy* _loader = nullptr;
    AssetManagerProxy* _assets = nullptr;
    ReviewManagementProxy* _review = nullptr;
};

} // namespace ReviewTool
