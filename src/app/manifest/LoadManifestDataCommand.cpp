/*
 * Gets the asset manifests loaded and gives a failed load one more full attempt. Both
 * notifications lead to HandleLoadManifest, and skipUpdate carries the memory of a failure from
 * one run to the next.
 */
#include "src/app/manifest/LoadManifestDataCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/assets/AssetManagerRequestError.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"

#include "platform/mvc/Notification.h"

namespace Bikeloft {

// Static, so the failure is remembered across command objects.
bool LoadManifestDataCommand::skipUpdate = false;

void LoadManifestDataCommand::Execute(const Mvc::Notification& aNotification)
{
    if (aNotification.GetName() == BikeloftNotes::LOAD_MANIFEST) {
        HandleLoadManifest();
    } else if (aNotification.GetName() == AssetManagerNotes::MANIFEST_LOADING_FAILED) {
        HandleLoadManifest();
        // Set after the retry: the first failure still asks for the asset update again, and the
        // second reports UPDATE_ASSETS_FAILED instead.
        skipUpdate = true;
    }
}

void LoadManifestDataCommand::HandleLoadManifest()
{
    if (skipUpdate) {
        SendNotification(AssetManagerNotes::ASSET_REQUEST_ERROR,
                         std::make_shared<AssetManagerRequestError>(
                             nullptr, AssetManagerRequestError::ErrorType::UPDATE_ASSETS_FAILED));
    } else if (ProfileUtility::IsDealerLoggedIn() || ProfileUtility::IsWindowsApp()) {
        SendNotification(ModelNotes::REQUEST_UPDATE_ASSETS);
    }
    auto* assets = Retrieve<AssetManagerProxy>();
    if (!assets) {
        return;
    }
    if (assets->IsInitialized()) {
        // Manifests that are already there are announced at once, so whoever waits for them can go
        // on.
        SendNotification(AssetManagerNotes::MANIFEST_LOADED);
    } else {
        assets->LoadManifests();
    }
}

} // namespace Bikeloft
