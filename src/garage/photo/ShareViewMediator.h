#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <memory>
#include <string>

class ShareViewBehavior;
class ShareViewParams;

// The share popup ("ViewNotes.ShowSharePopup"): each share button hands the
// request's image bytes to its share command; the popup stays open, without
// its image, for another share. A request without an image address shares
// nothing.
class ShareViewMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "ShareViewMediator";
    static constexpr const char* VIEW_NAME = "ShareView";

    ShareViewMediator();

    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;
    void HandleThemesUpdated() override {}
    void HandleInStoreTimeOutTriggered(bool) override {}

    void ShowSharePopup(const std::shared_ptr<ShareViewParams>& aParams);
    void OnSharePopupResult(int aResult);
    void OnButtonClick(const std::string& aId);

    ShareViewBehavior* GetView() const { return _SharePopup.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnBackToBikeLoftClick();
    void OnCloseClick();
    Engine::Ref<ShareViewBehavior> _SharePopup;
    std::shared_ptr<ShareViewParams> _Params;
    bool _resultsConnected = false;
};
