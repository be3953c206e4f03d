#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

class InStoreTimeoutBehavior;

namespace Bikeloft {

// The kiosk's inactivity watch: its view ("InStoreTimeOut") counts down and
// shows the attract screen; the mediator turns a time-out into the state
// "InstoreAttractor" (or, in event mode, the bike selection of a segment),
// the first touch back into "Home", and announces each change as
// "Bikeloft.InstoreTimeOutTriggered". Download progress counts as activity.
class InstoreTimeOutMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "InstoreTimeOutMediator";
    static constexpr const char* VIEW_NAME = "InStoreTimeOut";
    static constexpr const char* VIEW_FOLDER = "Prefabs/Views/InStore/";
    static constexpr const char* CALL_TO_ACTION = "INSTORE_ATTRACTOR_CALL_TO_ACTION";

    InstoreTimeOutMediator();

    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void OnAttractorStateChangeHandler(bool aOn);

    InStoreTimeoutBehavior* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void ResetTimer();
    void EventModeTimeOut(const AppStateVO& aState);
    void RequestState(const std::string& aState, const std::string& aSubState);

    Engine::Ref<InStoreTimeoutBehavior> _View;
};

} // namespace Bikeloft
