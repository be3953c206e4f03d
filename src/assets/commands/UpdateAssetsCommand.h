#pragma once

#include "platform/mvc/Command.h"

#include <string>
#include <vector>

// Reloads the asset manifests on request, then asks for every bundle the
// store lacks.
class UpdateAssetsCommand : public Mvc::Command<> {
public:
    void Execute() override;

    // Missing scene bundles of every segment, then the bundles of every bike
    // group not stored (out-of-stock groups too), each once.
    std::vector<std::string> GetListOfAssetBundles();
    void ReloadCurrentFeeds();

private:
    void ReloadAssetManifests();
    void CheckStatusOfAssetBundles();
};
