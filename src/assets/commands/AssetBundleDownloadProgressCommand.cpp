/*
 * Turns the asset manager's started, progress and finished notes into notifications for the popup
 * and the loading indicator. Execute picks the handler by note name. Started opens the popup with
 * a status text and the segment's colour, progress updates the percentage, and finished sends the
 * end value and starts a delayed close. The cancel callback and the delayed close run after
 * Execute has returned, so each works on its own heap copy of the command.
 */
#include "src/assets/commands/AssetBundleDownloadProgressCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/SharedViewNotes.h"
#include "src/shared/DownloadProgressShowParams.h"
#include "src/shared/DownloadProgressUpdateParams.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"

#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "src/utilities/formatting/UnicodeText.h"

namespace {

// Turns a fraction into whole percent. Decimals are cut, not rounded, so 0.999 gives 99 and not an
// early 100.
int Percent(float aProgress)
{
    return static_cast<int>(aProgress * 100.0f);
}

} // namespace

void AssetBundleDownloadProgressCommand::Execute(const std::shared_ptr<AssetManagerDownloadProgress>& aParams)
{
    const std::string& name = GetNotification().GetName();
    const std::shared_ptr<AssetManagerDownloadProgress>& params = aParams;
    if (name == AssetManagerNotes::DOWNLOAD_STARTED) {
        HandleDownloadStarted(params);
    } else if (name == AssetManagerNotes::DOWNLOAD_PROGRESS) {
        HandleDownloadProgress(params);
    } else if (name == AssetManagerNotes::DOWNLOAD_FINISHED) {
        HandleDownloadFinished(params);
    }
}

AssetManagerProxy* AssetBundleDownloadProgressCommand::GetAssetManager()
{
    // Null is not kept, so a copy whose pointer was cleared does its own lookup here.
    if (!_AssetManagerProxy) {
        if (Mvc::Facade* facade = GetFacade()) {
            _AssetManagerProxy = facade->Retrieve<AssetManagerProxy>();
        }
    }
    return _AssetManagerProxy;
}

std::string AssetBundleDownloadProgressCommand::GetStatusText(const std::string& aBundleName)
{
    Mvc::Facade* facade = GetFacade();
    auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    auto* segments = facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr;
    auto text = [localization](const char* aKey) {
        return localization ? localization->GetText(aKey, "NA") : std::string("NA");
    };
    std::string names = segments ? segments->GetModelNamesOfAssetBundle(aBundleName) : "";
    std::string status = text("DOWNLOAD_PROGRESS_DOWNLOADING");
    // Without model names, which includes a missing segment proxy, both parts change: the text
    // becomes the garage wording and the name that of the bundle's segment.
    if (names.empty()) {
        status = text("DOWNLOAD_PROGRESS_PREPARE_GARAGE");
        names = segments ? segments->GetSegmentNameOfAssetBundle(aBundleName) : "";
    }
    // The placeholder is searched for in the translated text, and 3 is its length: "Loading {0}"
    // with the name "abc" becomes "Loading ABC". A text without a placeholder stays as it is, and
    // so does any text when no name was found.
    if (const std::size_t at = status.find("{0}"); !names.empty() && at != std::string::npos) {
        status.replace(at, 3, UnicodeText::ToUpper(names));
    }
    return status;
}

void AssetBundleDownloadProgressCommand::HandleDownloadStarted(
    const std::shared_ptr<AssetManagerDownloadProgress>& aParams)
{
    // Image bundles open no popup; their progress notes go to the loading indicator.
    if (!aParams || aParams->CurrentAssetBundleType == IMAGES_TYPE) {
        return;
    }
    auto show = std::make_shared<DownloadProgressShowParams>();
    show->StatusLabel = GetStatusText(aParams->CurrentAssetBundleName);
    show->SegmentColor = GetColorOfBundleName(aParams->CurrentAssetBundleName);
    show->OverrideColor = true;
    show->Percent = Percent(aParams->TotalProgress);
    // The popup outlives this command object; the callback keeps a copy of it.
    auto self = std::make_shared<AssetBundleDownloadProgressCommand>(*this);
    // The copy drops the cached pointer, so a cancel that comes much later looks the manager up
    // again and does not rely on one from when the popup opened.
    self->_AssetManagerProxy = nullptr;
    show->OnCancelDownload = [self] { self->OnCancelDownload(); };
    // The close note comes from DelayedProgressClose, so the popup is told not to close by itself.
    show->AutoCloseOnComplete = false;
    show->ShowCancelButton = true;
    SendNotification(SharedViewNotes::SHOW_DOWNLOAD_PROGRESS_POPUP, show);
    SendNotification(AssetManagerNotes::BUNDLE_DOWNLOAD_STARTED, aParams->CurrentAssetBundleName);
}

void AssetBundleDownloadProgressCommand::HandleDownloadProgress(
    const std::shared_ptr<AssetManagerDownloadProgress>& aParams)
{
    if (!aParams) {
        return;
    }
    const int percent = Percent(aParams->TotalProgress);
    if (aParams->CurrentAssetBundleType == IMAGES_TYPE) {
        // The flag is true below 100 and false from 100 on: 40 percent sends true and 40, the end
        // sends false and 100, as HandleDownloadFinished does.
        SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                         std::make_shared<LoadingProgressVO>(percent < 100, LoadingProgressVO::ASSETS, percent));
        return;
    }
    SendNotification(SharedViewNotes::UPDATE_DOWNLOAD_PROGRESS_POPUP,
                     std::make_shared<DownloadProgressUpdateParams>(std::nullopt, percent,
                                                                    DownloadProgressUpdateParams::UPDATE_PERCENT |
                                                                        DownloadProgressUpdateParams::UPDATE_STATUS));
}

void AssetBundleDownloadProgressCommand::HandleDownloadFinished(
    const std::shared_ptr<AssetManagerDownloadProgress>& aParams)
{
    // Unlike in the two handlers above, neither an image bundle nor null ends the work here: the
    // loading finish, the popup update and the delayed close follow for both. Null reports 0
    // percent instead of 100.
    if (aParams && aParams->CurrentAssetBundleType == IMAGES_TYPE) {
        SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                         std::make_shared<LoadingProgressVO>(false, LoadingProgressVO::ASSETS, 100));
    }
    SendNotification(CoreNotes::LOADING_FINISH, "AssetBundleDownloadProgressCommand");
    SendNotification(SharedViewNotes::UPDATE_DOWNLOAD_PROGRESS_POPUP,
                     std::make_shared<DownloadProgressUpdateParams>(std::nullopt, aParams ? 100 : 0,
                                                                    DownloadProgressUpdateParams::UPDATE_PERCENT));
    Mvc::Facade* facade = GetFacade();
    // The application proxy runs the coroutine. Without it neither the close note nor
    // BUNDLE_DOWNLOAD_FINISHED is sent from here.
    if (auto* application = facade ? facade->Retrieve<ApplicationProxy>() : nullptr) {
        auto self = std::make_shared<AssetBundleDownloadProgressCommand>(*this);
        self->_AssetManagerProxy = nullptr;
        application->StartCoroutine(Engine::RoutineFactory([self] { return DelayedProgressClose(self); }));
    }
}

// Static, with the command as a by-value parameter, because parameters are copied into the
// coroutine frame. A member coroutine would hold only a bare this pointer, and the captures of the
// starting lambda last no longer than the lambda.
Engine::Routine
AssetBundleDownloadProgressCommand::DelayedProgressClose(std::shared_ptr<AssetBundleDownloadProgressCommand> aSelf)
{
    // The wait leaves the final percentage on screen for a moment. The close note goes first, so
    // whoever reacts to BUNDLE_DOWNLOAD_FINISHED does so after the popup was told to close.
    co_await Engine::WaitForSeconds{CLOSE_DELAY_SECONDS};
    aSelf->SendNotification(SharedViewNotes::CLOSE_DOWNLOAD_PROGRESS_POPUP);
    aSelf->SendNotification(AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED);
}

void AssetBundleDownloadProgressCommand::OnCancelDownload()
{
    // Runs on the copy held by the popup's callback. Both notes are sent even without a manager,
    // and DOWNLOAD_CANCELED comes last, after the manager was asked to cancel.
    SendNotification(CoreNotes::LOADING_FINISH);
    if (AssetManagerProxy* manager = GetAssetManager()) {
        manager->CancelDownloads();
    }
    SendNotification(SharedViewNotes::DOWNLOAD_CANCELED);
}

Render::Color AssetBundleDownloadProgressCommand::GetColorOfBundleName(const std::string& aBundleName)
{
    const Render::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    Mvc::Facade* facade = GetFacade();
    auto* segments = facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr;
    auto* themes = facade ? facade->Retrieve<ThemesProxy>() : nullptr;
    auto* productData = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    if (!segments || !themes || !productData) {
        return white;
    }
    // A bike bundle belongs to the segment of its bike group, else a scene or
    // assets bundle to its segment.
    Segments segment = Segments::NONE;
    const auto& mapping = segments->GetSegmentAssetBikeMapping();
    for (const auto& candidate : productData->GetSegments()) {
        const auto groups = mapping.find(candidate->SegmentID);
        // A segment without an entry in the mapping is skipped before its groups are read. The
        // first match in catalogue order wins.
        if (groups != mapping.end() && SegmentAssetsProxy::GetAssetBikeMappingVO({aBundleName}, groups->second)) {
            segment = candidate->SegmentID;
            break;
        }
    }
    // Tried only for a bundle that no bike group claimed. The bundle name is not parsed; the
    // expected names are derived from each segment's id and compared with it.
    if (segment == Segments::NONE) {
        for (const auto& candidate : productData->GetSegments()) {
            if (SegmentAssetsProxy::GetSceneBundleName(candidate->SegmentID) == aBundleName ||
                SegmentAssetsProxy::GetSegmentAssetBundleName(candidate->SegmentID) == aBundleName) {
                segment = candidate->SegmentID;
                break;
            }
        }
    }
    // The segment is still NONE if neither search matched; white is then used unless a theme
    // exists for NONE.
    const auto theme = themes->GetSegmentColorTheme(segment, ThemesProxy::SEGMENT_THEME_ID);
    return theme ? theme->color : white;
}
