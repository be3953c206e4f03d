#pragma once

#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewMediator.h"

#include <memory>
#include <string>

class LoadingProgressVO;
class LoadProgressBehavior;

// The busy overlay above every other view. Any component opens it with
// "CoreNotes.LoadingStart", closes it with "CoreNotes.LoadingFinish" (the
// first finish closes it, whoever opened it) and sets its text with
// "CoreNotes.LoadingProgressInfo".
class LoaderIndicatorMediator : public CoreViewMediator {
public:
    static constexpr const char* NAME = "LoaderIndicatorMediator";
    static constexpr const char* VIEW_NAME = "ProgressLoaderInfoView";
    static constexpr int OVERLAY_SIBLING_INDEX = 100;

    LoaderIndicatorMediator();

    void Show();
    void HandleProgress(const std::shared_ptr<LoadingProgressVO>& aInfo);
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
};
