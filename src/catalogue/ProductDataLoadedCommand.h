#pragma once

#include "platform/mvc/Command.h"

#include <memory>

class AssetMappingProxy;
class ModelVO;
class ProductDataProxy;

// Turns the freshly read catalogue into the one the applications use: drops
// empty segments and models without a bike mapping, applies the superseded
// and key-feature mappings, settles default colours, part sounds and
// visibility, builds each model's part trees, points the configurator's
// current configuration at the new records, then announces
// "CoreNotes.ProductDataComplete".
class ProductDataLoadedCommand : public Mvc::Command<> {
public:
    static constexpr const char* START_FAILED_MESSAGE = "Error loading data. The Application cannot start!";

    void Execute() override;

private:
    // False when the model has no bike mapping and must go.
    static bool PrepareModel(const AssetMappingProxy& aMapping, const std::shared_ptr<ModelVO>& aModel);
    void RebuildCurrentConfig(ProductDataProxy& aCatalogue);
};
