/*
 * Declares the link between the download notes and the popup view, which holds the view by Ref and
 * shares ownership of the parameters it was shown with.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewMediator.h"

#include <memory>
#include <string>

class DownloadProgressShowParams;
class DownloadProgressUpdateParams;
class DownloadProgressViewBehavior;

// The download popup driven by the asset download progress command through
// the "SharedViewNotes" names; it knows nothing of downloads beyond them.
class DownloadProgressViewMediator : public CoreViewMediator {
public:
    static constexpr const char* NAME = "DownloadProgressViewMediator";
    static constexpr const char* VIEW_NAME = "DownloadProgressView";
    // The button id that cancels; OnButtonClick ignores other ids.
    static constexpr const char* CANCEL_DOWNLOAD = "cancel_download";
    static constexpr int OVERLAY_SIBLING_INDEX = 100;

    DownloadProgressViewMediator();
    ~DownloadProgressViewMediator() override;

    void OnRemove() override;

    void Show(const std::shared_ptr<DownloadProgressShowParams>& aParams);
    void UpdateDownloadProgress(const std::shared_ptr<DownloadProgressUpdateParams>& aUpdate);
    void CancelDownload();
    void InstantiateComponent() override;
    void HandleCloseView() override;

    // Null before a view is found and after HandleCloseView.
    DownloadProgressViewBehavior* GetPopup() const { return _view.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnButtonClick(const std::string& aId);
    // Clears the view's OnClick; does nothing without a view, so repeated calls are fine.
    void Unwire();

    Engine::Ref<DownloadProgressViewBehavior> _view;
    // From the last Show that had a view; null until then, so users check it.
    std::shared_ptr<DownloadProgressShowParams> _showParams;
};
