// The main menu's download hub: the segment cards and their download and delete buttons.
#include "src/menu/views/MainMenuMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Waits.h"
#include "platform/text/Utf8.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/text/Replace.h"
#include "src/shell/login/DeviceAuthorizationResponseParams.h"
#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/login/NewKorvaniAccountVO.h"
#include "src/shell/login/LoginEvent.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/core/notes/ModelNotes.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/assets/SegmentAssetsStatusVO.h"
#include "src/menu/components/DownloadDeleteModelsParams.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/services/TrackerUtil.h"
#include "src/services/OfflineStorageStatusParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/SocialLoginVO.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"
#include "src/utilities/validation/DataValidationUtility.h"
#include "src/worldmap/DataProxy.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace Bikeloft {

// Takes a fresh status list from the proxy and hands the same list to the hub. The index a card
// later reports is used as a position in _segmentsStatus, so the stored list and the shown cards
// have to change together. Without a proxy or a hub, the previous list stays as it was.
void MainMenuMediator::PopulateSegmentsList()
{
    auto* segments = Retrieve<SegmentAssetsProxy>();
    DownloadHubBehavior* hub = _downloadHub.Get();
    if (!segments || !hub) {
        return;
    }
    _segmentsStatus = segments->GetSegmentsStatus();
    hub->PopulateSegmentItems(_segmentsStatus);
}

// The click sound plays before the index is checked, so even a press that leads to no popup is
// heard.
void MainMenuMediator::OnDownloadModels(int aIndex)
{
    PlayGenericButtonSound(false);
    SendDownloadDeleteNotification(aIndex, true);
}

void MainMenuMediator::OnDeleteModels(int aIndex)
{
    PlayGenericButtonSound(false);
    SendDownloadDeleteNotification(aIndex, false);
}

// Nothing is downloaded or deleted here: the method packs one segment's status into popup
// parameters and sends them. The two modes share the parameter type but fill the size fields from
// different sources.
void MainMenuMediator::SendDownloadDeleteNotification(int aIndex, bool aDownload)
{
    // The range test stands before the element access, so a negative or outdated index never
    // reaches the vector. With two cards, 0 and 1 pass and 2 returns; with an empty list nothing
    // passes. A null entry is turned away too, because the next line dereferences it.
    if (aIndex < 0 || aIndex >= static_cast<int>(_segmentsStatus.size()) || !_segmentsStatus[aIndex]) {
        return;
    }
    const SegmentAssetsStatusVO& status = *_segmentsStatus[static_cast<std::size_t>(aIndex)];
    auto params = std::make_shared<DownloadDeleteModelsParams>();
    params->Segment = status.Segment;
    params->Mode =
        aDownload ? DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS : DownloadDeleteModelsMode::MODE_DELETE_MODELS;
    params->SegmentName = status.LongName;
    params->SegmentColor = status.SegmentColor;
    params->BikeAssetsStatus = status.SegmentBikes;
    params->AdditionalDownloadSize = status.DependencySize;
    params->TotalAdditionalDownloadSize = status.TotalDependencySize;
    // Deleting is about space already used, so the sizes come from what is stored and not from the
    // dependency figures. Downloads skip this block and leave StoredSizes empty.
    if (auto* segments = Retrieve<SegmentAssetsProxy>(); segments && !aDownload) {
        for (const auto& group : status.SegmentBikes) {
            // A null group still adds a 0, which keeps StoredSizes the same length as
            // BikeAssetsStatus: the size at position 2 belongs to the group at position 2.
            params->StoredSizes.push_back(group ? segments->GetStoredSizeOfBikes(*group) : 0);
        }
        // Replaces the dependency total set above, so in delete mode this field carries the stored
        // scene size. AdditionalDownloadSize keeps its dependency value in both modes.
        params->TotalAdditionalDownloadSize = segments->GetStoredSceneSize(status.Segment);
    }
    SendNotification(ViewNotes::SHOW_DOWNLOAD_DELETE_MODELS_POPUP, params);
}

} // namespace Bikeloft
