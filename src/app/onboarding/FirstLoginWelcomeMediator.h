#pragma once

#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <string>

namespace Bikeloft {

class FirstLoginWelcomeBehavior;

// Greets a user after the first sign-in with the bike a dealer configured
// for them ("ViewNotes.ShowFirstLoginWelcomePopup" with "<bike id>;<model
// name>"; no flow sends it yet) and leads to that bike in the garage or home.
class FirstLoginWelcomeMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "FirstLoginWelcomeMediator";
    static constexpr const char* VIEW_NAME = "FirstLoginWelcomeView";
    static constexpr const char* GARAGE_SYNC_ORIGIN = "MainViewMediator_garage";

    FirstLoginWelcomeMediator();

    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;
    void HandleThemesUpdated() override {}
    void HandleInStoreTimeOutTriggered(bool) override {}

    void ShowPopup(const std::string& aBikeAndModel);
    void OnClickHandler(const std::string& aId);

    FirstLoginWelcomeBehavior* GetView() const { return _View.Get(); }
    int GetBikeId() const { return _bikeId; }
    const std::string& GetBikeModelName() const { return _bikeModelName; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnShowBikeClick();
    void OnGoToHomeClick();
    Engine::Ref<FirstLoginWelcomeBehavior> _View;
    int _bikeId = -1;
    std::string _bikeModelName;
};

} // namespace Bikeloft
