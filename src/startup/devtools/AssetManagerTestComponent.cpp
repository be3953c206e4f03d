/*
 * Polls two flags each update and turns them into one-off actions: a bundle request sent as a
 * notification, or a direct cancel call on the asset manager proxy.
 */
#include "src/startup/devtools/AssetManagerTestComponent.h"
#include "platform/engine/PropertyTable.h"

#include "platform/mvc/Facade.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/core/notes/AssetManagerNotes.h"

#include <memory>

void AssetManagerTestComponent::Update()
{
    if (startRequest) {
        // Cleared before anything else, so one tick of the flag gives one attempt; with no bundle
        // names or no facade it is dropped, not kept for later.
        startRequest = false;
        if (!AssetBundleNames.empty()) {
            auto request = std::make_shared<AssetManagerRequest>();
            request->Type = RequestType;
            request->AssetBundleNames = AssetBundleNames;
            if (Mvc::Facade* facade = GetFacade()) {
                facade->SendNotification(AssetManagerNotes::ADD_REQUEST, request);
            }
        }
    }
    // Checked after the request, so with both flags set the request is sent first and the cancel
    // follows in the same update.
    if (cancelDownloads) {
        cancelDownloads = false;
        if (Mvc::Facade* facade = GetFacade()) {
            if (auto* proxy = facade->Retrieve<AssetManagerProxy>()) {
                proxy->CancelDownloads();
            }
        }
    }
}

void AssetManagerTestComponent::DescribeProperties(Engine::PropertyTable<AssetManagerTestComponent> aTable)
{
    aTable.Field("AssetBundleNames", &AssetManagerTestComponent::AssetBundleNames)
        .Field("RequestType", &AssetManagerTestComponent::RequestType)
        .Field("startRequest", &AssetManagerTestComponent::startRequest)
        .Field("cancelDownloads", &AssetManagerTestComponent::cancelDownloads);
}
