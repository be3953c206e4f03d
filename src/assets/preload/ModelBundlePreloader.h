#pragma once

#include <string>
#include <vector>

class AssetMappingProxy;
class ProductDataProxy;

namespace Mvc {
class Notifier;
}

// Keeps the bundles of every catalogue model in memory: collects the bike
// mapping's bundle names of all models (each once) and asks the model loader
// to cache them, which it answers with "ModelNotes.AssetBundlesCached".
class ModelBundlePreloader {
public:
    // In catalogue order; models without bike mapping are skipped with a log line.
    static std::vector<std::string> CollectModelBundles(const ProductDataProxy& aData,
                                                        const AssetMappingProxy& aMapping);
    // Nothing without catalogue segments.
    static void LoadAllModels(Mvc::Notifier& aNotifier);
};
