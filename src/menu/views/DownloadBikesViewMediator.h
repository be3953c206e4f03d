#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <memory>
#include <optional>
#include <string>

class DownloadBikesParams;
class DownloadBikesViewBehavior;

namespace Bikeloft {

// The download-bikes popup ("ViewNotes.ShowDownloadBikesPopup"): this bike
// or all remaining bikes of its segment, one asset request of either list
// whose completion is "ViewNotes.CloseDownloadBikesPopup" with the bike's
// code (without one after an error). That note hides the popup whoever sends
// it; closing sends it without a code.
class DownloadBikesViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "DownloadBikesViewMediator";
    static constexpr const char* VIEW_NAME = "DownloadBikesView";

    DownloadBikesViewMediator();
    ~DownloadBikesViewMediator() override;

    void OnRemove() override;
    void InstantiateComponent() override;
    void HandleCloseView() override;

    void ShowDownloadBikesPopup(const std::shared_ptr<DownloadBikesParams>& aParams);
    void CloseDownloadBikesPopup(const std::optional<std::string>& aCode);
    void OnClickHandler(const std::string& aId);

    DownloadBikesViewBehavior* GetPopup() const { return _View.Get(); }
    const std::shared_ptr<DownloadBikesParams>& GetData() const { return _data; }

protected:
    // Only its own two notes: the popup follows no locale, theme or state change.
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnDownloadBikeClick();
    void OnDownloadRemainingBikesClick();
    void Download(bool aRemaining);
    void Unwire();

    Engine::Ref<DownloadBikesViewBehavior> _View;
    std::shared_ptr<DownloadBikesParams> _data;
};

} // namespace Bikeloft
