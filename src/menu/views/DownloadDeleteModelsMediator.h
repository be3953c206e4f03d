#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <memory>
#include <string>
#include <vector>

class DownloadDeleteModelsBehavior;
class DownloadDeleteModelsParams;

namespace Bikeloft {

// The download hub's download and delete popup
// ("ViewNotes.ShowDownloadDeleteModelsPopup"): lists the segment's bike
// groups, and on confirmation asks the asset layer to download or delete the
// ticked groups' bundles ("ModelNotes.RequestDownloadModels" /
// "...RequestDeleteModels"), with the segment's shared bundles when a
// download needs them or a delete empties the segment.
class DownloadDeleteModelsMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "DownloadDeleteModelsMediator";
    static constexpr const char* VIEW_NAME = "DownloadDeleteModelsView";

    DownloadDeleteModelsMediator();
    ~DownloadDeleteModelsMediator() override;

    void OnRemove() override;
    void InstantiateComponent() override;
    void HandleCloseView() override;

    void ShowDownloadDeleteModelsPopup(const std::shared_ptr<DownloadDeleteModelsParams>& aParams);
    void OnClickHandler(const std::string& aId);
    // The bundles a confirmation asks for, in request order (logged as it goes).
    std::vector<std::string> CollectBundles(bool aDownload) const;

    DownloadDeleteModelsBehavior* GetPopup() const { return _View.Get(); }
    const std::shared_ptr<DownloadDeleteModelsParams>& GetInitData() const { return _initData; }

protected:
    // Only its own note: the popup follows no locale, theme or state change.
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnBackClick();
    void OnDownloadClick();
    void OnDeleteClick();
    void Confirm(bool aDownload);
    void Unwire();

    Engine::Ref<DownloadDeleteModelsBehavior> _View;
    std::shared_ptr<DownloadDeleteModelsParams> _initData;
};

} // namespace Bikeloft
