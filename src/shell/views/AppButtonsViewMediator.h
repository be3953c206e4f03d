#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/shell/model/MenuState.h"
#include "src/shared/widgets/WidgetData.h"
#include "src/shell/views/BaseViewMediator.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class AppButtonsViewBehavior;

namespace Bikeloft {

class AppStateVO;

// Decides which of the seven floating app buttons show after every change
// of state, menu, sign-in, one-model mode or price list, places the sign-in
// and overview buttons, and turns taps into requests; the screens decide
// what most taps mean.
class AppButtonsViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "AppButtonsViewMediator";
    static constexpr const char* VIEW_NAME = "AppButtonsView";

    // What the table shows for a state (or, in the attract mode, none).
    struct Visibility {
        bool back = false;
        bool menu = false;
        bool login = false;
        bool overview = false;
        bool compare = false;
        bool logout = false;
        bool language = false;
        bool operator==(const Visibility&) const = default;
    };
    struct Facts {
        bool signedIn = false;
        bool severalLanguages = false;
        bool oneModelMode = false;
    };
    static Visibility VisibilityFor(const AppStateVO& aState, const Facts& aFacts);

    AppButtonsViewMediator();
    ~AppButtonsViewMediator() override;

    // Whether an account is signed in (renewing an expired token).
    std::function<bool()> IsSignedIn;
    // How many languages the country offers, by country id (the
    // publications of the settings proxy).
    std::function<int(const std::string&)> CountryLanguageCount;

    void HandleProductDataLoaded() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;
    void HandleThemesUpdated() override;
    void HandleInStoreTimeOutTriggered(bool aAttractMode) override;
    void HandleLocaleUpdated() override;

    void OnRemove() override;
    void OnClickHandler(const std::string& aId);
    AppButtonsViewBehavior* GetView() const { return _View.Get(); }
    bool GetShowBackButton() const { return showBackButton; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The buttons' table for the view: ids, icons and labels.
    std::unordered_map<std::string, WidgetData> ButtonData() const;
    // The button handlers, by id.
    void OnBackClick(const std::string& aId);
    void OnMenuClick(const std::string& aId);
    void OnCustomClick(const std::string& aId);
    void SetButtonState(const AppStateVO* aState);
    void HandleMenuStateUpdated(MenuState aState);
    void HandlePriceListStateChange(bool aOpen);
    void StartSignInRefresh();
    static Engine::Routine UpdateUI(AppButtonsViewMediator* aSelf, std::shared_ptr<bool> aAlive);
    bool SeveralLanguages() const;

    Engine::Ref<AppButtonsViewBehavior> _View;
    std::shared_ptr<AppStateVO> _CurrentState;
    bool _DataLoaded = false;
    bool showBackButton = false;
    bool isInstoreAttractorActive = false;
    bool _oneModelMode = false;
    int _clickListener = 0;
    // Routines check it: the mediator may be gone when they resume.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Bikeloft
