#pragma once

#include "src/app/views/BaseViewMediator.h"

#include "platform/mvc/Note.h"

#include <memory>
#include <optional>
#include <string>

class AssetManagerRequestResult;

namespace Bikeloft {

// Stands in for the download-models request and the download-bikes popup
// until the download hub lands: "ModelNotes.RequestShowDownloadModelsView"
// with a model code announces the popup ("ViewNotes.ShowDownloadBikesPopup")
// and shows a panel of two buttons. "download" downloads the bike's bundles
// (with the segment's shared ones still missing) and closes with the code;
// "close" closes without one ("ViewNotes.CloseDownloadBikesPopup").
class DownloadBikesStandInMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "DownloadBikesStandInMediator";
    static constexpr const char* VIEW_NAME = "DownloadBikesStandInView";
    static constexpr const char* DOWNLOAD_PATH = "Panel/DownloadButton";
    static constexpr const char* CLOSE_PATH = "Panel/CloseButton";
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> DOWNLOADED{
        "ViewNotes.DownloadBikesStandInDownloaded"};

    DownloadBikesStandInMediator();

    void InstantiateComponent() override;

    // The popup for the model; nothing for a code no bike group lists.
    void Show(const std::string& aCode);
    void Download();
    void Close(const std::optional<std::string>& aCode);

    // The model offered, "" while closed.
    const std::string& GetOffered() const { return _code; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnDownloaded(const std::shared_ptr<AssetManagerRequestResult>& aResult);

    std::string _code;
    bool _downloading = false;
};

} // namespace Bikeloft
