#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/startup/devtools/RequestTestComponent.h"

#include <string>
#include <vector>

// Developer tool: asks the asset manager for bundles, or cancels its
// downloads, when a flag is set in the inspector.
class AssetManagerTestComponent : public Engine::ComponentT<AssetManagerTestComponent, RequestTestComponent> {
public:
    static void DescribeProperties(Engine::PropertyTable<AssetManagerTestComponent> aTable);
    std::vector<std::string> AssetBundleNames;
    AssetManagerRequest::RequestType RequestType = AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD;
    bool startRequest = false;
    bool cancelDownloads = false;

    void Update() override;
};
