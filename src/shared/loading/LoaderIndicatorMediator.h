#pragma once

#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewMediator.h"

#include <memory>
#include <string>

class LoadingProgressVO;
class NotificationParams;
class LoadProgressBehavior;

// The busy overlay above every other view. Any component opens it with
// "CoreNotes.LoadingStart", closes it with "CoreNotes.LoadingFinish" (the
// first finish closes it, whoever opened it) and sets its text with
// "CoreNotes.LoadingProgressInfo". "CoreNotes.LoadingCancelOffer" adds a
// cancel to the open indicator, which sends the offer's notification.
class LoaderIndicatorMediator : public CoreViewMediator {
public:
    static constexpr const char* NAME = "LoaderIndicatorMediator";
    static constexpr const char* VIEW_NAME = "ProgressLoaderInfoView";
    static constexpr int OVERLAY_SIBLING_INDEX = 100;

    LoaderIndicatorMediator();

    void Show();
    void HandleProgress(const std::shared_ptr<LoadingProgressVO>& aInfo);
    void HandleCancelOffer(const std::shared_ptr<NotificationParams>& aCancel);
    void InstantiateComponent() override;
    void HandleCloseView() override;

    // The localised message of a progress report.
    std::string GetMessage(const LoadingProgressVO& aInfo) const;
    LoadProgressBehavior* GetProgressView() const { return _view.Get(); }

protected:
    // Only the loading notes: the overlay ignores segment and camera changes.
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    Engine::Ref<LoadProgressBehavior> _view;
    // A cancel pressed after this mediator is gone sends nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
